#pragma once
// The win panel's entrance: the backdrop darkens, the title and level label grow in, the
// decoration and mode bar scale up (then the character dances again), and the kills, coins and
// the two buttons pop in one after another.
//
//   animation->AnimateHalf_1();  // backdrop, title, decoration together
//   animation->AnimateHalf_2();  // the buttons, when the panel is ready for them
#include <string>
#include <vector>

#include "engine/assets/template_ref.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Transform;
}  // namespace engine

class UI_WinPanelAnimation : public engine::Component {
 public:
  std::vector<std::string> WinAnimationName;
  engine::Ref<engine::CanvasGroup> ShadowPanel;
  engine::Ref<engine::Transform> WinLabel;
  engine::Ref<engine::Transform> LevelLabel;
  engine::Ref<engine::Transform> ClearWin;    // may be absent
  engine::Ref<engine::Transform> ModeSlider;  // may be absent
  engine::Ref<engine::Transform> CoinsTransform;
  engine::Ref<engine::Transform> SkullsTransform;
  engine::Ref<engine::Transform> DoubleButton;
  engine::Ref<engine::Transform> ContinueButton;
  float FadingTime = 0, FadingDelay = 0;
  float ScalingLabelTime = 0, ScalingLabelDelay = 0;
  float ScalingButtonsTime = 0, ScalingButtonsDelay = 0;
  float ScalingClearWinTime = 0, ScalingClearWinDelay = 0;
  engine::TemplateRef characterPrefab;
  engine::Ref<engine::GameObject> characterRenderer;

  void Awake() override;
  void OnDestroy() override;

  void AnimateIN();
  void AnimateHalf_1();
  void AnimateHalf_2();
  void AnimateDance();
};
