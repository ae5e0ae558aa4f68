#pragma once
// Body: a free point of the spring rope. It starts where its object was placed (so a rope
// template can stand anywhere in a level), then keeps its own state; its object does not move
// with it (the line drawn through the rope shows it).
#include "engine/object/component.h"
#include "engine/object/transform.h"
#include "props/rope/i_body.h"

namespace QuorvexRope {

class Body final : public engine::Component, public IBody {
 public:
  engine::Vec2 position;
  engine::Vec2 velocity;
  float mass = 0.1f;

  void Awake() override { position = transform()->position(); }

  engine::Vec2 Position() const override { return position; }
  void SetPosition(engine::Vec2 p) override { position = p; }
  engine::Vec2 Velocity() const override { return velocity; }
  void SetVelocity(engine::Vec2 v) override { velocity = v; }
  float Mass() const override { return mass; }
  void SetMass(float m) override { mass = m; }
};

}  // namespace QuorvexRope
