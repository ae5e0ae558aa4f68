#include "ui/ui_lose_panel_animation.h"

#include "engine/core/random.h"
#include "engine/object/engine.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "ui/character_preview_image.h"
#include "ui/end_panel_character.h"

namespace {

void SetScale(const engine::Ref<engine::Transform>& t, float x, float y) {
  if (engine::Transform* target = t.get()) target->SetLocalScale({x, y});
}

}  // namespace

void UI_LosePanelAnimation::Awake() {
  if (engine::CanvasGroup* shadow = ShadowPanel.get()) shadow->alpha = 0.0f;
  SetScale(LoseLabel, 1, 0);
  SetScale(LevelLabel, 0, 0);
  SetScale(PlayerRenderer, 0, 0);
  if (!characterPrefabs.empty()) {
    const int pick = engine::Random::Range(0, static_cast<int>(characterPrefabs.size()));
    characterRenderer = end_panel_character::Spawn(characterPrefabs[static_cast<size_t>(pick)]);
  }
  if (auto* preview = gameObject()->GetComponentInChildren<CharacterPreviewImage>(true))
    preview->character = characterRenderer;
}

void UI_LosePanelAnimation::OnDestroy() {
  if (engine::GameObject* rig = characterRenderer.get()) engine::Destroy(rig);
}

void UI_LosePanelAnimation::AnimateIN() {
  using engine::Ease;
  using engine::Tweens::To;
  To(0, 1, FadingTime,
     [this](float v) {
       if (engine::CanvasGroup* shadow = ShadowPanel.get()) shadow->alpha = v;
     })
      .SetDelay(FadingDelay)
      .SetEase(Ease::Linear)
      .SetTarget(gameObject())
      .SetLink(this);
  To(0, 1, ScalingLabelTime,
     [this](float v) {
       SetScale(LoseLabel, 1, v);
       SetScale(LevelLabel, v, v);
     })
      .SetDelay(ScalingLabelDelay)
      .SetEase(Ease::OutQuad)
      .SetTarget(gameObject())
      .SetLink(this);
  To(0, PLAYER_RENDERER_SCALE, ScalingRendererTime, [this](float v) { SetScale(PlayerRenderer, v, v); })
      .SetDelay(ScalingRendererDelay)
      .SetEase(Ease::OutQuad)
      .SetTarget(gameObject())
      .SetLink(this);
  // The fall starts with the picture's growth, not at its end.
  end_panel_character::PlayRandom(characterRenderer.get(), LoseAnimationName);
}
