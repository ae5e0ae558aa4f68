/*
 * Stages one character for a fuzz input: it makes a drawing engine, fills in a missing description
 * or atlas from the shipped ones, builds the rig, optionally attaches an animator, and ticks six
 * fixed steps. The engine is local, so every return path also ends the run it belongs to.
 */
#include "rig_stage.h"

#include "engine/object/game_object.h"
#include "engine/render/animator.h"
#include "fuzz_support.h"

namespace fuzz {

void PlayRig(const RigParts& parts) {
  auto engine = FreshEngine({.draw = true});
  auto description = parts.description ? parts.description : engine::RigDescription::Load("Humanoid");
  auto atlas = parts.atlas ? parts.atlas : engine::RigAtlas::Load("NinjaAtlas");
  if (!description) return;
  engine::GameObject* object = engine::GameObject::Create("Character");
  auto* rig = object->AddComponent<engine::Rig>();
  // A description the rig refuses ends the input here, before an animator is attached or a frame
  // is played.
  if (!rig->Build(*description, atlas)) return;
  if (parts.controller) {
    auto* animator = object->AddComponent<engine::Animator>();
    animator->SetController(parts.controller);
    // Every trigger and flag the controller knows, so its transitions get taken.
    for (const engine::AnimatorParameter& p : parts.controller->parameters) {
      // Each parameter has one type, so one of these calls at most applies to it; numbers are set
      // to 1.
      if (p.type == engine::AnimatorParameterType::Trigger) animator->SetTrigger(p.name);
      if (p.type == engine::AnimatorParameterType::Bool) animator->SetBool(p.name, true);
      if (p.type == engine::AnimatorParameterType::Int) animator->SetInteger(p.name, 1);
      if (p.type == engine::AnimatorParameterType::Float) animator->SetFloat(p.name, 1.0f);
    }
  }
  for (int frame = 0; frame < 6; ++frame) engine->Tick(engine->time().fixedDeltaTime);
}

}  // namespace fuzz
