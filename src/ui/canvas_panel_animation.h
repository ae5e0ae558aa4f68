#pragma once
// A panel that fades in and slides (and grows) into place, and fades back out.
//
//   { "type": "CanvasPanelAnimation", "content": "Body", "hidedAnchoredPosition": [0, -200],
//     "showOnStart": true, "destroyOnHide": true, "fadeInEaseType": "OutBack" }
//   panel->FadeIn();  panel->FadeOut();
//
// Needs a CanvasGroup on its object. Progress 0 is hidden, 1 shown; the panel takes presses
// only at exactly 1, so a press during a fade is ignored.
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/tween/ease.h"

namespace engine {
class Canvas;
class CanvasGroup;
class RectTransform;
}  // namespace engine

class CanvasPanelAnimation : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> content;
  engine::Vec2 visibleAnchoredPosition{0, 0};
  engine::Vec2 hidedAnchoredPosition{0, 0};
  engine::Ease fadeInEaseType = engine::Ease::Linear;
  engine::Ease fadeOutEaseType = engine::Ease::Linear;
  bool visibleOnStart = false;
  bool showOnStart = false;
  bool destroyOnHide = false;
  float animationTime = 0.35f;
  float delay = 0.1f;
  float alphaAnimationScale = 1.0f;
  float minimalAnimationScale = 0.7f;
  float maximalAnimationScale = 1.0f;
  bool ignoreTimeScale = false;

  engine::Event<> OnPanelHide;
  engine::Event<> OnPanelShow;

  void Awake() override;
  void Start() override;

  void FadeIn();
  void FadeOut();
  void SetAnimationProgress(float p);

  float animationProgress() const { return animationProgress_; }
  bool Interactable() const;
  void SetInteractable(bool value);
  bool Visible() const { return animationProgress_ > 0.0f; }

 private:
  void TweenTo(float target, engine::Ease ease, bool hiding);

  float animationProgress_ = 0.0f;
  engine::CanvasGroup* group_ = nullptr;
  std::vector<engine::CanvasGroup*> childGroups_;
  engine::Canvas* canvas_ = nullptr;
};
