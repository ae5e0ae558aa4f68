/*
 * Finds the body unless one was assigned and saves its settings in Awake for ResumeDefaultData to
 * write back; without a body, saving and restoring do nothing.
 */
#include "props/force_interactor.h"

#include "engine/object/game_object.h"
#include "engine/physics/rigidbody2d.h"

void ForceInteractor::Awake() {
  if (!targetBody) targetBody = gameObject()->GetComponent<engine::Rigidbody2D>();
  SaveDefaultData();
}

engine::Vec2 ForceInteractor::Position() const { return targetBody ? targetBody->position() : engine::Vec2{}; }

void ForceInteractor::SaveDefaultData() {
  if (targetBody) defaultBodyData = RigidBody2DData(*targetBody);
}

void ForceInteractor::ResumeDefaultData() {
  if (targetBody) defaultBodyData.ApplyData(*targetBody);
}
