/*
 * Awake places the pin once at the anchor's world position; LateUpdate then undoes whatever
 * rotation the frame gave it.
 */
#include "props/hinge_joint_sprite_update.h"

#include "engine/object/game_object.h"
#include "engine/physics/joints.h"

void HingeJointSpriteUpdate::Awake() {
  auto* hinge = gameObject()->GetComponent<engine::HingeJoint2D>();
  if (jointSprite && hinge) jointSprite->SetPosition(transform()->TransformPoint(hinge->anchor()));
}

void HingeJointSpriteUpdate::LateUpdate() {
  if (jointSprite) jointSprite->SetRotation(0.0f);
}
