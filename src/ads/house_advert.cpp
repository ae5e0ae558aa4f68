/*
 * Runs one advert from Begin to Close on unscaled time. Begin takes the showing and starts the
 * count, Update lowers it and reports its end, and Close reports the closing and destroys the
 * object. The flag counting_ keeps the first report from repeating, closed_ the second.
 */
#include "ads/house_advert.h"

#include <cmath>
#include <string>

#include "engine/object/engine.h"
#include "engine/object/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

void HouseAdvert::Begin(engine::AdvertShowing showing) {
  showing_ = std::move(showing);
  remaining_ = showing_.seconds;
  counting_ = true;
  const bool rewarded = showing_.format == engine::AdFormat::Rewarded;
  if (rewardHint) rewardHint->SetActive(rewarded);
  if (progressBar) progressBar->SetActive(rewarded);
  // A video may be left at any time (for nothing); an interstitial only once it has been seen.
  if (closeButton) closeButton->SetActive(rewarded);
  ShowCountdown();
}

void HouseAdvert::Update() {
  if (!counting_) return;
  remaining_ -= engine::Time::unscaledDeltaTime();
  if (remaining_ > 0.0f) {
    ShowCountdown();
    return;
  }
  // Cleared before the callback, so a Close made from inside it is accepted for an interstitial
  // too.
  counting_ = false;
  remaining_ = 0.0f;
  ShowCountdown();
  if (countdownBadge) countdownBadge->SetActive(false);
  if (rewardHint) rewardHint->SetActive(false);
  if (closeButton) closeButton->SetActive(true);
  if (showing_.countdownEnded) showing_.countdownEnded();
}

void HouseAdvert::ShowCountdown() {
  // Rounded up: 4.2 seconds read as 5, and 0 appears only when time is out.
  if (countdownLabel) countdownLabel->text = std::to_string(static_cast<int>(std::ceil(remaining_)));
  if (progressFill && showing_.seconds > 0.0f) progressFill->fillAmount = 1.0f - remaining_ / showing_.seconds;
}

void HouseAdvert::Close() {
  if (closed_ || (counting_ && showing_.format != engine::AdFormat::Rewarded)) return;
  closed_ = true;
  // Keeps a video left early from reporting its countdown's end in a later Update.
  counting_ = false;
  if (showing_.closed) showing_.closed();
  engine::Destroy(gameObject());
}
