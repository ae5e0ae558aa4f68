/*
 * Hides the win panel's elements on Awake and brings them in with tweens in two halves. The halves
 * are separate so that the caller can hold back the second, which reveals the rewards and buttons;
 * AnimateIN runs both together. Awake must come first, because the elements rely on its zero
 * scales to stay hidden during the tween delays. The tweens are linked to this component.
 */
#include "ui/ui_win_panel_animation.h"

#include <algorithm>

#include "engine/object/engine.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "ui/end_panel_entrance.h"

using end_panel_entrance::SetScale;

void UI_WinPanelAnimation::Awake() {
  if (engine::CanvasGroup* shadow = ShadowPanel.get()) shadow->alpha = 0.0f;
  SetScale(WinLabel, 1, 0);
  for (auto* t :
       {&LevelLabel, &ClearWin, &ModeSlider, &SkullsTransform, &CoinsTransform, &DoubleButton, &ContinueButton})
    SetScale(*t, 0, 0);
  characterRenderer = end_panel_entrance::SpawnCharacter(characterPrefab, gameObject());
  AnimateDance();
}

// The character was spawned by this component, so it is destroyed here too; the reference may
// already be empty.
void UI_WinPanelAnimation::OnDestroy() {
  if (engine::GameObject* rig = characterRenderer.get()) engine::Destroy(rig);
}

void UI_WinPanelAnimation::AnimateDance() { end_panel_entrance::PlayRandom(characterRenderer.get(), WinAnimationName); }

void UI_WinPanelAnimation::AnimateIN() {
  AnimateHalf_1();
  AnimateHalf_2();
}

void UI_WinPanelAnimation::AnimateHalf_1() {
  using engine::Tweens::To;
  end_panel_entrance::FadeBackdrop(this, ShadowPanel, FadingTime, FadingDelay);
  end_panel_entrance::GrowTitle(this, WinLabel, LevelLabel, ScalingLabelTime, ScalingLabelDelay);
  To(0, 1, ScalingClearWinTime,
     [this](float v) {
       SetScale(ClearWin, v, v);
       SetScale(ModeSlider, v, v);
     })
      .SetDelay(ScalingClearWinDelay)
      .SetEase(engine::Ease::OutQuad)
      .SetTarget(gameObject())
      .SetLink(this)
      .OnComplete([this] { AnimateDance(); });
}

void UI_WinPanelAnimation::AnimateHalf_2() {
  // Running to 1.5 staggers the pop-ins: kills and coins first, then double, then Next.
  engine::Tweens::To(0, 1.5f, ScalingButtonsTime,
                     [this](float v) {
                       const float groups = std::clamp(v, 0.0f, 1.0f);
                       SetScale(SkullsTransform, groups, groups);
                       SetScale(CoinsTransform, groups, groups);
                       // Double grows while v runs from 0.45 to 1.45 and Next from 0.5 to 1.5. At
                       // v = 1 the groups are full, Double is at 0.55 and Next at 0.5, so an end
                       // value below 1.5 would leave Next too small.
                       const float dbl = std::clamp(v - 0.45f, 0.0f, 1.0f), next = std::clamp(v - 0.5f, 0.0f, 1.0f);
                       SetScale(DoubleButton, dbl, dbl);
                       SetScale(ContinueButton, next, next);
                     })
      .SetDelay(ScalingButtonsDelay)
      .SetEase(engine::Ease::OutQuad)
      .SetTarget(gameObject())
      .SetLink(this);
}
