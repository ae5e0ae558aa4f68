#pragma once
// A pop-up that drops in over a darkening background while its content grows to full height,
// with a close button popping in last; it leaves the same way and destroys itself.
//
//   { "type": "PopUpPanelAnimator", "panelTransform": "Panel", "panelContentTransform": "Panel/Content",
//     "backgroundTransform": "Background", "exitButtonTransform": "Panel/Close", "panelStartingPos": [0, 1400] }
//
// The template binds the three operations: SetStartingValues then AppearPopUp when it opens
// (PopUpPanelAnimator.Show does both), DisappearPopUp on close. The background and the exit
// button fade through a CanvasGroup on their objects.
#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

class PopUpPanelAnimator : public engine::Component {
 public:
  engine::Ref<engine::RectTransform> exitButtonTransform;  // may be absent
  engine::Ref<engine::RectTransform> panelTransform;
  engine::Ref<engine::RectTransform> panelContentTransform;
  engine::Ref<engine::RectTransform> backgroundTransform;
  engine::Vec2 panelStartingPos{0, 0};

  void SetStartingValues();
  void AppearPopUp();
  void DisappearPopUp();
  void Show() {
    SetStartingValues();
    AppearPopUp();
  }

  engine::Vec2 panelFinishingPos() const { return panelFinishingPos_; }
  float panelContentFinishingHeight() const { return panelContentFinishingHeight_; }

 private:
  // Where one way of the animation takes each part (panel moves last 0.3 s, the button 0.3 s).
  struct Motion {
    float backgroundAlpha, backgroundTime;
    engine::Vec2 panelTo;
    float panelDelay;
    float contentHeight, contentTime, contentDelay;
    float exitButtonTo, exitButtonDelay;
  };
  void Animate(const Motion& motion);
  void SetExitButtonValue(float value);

  engine::CanvasGroup* backgroundGroup_ = nullptr;
  engine::CanvasGroup* exitButtonGroup_ = nullptr;
  engine::Vec2 panelFinishingPos_{0, 0};
  float panelContentStartingHeight_ = 0.0f;
  float panelContentFinishingHeight_ = 0.0f;
};
