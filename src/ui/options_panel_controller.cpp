/*
 * Runs the options panel from its entrance to its destruction. Awake sets the captions and starts
 * the entrance tweens, Start brings the switches in line with the saved preferences, and the
 * switch handlers write changes back. Closing plays the entrance in reverse and then destroys the
 * object. The body's place depends on a single progress value, 0 for above the screen and 1 for in
 * place, which both directions feed to PlaceBody.
 */
#include "ui/options_panel_controller.h"

#include <algorithm>
#include <string>

#include "ads/rodo.h"
#include "audio/audio_controller.h"
#include "audio/vibration_controller.h"
#include "core/globals.h"
#include "engine/assets/templates.h"
#include "engine/object/engine.h"
#include "engine/object/game_object.h"
#include "engine/platform/browser.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "localisation/language_controller.h"
#include "save/player_data.h"
#include "save/user_preferences.h"
#include "ui/ui_options_toggle.h"
#include "ui/ui_tweens.h"

namespace {

// With no text or no language controller, the caption keeps whatever it already shows.
void Caption(const engine::Ref<engine::Text>& text, const char* key) {
  LanguageController* texts = LanguageController::instance();
  if (text && texts) text->text = texts->GetString(key);
}

// The screen's height in this canvas's units: far enough up to hide the body at any aspect.
float ScreenHeightInCanvasUnits(const engine::GameObject* inside) {
  const engine::EngineConfig& screen = engine::Engine::Current().config();
  const engine::Canvas* canvas = inside->GetComponentInParent<engine::Canvas>();
  const float pixels = static_cast<float>(screen.screenHeight);
  // Pixels divided by the scale factor give canvas units: 1280 pixels at a scale of 0.5 are 2560
  // units. Without a canvas the scale is 1 and the pixel height is returned.
  const float scale = canvas ? canvas->ScaleFactorFor({static_cast<float>(screen.screenWidth), pixels}) : 1.0f;
  return pixels / scale;
}

}  // namespace

void OptionsPanelController::Awake() {
  Caption(label, "Option_Title");
  Caption(privacyText, "Options_Privacy");
  Caption(rateText, "Options_RateApp");
  Caption(ourGamesText, "Options_OurGames");
  // The start position must be set before PlaceBody is first called, as the body is placed between
  // these two points.
  PanelPos_Start = {0, ScreenHeightInCanvasUnits(gameObject())};
  PanelPos_Finish = {0, 0};
  if (shadowPanel) {
    shadowPanel->alpha = 0.0f;
    // The setter keeps its own reference to the group and tests it at each step, so a group that
    // has gone is skipped.
    engine::Tweens::To(0.0f, 1.0f, 0.4f, [g = shadowPanel](float v) {
      if (g) g->alpha = v;
    }).SetEase(engine::Ease::Linear).SetLink(this);
  }
  // Moves the body off the screen at once instead of leaving that to the tween's first step.
  PlaceBody(0.0f);
  engine::Tweens::To(0.0f, 1.0f, 0.45f, [this](float v) { PlaceBody(v); }).SetEase(engine::Ease::OutQuad).SetLink(this);
}

void OptionsPanelController::Start() {
  // The fields are loaded before the switches are set. Should a switch report its value back, the
  // handler finds it unchanged and doesn't save. Without player data the defaults, all on, stand.
  if (PlayerData* data = UserPreferences::CurrentData()) {
    IsSoundOn = data->sound;
    IsMusicOn = data->music;
    IsVibrationOn = data->vibration;
  }
  if (soundToggle) soundToggle->SetToggle(IsSoundOn, 0.0f);
  if (musicToggle) musicToggle->SetToggle(IsMusicOn, 0.0f);
  if (hapticToggle) hapticToggle->SetToggle(IsVibrationOn, 0.0f);
}

// Values outside 0 to 1 are clamped, so an easing that overshoots can't push the body past either
// end.
void OptionsPanelController::PlaceBody(float v) {
  if (scalableContent)
    scalableContent->anchoredPosition = engine::Vec2::Lerp(PanelPos_Start, PanelPos_Finish, std::clamp(v, 0.0f, 1.0f));
}

void OptionsPanelController::SoundOnOff(bool on) {
  // An unchanged value returns here, before anything is written or saved.
  if (on == IsSoundOn) return;
  IsSoundOn = on;
  if (PlayerData* data = UserPreferences::CurrentData()) data->sound = on;
  // The audio controller takes the opposite sense, so switching on passes false. MusicOnOff does
  // the same.
  if (AudioController::instance) AudioController::instance->ToggleEffectsAudio(!on);
  UserPreferences::SaveCurrent();
}

void OptionsPanelController::MusicOnOff(bool on) {
  if (on == IsMusicOn) return;
  IsMusicOn = on;
  if (PlayerData* data = UserPreferences::CurrentData()) data->music = on;
  if (AudioController::instance) AudioController::instance->ToggleMusicAudio(!on);
  UserPreferences::SaveCurrent();
}

void OptionsPanelController::VibrationOnOff(bool on) {
  if (on == IsVibrationOn) return;
  IsVibrationOn = on;
  if (PlayerData* data = UserPreferences::CurrentData()) data->vibration = on;
  // The pulse is asked for when switching either way, after the new setting has been stored.
  if (VibrationController::Instance) VibrationController::Instance->Haptic(engine::HapticType::MediumImpact);
  UserPreferences::SaveCurrent();
}

// Inside the European Union the privacy menu (where consent can be withdrawn), elsewhere the page.
void OptionsPanelController::OnPrivatePolicyButton() { RODO::OpenPrivacySettings(); }

void OptionsPanelController::OnRateAppButton() {
  if (Globals* globals = Globals::instance()) engine::Browser::OpenURL(globals->rateAppLink);
}

void OptionsPanelController::OurGamesPressed() {
  if (Globals* globals = Globals::instance()) engine::Browser::OpenURL(globals->ourGamesLink);
}

void OptionsPanelController::OnOptionExit() {
  // The exit button and the back action both end up here; a second call would start another set of
  // closing tweens.
  if (currentlyInExit) return;
  currentlyInExit = true;
  // The completion holds a checked reference to the object, not the component, so it does nothing
  // if the panel is already gone.
  engine::Ref<engine::GameObject> self(gameObject());
  auto destroy = [self] {
    if (self) engine::Destroy(self.get());
  };
  if (shadowPanel) {
    engine::Tweens::To(1.0f, 0.0f, 0.35f, [g = shadowPanel](float v) {
      if (g) g->alpha = v;
    }).SetEase(engine::Ease::Linear).SetLink(this).OnComplete(destroy);
  } else {
    // With no shadow there is no fade to wait for, so the destruction is delayed by the 0.35
    // seconds that the body's slide takes.
    engine::Destroy(gameObject(), 0.35f);
  }
  // The back swing past 1 is clamped away: the body holds for a moment, then leaves upwards.
  engine::Tweens::To(1.0f, 0.0f, 0.35f, [this](float v) { PlaceBody(v); }).SetEase(engine::Ease::InBack).SetLink(this);
}
