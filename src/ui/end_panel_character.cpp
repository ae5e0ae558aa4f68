/*
 * Creates the end panel's character away from the level and starts a random pose on its animator.
 */
#include "ui/end_panel_character.h"

#include "engine/core/random.h"
#include "engine/object/game_object.h"
#include "engine/render/animator.h"

namespace end_panel_character {

engine::GameObject* Spawn(const engine::TemplateRef& rig) {
  if (!rig.IsSet()) return nullptr;
  return rig.Instantiate(nullptr, {kParkedAt, kParkedAt}, 0.0f);
}

void PlayRandom(engine::GameObject* rig, const std::vector<std::string>& states) {
  if (!rig || states.empty()) return;
  auto* animator = rig->GetComponentInChildren<engine::Animator>(true);
  if (!animator) return;
  // Relies on Range leaving out its upper bound: three states must give 0, 1 or 2.
  animator->Play(states[engine::Random::Range(0, static_cast<int>(states.size()))]);
}

}  // namespace end_panel_character
