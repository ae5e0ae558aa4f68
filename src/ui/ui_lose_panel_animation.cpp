/*
 * Prepares and plays the lose panel's entrance. Awake sets the starting scales and spawns a random
 * character; AnimateIN then starts the fade, the growth and the fall together, each with its own
 * delay. Awake has to run first, as AnimateIN plays on the character it spawned.
 */
#include "ui/ui_lose_panel_animation.h"

#include "engine/core/random.h"
#include "engine/object/engine.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "ui/end_panel_entrance.h"

using end_panel_entrance::SetScale;

void UI_LosePanelAnimation::Awake() {
  if (engine::CanvasGroup* shadow = ShadowPanel.get()) shadow->alpha = 0.0f;
  // The title keeps one axis at full scale and grows along the other; the two below start from
  // nothing on both.
  SetScale(LoseLabel, 1, 0);
  SetScale(LevelLabel, 0, 0);
  SetScale(PlayerRenderer, 0, 0);
  engine::TemplateRef rig;
  if (!characterPrefabs.empty())
    rig = characterPrefabs[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(characterPrefabs.size())))];
  characterRenderer = end_panel_entrance::SpawnCharacter(rig, gameObject());
}

void UI_LosePanelAnimation::OnDestroy() {
  // The spawned character is destroyed explicitly together with the panel.
  if (engine::GameObject* rig = characterRenderer.get()) engine::Destroy(rig);
}

void UI_LosePanelAnimation::AnimateIN() {
  using engine::Ease;
  using engine::Tweens::To;
  end_panel_entrance::FadeBackdrop(this, ShadowPanel, FadingTime, FadingDelay);
  end_panel_entrance::GrowTitle(this, LoseLabel, LevelLabel, ScalingLabelTime, ScalingLabelDelay);
  // Both axes grow from 0 to 0.8. The tween is linked to this component because its callback
  // captures this.
  To(0, PLAYER_RENDERER_SCALE, ScalingRendererTime, [this](float v) { SetScale(PlayerRenderer, v, v); })
      .SetDelay(ScalingRendererDelay)
      .SetEase(Ease::OutQuad)
      .SetTarget(gameObject())
      .SetLink(this);
  // The fall starts with the picture's growth, not at its end.
  end_panel_entrance::PlayRandom(characterRenderer.get(), LoseAnimationName);
}
