#pragma once
// BodyRigid: a level body tied to an end of the spring rope. The rope moves it; a static body
// reads as still and keeps its place.
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "props/rope/i_body.h"

namespace engine {
class Rigidbody2D;
}

namespace QuorvexRope {

class BodyRigid : public engine::Component, public IBody {
 public:
  engine::Ref<engine::Rigidbody2D> body;

  engine::Rigidbody2D* Body() const { return body.get(); }
  engine::Vec2 Position() const override;
  void SetPosition(engine::Vec2 p) override;
  engine::Vec2 Velocity() const override;
  void SetVelocity(engine::Vec2 v) override;
  float Mass() const override;
  void SetMass(float m) override;

 private:
  bool IsStatic() const;
};

}  // namespace QuorvexRope
