#pragma once
// The character shown on an end panel: a rig parked far from the level, drawn into the panel by
// a CharacterPreviewImage, playing one of the panel's poses (a dance, a fall) picked at random.
#include <string>
#include <vector>

#include "engine/assets/template_ref.h"

namespace engine {
class GameObject;
}

namespace end_panel_character {

// Where the rig waits, out of every level's view.
constexpr float kParkedAt = 1000.0f;

// A new instance of the rig at the parking place; null when the template is unset or broken.
engine::GameObject* Spawn(const engine::TemplateRef& rig);
// Plays a state drawn at random from `states` on the first animator of the rig's tree; nothing
// when the list is empty or the rig has no animator.
void PlayRandom(engine::GameObject* rig, const std::vector<std::string>& states);

}  // namespace end_panel_character
