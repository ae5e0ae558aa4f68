/*
 * Runs an on/off switch with a sliding pin. A press and SetToggle both set isOn and call Animate,
 * which drives Show between 0 (off) and 1 (on) and ends in Finish. OnToggle is therefore raised at
 * the end of the motion, and for changes made by code as well as by the player.
 */
#include "ui/ui_options_toggle.h"

#include <algorithm>

#include "engine/object/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

void UI_OptionsToggle::Awake() {
  if (!ToggleButton) ToggleButton = gameObject()->GetComponent<engine::Button>();
  if (ToggleButton) ToggleButton->onClick.Subscribe(this, &UI_OptionsToggle::OnPressed);
  // The pin travels the range to each side of its centre: a range of 30 gives x from -30 to 30.
  PinPos_Disabled = {-PinMotionRange, 0};
  PinPos_Enabled = {PinMotionRange, 0};
}

void UI_OptionsToggle::OnDestroy() {
  if (ToggleButton) ToggleButton->onClick.Unsubscribe(this, &UI_OptionsToggle::OnPressed);
}

void UI_OptionsToggle::OnPressed() {
  // Blocked until Finish, so presses cannot pile up during the motion.
  if (ToggleButton) ToggleButton->SetInteractable(false);
  isOn = !isOn;
  Animate(PinMotionTime);
}

void UI_OptionsToggle::SetToggle(bool toggle, float time) {
  isOn = toggle;
  Animate(time);
}

void UI_OptionsToggle::Animate(float time) {
  // Stops an earlier run, so that two tweens do not write the same pin and colours.
  tween_.Kill();
  const float to = isOn ? 1.0f : 0.0f;
  // Without a duration the change is applied at once, and listeners hear OnToggle before SetToggle
  // returns.
  if (time <= 0.0f) {
    Show(to);
    Finish();
    return;
  }
  // Starts from the opposite end, not from the pin's present place: turning on runs 0 to 1,
  // turning off 1 to 0.
  auto& t = engine::Tweens::To(1.0f - to, to, time, [this](float v) { Show(v); });
  t.SetEase(engine::Ease::OutExpo).SetLink(this).OnComplete([this] { Finish(); });
  tween_ = t.handle();
}

void UI_OptionsToggle::Show(float v) {
  const float k = std::clamp(v, 0.0f, 1.0f);
  if (PinTransform) PinTransform->anchoredPosition = engine::Vec2::Lerp(PinPos_Disabled, PinPos_Enabled, k);
  if (ToggleLabel) ToggleLabel->color = engine::Color::Lerp(TextColor_Disabled, TextColor_Enabled, v);
  if (BgOverlay) BgOverlay->color.a = v;
  if (PinOverlay) PinOverlay->color.a = v;
}

void UI_OptionsToggle::Finish() {
  if (ToggleButton) ToggleButton->SetInteractable(true);
  OnToggle.Raise(isOn);
}
