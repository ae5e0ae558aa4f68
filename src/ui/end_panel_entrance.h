#pragma once
// What the win and lose panels' entrances share: the character shown on the panel (a rig parked
// far from the level, drawn into the panel by a CharacterPreviewImage, playing a pose picked at
// random), the backdrop fade and the title growing in.
#include <string>
#include <vector>

#include "engine/assets/template_ref.h"
#include "engine/object/object.h"

namespace engine {
class CanvasGroup;
class Component;
class GameObject;
class Transform;
}  // namespace engine

namespace end_panel_entrance {

// Where the rig waits, out of every level's view.
constexpr float kParkedAt = 1000.0f;

// A new instance of the rig at the parking place, handed to the panel's character picture;
// null when the template is unset or broken.
engine::GameObject* SpawnCharacter(const engine::TemplateRef& rig, engine::GameObject* panel);
// Plays a state drawn at random from `states` on the first animator of the rig's tree; nothing
// when the list is empty or the rig has no animator.
void PlayRandom(engine::GameObject* rig, const std::vector<std::string>& states);

void SetScale(const engine::Ref<engine::Transform>& target, float x, float y);

// The backdrop's alpha 0 → 1 (linear) and the title 0 → 1 in height with the level label
// growing with it (ease-out quadratic), as tweens owned by `owner`.
void FadeBackdrop(engine::Component* owner, const engine::Ref<engine::CanvasGroup>& backdrop, float time, float delay);
void GrowTitle(engine::Component* owner, const engine::Ref<engine::Transform>& title,
               const engine::Ref<engine::Transform>& levelLabel, float time, float delay);

}  // namespace end_panel_entrance
