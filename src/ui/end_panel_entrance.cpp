/*
 * Builds the shared pieces of an end panel's entrance: it parks a character and hands it to the
 * panel's preview, plays a random pose, and starts the tweens that fade the backdrop and grow the
 * title. The tweens capture refs and look them up again at every step, so a target that is gone is
 * skipped.
 */
#include "ui/end_panel_entrance.h"

#include "engine/core/random.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/animator.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "ui/character_preview_image.h"

namespace end_panel_entrance {

engine::GameObject* SpawnCharacter(const engine::TemplateRef& rig, engine::GameObject* panel) {
  engine::GameObject* character = rig.IsSet() ? rig.Instantiate(nullptr, {kParkedAt, kParkedAt}, 0.0f) : nullptr;
  // Assigned even when null, so the preview does not keep an earlier character if the template is
  // unset.
  if (auto* preview = panel->GetComponentInChildren<CharacterPreviewImage>(true)) preview->character = character;
  return character;
}

void PlayRandom(engine::GameObject* rig, const std::vector<std::string>& states) {
  if (!rig || states.empty()) return;
  auto* animator = rig->GetComponentInChildren<engine::Animator>(true);
  if (!animator) return;
  animator->Play(states[engine::Random::Range(0, static_cast<int>(states.size()))]);
}

void SetScale(const engine::Ref<engine::Transform>& target, float x, float y) {
  if (engine::Transform* t = target.get()) t->SetLocalScale({x, y});
}

void FadeBackdrop(engine::Component* owner, const engine::Ref<engine::CanvasGroup>& backdrop, float time, float delay) {
  engine::Tweens::To(0, 1, time,
                     [backdrop](float v) {
                       if (engine::CanvasGroup* g = backdrop.get()) g->alpha = v;
                     })
      .SetDelay(delay)
      .SetEase(engine::Ease::Linear)
      .SetTarget(owner->gameObject())
      .SetLink(owner);
}

void GrowTitle(engine::Component* owner, const engine::Ref<engine::Transform>& title,
               const engine::Ref<engine::Transform>& levelLabel, float time, float delay) {
  engine::Tweens::To(0, 1, time,
                     [title, levelLabel](float v) {
                       // Only the title's height grows, while the label grows both ways: at v =
                       // 0.5 they stand at (1, 0.5) and (0.5, 0.5).
                       SetScale(title, 1, v);
                       SetScale(levelLabel, v, v);
                     })
      .SetDelay(delay)
      .SetEase(engine::Ease::OutQuad)
      .SetTarget(owner->gameObject())
      .SetLink(owner);
}

}  // namespace end_panel_entrance
