/*
 * Fades the rate panel in, takes a star rating and stores that the player has answered. A star
 * press arrives through the static UI_RateUsStar::OnStarClicked event; it sets the rating and
 * unlocks the rate button, so a rating exists before the rate handler can be reached from that
 * button. Rating swaps the rate page for the thanks page, while OK and close destroy the whole
 * panel.
 */
#include "ui/ui_rate_us_panel.h"

#include <chrono>

#include "ads/game_end_permissions.h"
#include "analytics/yandex_analytics_controller.h"
#include "core/globals.h"
#include "engine/object/engine.h"
#include "engine/object/game_object.h"
#include "engine/platform/browser.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "save/user_preferences.h"
#include "ui/ui_rate_us_star.h"

namespace {
constexpr float kFadeSeconds = 0.3f;
constexpr float kInteractiveAlpha = 0.9f;
}  // namespace

void UI_RateUsPanel::Awake() {
  if (!fadeGroup) return;
  fadeGroup->alpha = 0.0f;
  // Input stays blocked until the fade has passed kInteractiveAlpha, so a stray tap cannot hit a
  // panel that is still barely visible.
  fadeGroup->interactable = false;
  engine::Tweens::To(0.0f, 1.0f, kFadeSeconds, [g = fadeGroup](float v) {
    if (!g) return;
    g->alpha = v;
    g->interactable = v > kInteractiveAlpha;
  }).SetLink(this);
}

void UI_RateUsPanel::OnEnable() { UI_RateUsStar::OnStarClicked.Subscribe(this, &UI_RateUsPanel::OnStarClicked); }
void UI_RateUsPanel::OnDisable() { UI_RateUsStar::OnStarClicked.Unsubscribe(this, &UI_RateUsPanel::OnStarClicked); }

void UI_RateUsPanel::Start() {
  SetRateButtonEnabled(false);
  if (UserPreferences* prefs = UserPreferences::instance()) {
    // The time is stored on showing, not on answering, so a panel that is closed unanswered counts
    // as shown too.
    prefs->playerData.lastShownRateUsPanel = GameEndPermissions::FormatRoundTrip(std::chrono::system_clock::now());
    prefs->Save();
  }
}

void UI_RateUsPanel::OnStarClicked(int rank) {
  _rating = rank;
  SetRateButtonEnabled(true);
}

void UI_RateUsPanel::SetRateButtonEnabled(bool enabled) {
  if (rateBtn) rateBtn->SetInteractable(enabled);
  if (rateBtnText) rateBtnText->color = {1, 1, 1, enabled ? 1.0f : 0.2f};
}

void UI_RateUsPanel::OnRateButtonClicked() {
  if (UserPreferences* prefs = UserPreferences::instance()) {
    // A rating of 1 to 5 sets this flag; the analytics call and the store link below are for 5
    // alone.
    prefs->playerData.gameRated = true;
    prefs->Save();
  }
  if (_rating == 5) {
    YandexAnalyticsController::RateUs(true);
    if (Globals* globals = Globals::instance()) engine::Browser::OpenURL(globals->rateAppLink);
  }
  if (ratePanel) ratePanel->SetActive(false);
  if (thanksPanel) thanksPanel->SetActive(true);
}

void UI_RateUsPanel::OnOkButtonClicked() { engine::Destroy(gameObject()); }

void UI_RateUsPanel::OnCloseButtonClicked() {
  YandexAnalyticsController::RateUs(false);
  engine::Destroy(gameObject());
}
