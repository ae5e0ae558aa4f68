#pragma once
// The options panel: it slides down over the screen with switches for music, sound effects and
// vibration (each applied at once and saved) and the privacy, rate-us and other-games links.
#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace engine
class UI_OptionsToggle;

class OptionsPanelController : public engine::Component {
 public:
  bool IsMusicOn = true;
  bool IsSoundOn = true;
  bool IsVibrationOn = true;
  engine::Ref<engine::Text> label;
  engine::Ref<engine::Text> privacyText;
  engine::Ref<engine::Text> rateText;
  engine::Ref<engine::Text> ourGamesText;
  engine::Ref<UI_OptionsToggle> musicToggle;
  engine::Ref<UI_OptionsToggle> soundToggle;
  engine::Ref<UI_OptionsToggle> hapticToggle;
  engine::Ref<engine::CanvasGroup> shadowPanel;
  engine::Ref<engine::RectTransform> scalableContent;
  engine::Vec2 PanelPos_Start{};
  engine::Vec2 PanelPos_Finish{};
  bool currentlyInExit = false;

  void Awake() override;
  void Start() override;

  void SoundOnOff(bool on);
  void MusicOnOff(bool on);
  void VibrationOnOff(bool on);
  void OnPrivatePolicyButton();
  void OnRateAppButton();
  void OurGamesPressed();
  void OnOptionExit();
  void OnBackAction() { OnOptionExit(); }

 private:
  void PlaceBody(float v);
};
