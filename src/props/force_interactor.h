#pragma once
// Marks a body a force tool may grab, and keeps the body's own settings so that they can be put
// back when the tool lets go.
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "props/rigid_body_2d_data.h"

namespace engine {
class Rigidbody2D;
}

class ForceInteractor : public engine::Component {
 public:
  engine::Ref<engine::Rigidbody2D> targetBody;  // its own object's body when left unset
  engine::Vec2 offset;
  bool overrideDefaultForce = false;
  float throwForce = 0.0f;
  engine::Event<> onForceInfluence;
  engine::Event<> onForceReleased;
  RigidBody2DData defaultBodyData;

  engine::Rigidbody2D* TargetBody() const { return targetBody.get(); }
  engine::Vec2 Offset() const { return offset; }
  bool OverrideDefaultForce() const { return overrideDefaultForce; }
  float ThrowForce() const { return throwForce; }
  engine::Vec2 Position() const;

  void Awake() override;
  void SaveDefaultData();
  void ResumeDefaultData();
};
