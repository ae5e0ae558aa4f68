#pragma once
// A sliding on/off switch of the options panel. A press flips it and animates the pin; the new
// state is announced (OnToggle) once the animation has finished.
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/tween/tween.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

class UI_OptionsToggle : public engine::Component {
 public:
  engine::Event<bool> OnToggle;
  bool isOn = false;
  engine::Ref<engine::Button> ToggleButton;
  float PinMotionRange = 70.0f;
  engine::Vec2 PinPos_Disabled{-70, 0};
  engine::Vec2 PinPos_Enabled{70, 0};
  float PinMotionTime = 0.3f;
  engine::Ref<engine::RectTransform> PinTransform;
  engine::Ref<engine::Image> PinOverlay;
  engine::Ref<engine::Image> BgOverlay;
  engine::Ref<engine::Text> ToggleLabel;
  engine::Color TextColor_Disabled{1, 1, 1, 1};
  engine::Color TextColor_Enabled{1, 1, 1, 1};

  void Awake() override;
  void OnDestroy() override;
  void SetToggle(bool toggle, float time);
  void OnPressed();

 private:
  void Animate(float time);
  void Show(float v);
  void Finish();
  engine::TweenHandle tween_;
};
