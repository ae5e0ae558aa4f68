#pragma once
// Particle: one mass of the spring rope, joined by springs to its neighbours.
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "props/rope/body.h"
#include "props/rope/i_body.h"

namespace QuorvexRope {

class Particle {
 public:
  Particle(IBody* b, engine::Component* owner, float restLength, float stiffness, float damping)
      : body(b),
        springLenght(restLength),
        springConstant(stiffness),
        frictionContant(damping),
        point_(dynamic_cast<Body*>(b)),
        owner_(owner) {}

  Particle* next = nullptr;
  Particle* previous = nullptr;
  IBody* body;  // the point; alive while alive() holds
  float springLenght;
  float springConstant;
  float frictionContant;

  Particle* Next() const { return next; }
  Particle* Previous() const { return previous; }
  bool alive() const { return static_cast<bool>(owner_); }
  // Free points, nearly all of a rope, are read directly: the sub-step loop is the rope's cost.
  engine::Vec2 Position() const { return point_ ? point_->position : body->Position(); }
  void SetPosition(engine::Vec2 p) { point_ ? void(point_->position = p) : body->SetPosition(p); }
  engine::Vec2 Velocity() const { return point_ ? point_->velocity : body->Velocity(); }
  void SetVelocity(engine::Vec2 v) { point_ ? void(point_->velocity = v) : body->SetVelocity(v); }
  float Mass() const { return point_ ? point_->mass : body->Mass(); }
  // Velocity += force × t / mass; a massless point (a static end) takes no push.
  void ApplyForce(engine::Vec2 force, float t) {
    const float m = Mass();
    if (m > 0.0f) SetVelocity(Velocity() + force * (t / m));
  }

 private:
  Body* point_;  // the same point as `body` when it is a free one
  engine::Ref<engine::Component> owner_;
};

}  // namespace QuorvexRope
