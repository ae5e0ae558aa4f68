/*
 * Drives a panel's alpha, position, scale and canvas from one progress value. FadeIn and FadeOut
 * both go through TweenTo, which moves the progress and calls SetAnimationProgress at each step;
 * that method alone writes the visuals and raises OnPanelShow. Awake must run first, since it
 * finds the groups and the canvas and applies the starting state.
 */
#include "ui/canvas_panel_animation.h"

#include <algorithm>

#include "engine/object/engine.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

void CanvasPanelAnimation::Awake() {
  group_ = gameObject()->GetComponent<engine::CanvasGroup>();
  canvas_ = gameObject()->GetComponent<engine::Canvas>();
  std::vector<engine::CanvasGroup*> groups;
  gameObject()->GetComponentsInChildren<engine::CanvasGroup>(groups, true);
  for (engine::CanvasGroup* g : groups)
    if (g != group_) childGroups_.push_back(g);
  SetAnimationProgress(visibleOnStart ? 1.0f : 0.0f);
}

void CanvasPanelAnimation::Start() {
  if (showOnStart) FadeIn();
}

void CanvasPanelAnimation::SetAnimationProgress(float p) {
  animationProgress_ = p;
  // A scale above 1 makes the panel opaque early: with 2, alpha is full at progress 0.5. The clamp
  // also covers easings that overshoot.
  const float alpha = std::clamp(alphaAnimationScale * p, 0.0f, 1.0f);
  if (group_) {
    group_->alpha = alpha;
    group_->interactable = p == 1.0f;
  }
  if (engine::RectTransform* body = content.get()) {
    // Position and scale are not clamped, so an overshooting ease carries them past the end and
    // back. With the default scales, progress 0.5 gives 0.7 + 0.3 * 0.5 = 0.85.
    body->anchoredPosition = hidedAnchoredPosition + (visibleAnchoredPosition - hidedAnchoredPosition) * p;
    const float s = minimalAnimationScale + (maximalAnimationScale - minimalAnimationScale) * p;
    body->transform()->SetLocalScale({s, s});
  }
  // A hidden panel's canvas is switched off, unless the panel is to be destroyed on hiding.
  if (canvas_) canvas_->SetEnabled(destroyOnHide || p > 0.0f);
  for (engine::CanvasGroup* g : childGroups_) g->alpha = alpha;
  if (p == 1.0f) OnPanelShow.Raise();
}

void CanvasPanelAnimation::FadeIn() { TweenTo(1.0f, fadeInEaseType, false); }

void CanvasPanelAnimation::FadeOut() { TweenTo(0.0f, fadeOutEaseType, true); }

void CanvasPanelAnimation::TweenTo(float target, engine::Ease ease, bool hiding) {
  // Both fades use the game object as target, so a new one stops the other before it starts.
  engine::Tweens::KillTweensOf(gameObject());
  engine::ValueTween& tween =
      engine::Tweens::To(animationProgress_, target, animationTime, [this](float v) { SetAnimationProgress(v); });
  tween.SetDelay(delay).SetEase(ease).SetIgnoreTimeScale(ignoreTimeScale).SetTarget(gameObject()).SetLink(this);
  if (hiding) {
    tween.OnComplete([this] {
      // Raised before the destruction, so listeners run while the panel still exists.
      OnPanelHide.Raise();
      if (destroyOnHide) engine::Destroy(gameObject());
    });
  }
}

bool CanvasPanelAnimation::Interactable() const { return group_ && group_->interactable; }

void CanvasPanelAnimation::SetInteractable(bool value) {
  if (group_) group_->interactable = value;
}
