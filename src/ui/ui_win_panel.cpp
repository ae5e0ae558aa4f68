/*
 * Runs the win panel from its first numbers to the start of the next world. Initialize fills the
 * labels, picks the mode the stars lead to and then either fills the progress bar through a
 * coroutine or shows the character. The buttons appear with the second half of the entrance, which
 * waits for the bar when there is one. The two ad flags link the buttons: a requested video holds
 * Next back for a while, and a watched one lets Next skip the interstitial. Every route onward
 * ends in PlayNextLevel.
 */
#include "ui/ui_win_panel.h"

#include <algorithm>
#include <cmath>

#include "ads/ads_controller.h"
#include "ads/game_end_permissions.h"
#include "audio/audio_controller.h"
#include "core/game_actions.h"
#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "levels/game_mode_data.h"
#include "levels/game_mode_data_manager.h"
#include "levels/game_progress.h"
#include "levels/mode_unlocked_factory.h"
#include "localisation/language_controller.h"
#include "save/player_currency.h"
#include "ui/ui_win_panel_animation.h"

namespace {

constexpr const char* kClearClickedInvoke = "ClearClickedAdForDoubleCoins";
constexpr const char* kPlayNextInvoke = "PlayNextLevel";

// Without an ads controller this is false, so the double button stays disabled and the polling
// goes on.
bool RewardedAdLoaded() {
  AdsController* ads = AdsController::instance();
  return ads && ads->RewardedAdLoaded();
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* l = label.get()) l->text = text;
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

}  // namespace

// nearbyint follows the current rounding mode, by default half to even: 0.375 becomes 37.5 and
// shows 38%.
std::string UI_WinPanel::PercentText(float value) {
  return std::to_string(static_cast<int>(std::nearbyint(static_cast<double>(value) * 100.0))) + "%";
}

void UI_WinPanel::Awake() {
  if (!animationController) animationController = gameObject()->GetComponent<UI_WinPanelAnimation>();
}

// Expects gameModes in ascending order of UnlockStars, since the search stops at the first match
// and takes the entry before it as the start of the bar.
void UI_WinPanel::Initialize(int worldId, int coins, int skulls) {
  coinsEarned = coins;
  if (GameModeDataManager* modes = GameModeDataManager::instance()) gameModes = modes->GetOrderedModesList();
  LanguageController* language = LanguageController::instance();
  SetText(levelText, language ? language->GetStringFormated("EndPanel_Level", {worldId}) : std::to_string(worldId));
  SetText(coinsText, std::to_string(coins));
  SetText(skullText, std::to_string(skulls));

  // The first mode whose threshold the stars have not passed is the one the bar heads for.
  GameProgress* progress = GameProgress::instance();
  const int stars = progress ? progress->AcquiredStarsCount() : 0;
  int previous = 0, threshold = 0;
  for (IGameModeData* data : gameModes) {
    // Equality counts as a match, so the mode reached with exactly this many stars is still chosen
    // and its bar can fill to 100%. If all thresholds are below the star count, modeToUnlock keeps
    // its earlier value.
    if (data->UnlockStars() >= stars) {
      modeToUnlock = data->Mode();
      threshold = data->UnlockStars();
      break;
    }
    previous = data->UnlockStars();
  }

  UI_WinPanelAnimation* animation = animationController.get();
  if (static_cast<int>(modeToUnlock) >= static_cast<int>(GameMode::Bombs)) {
    if (engine::Image* icon = ModeIcon.get())
      if (GameModeDataManager* modes = GameModeDataManager::instance())
        if (IGameModeData* data = modes->GetGameModeData(modeToUnlock)) icon->sprite = data->MainIcon();
    SetShown(modeUnlockedPanel, true);
    SetShown(characterView, false);
    // The lower bound of 1 prevents a division by zero when two thresholds are equal.
    const float span = static_cast<float>(std::max(threshold - previous, 1));
    // The bar starts one star back to show the latest gain. With thresholds 10 and 25 and 12
    // stars, span is 15 and the bar runs from 1/15 to 2/15, shown as 7% and 13%.
    const float from = std::clamp(static_cast<float>(stars - previous - 1) / span, 0.0f, 1.0f);
    const float to = std::clamp(static_cast<float>(stars - previous) / span, 0.0f, 1.0f);
    // Only the first half starts here; FillBar starts the second once the bar has arrived.
    if (animation) animation->AnimateHalf_1();
    StartCoroutine(FillBar(from, to));
  } else {
    SetShown(modeUnlockedPanel, false);
    SetShown(characterView, true);
    if (animation) {
      animation->AnimateHalf_1();
      animation->AnimateHalf_2();
    }
  }

  if (!RewardedAdLoaded()) {
    if (engine::Button* doubling = DoubleCoinsButton.get()) doubling->SetInteractable(false);
    StartCoroutine(PollRewardedAd());
  }
}

void UI_WinPanel::Start() {
  StartCoroutine(PlayWinAudio());
  // The win is counted before the rate panel is requested, so the count already includes this
  // game.
  GameEndPermissions::IncreaseCompletedGames();
  GameEndPermissions::RequestRateAppPanel();
}

// Both events are static and can outlast the panel, so its handlers must be taken off here even if
// the video or interstitial never reported back.
void UI_WinPanel::OnDisable() {
  AdsController::OnRewardedAdWatched.Unsubscribe(this, &UI_WinPanel::ApplyDoubleCoins);
  AdsController::OnInterstitialAdClosed.Unsubscribe(this, &UI_WinPanel::PlayNextLevel);
}

engine::Coroutine UI_WinPanel::PlayWinAudio() {
  co_await engine::WaitForSeconds{WIN_AUDIO_DELAY};
  if (engine::AudioSource* audio = winAudio.get()) audio->Play();
}

void UI_WinPanel::ShowBarValue(float value) {
  if (engine::Image* bar = modePercentImage.get()) bar->fillAmount = value;
  SetText(modePercentText, PercentText(value));
}

engine::Coroutine UI_WinPanel::FillBar(float from, float to) {
  // The floor on animationTime avoids dividing by zero; a time of 0 then fills the bar within
  // about one frame.
  const float step = 1.0f / std::max(animationTime, 1e-3f);
  float t = 0.0f;
  ShowBarValue(from);
  co_await engine::WaitForSeconds{BAR_START_DELAY};
  while (t <= 1.0f) {
    ShowBarValue(from + (to - from) * t);
    co_await engine::NextFrame{};
    t += step * engine::Time::deltaTime();
  }
  // The loop ends after t has passed 1, so the last value drawn inside it can fall short; this
  // sets the exact end.
  ShowBarValue(to);
  // The leading :: is needed because the string member of the same name hides the class. The end
  // is exactly 1 when the stars equal the threshold, as the same number is then divided by itself.
  if (to >= 1.0f) ::ModeUnlockedFactory::Load(ModeUnlockedFactory).SpawnPanel(modeToUnlock);
  if (UI_WinPanelAnimation* animation = animationController.get()) animation->AnimateHalf_2();
}

engine::Coroutine UI_WinPanel::PollRewardedAd() {
  while (!RewardedAdLoaded()) co_await engine::WaitForSeconds{AD_POLL_INTERVAL};
  if (engine::Button* doubling = DoubleCoinsButton.get()) doubling->SetInteractable(true);
}

void UI_WinPanel::DoubleTheCoins() {
  // A press always spends the button, whatever follows.
  if (engine::Button* doubling = DoubleCoinsButton.get()) doubling->SetInteractable(false);
  if (AudioController* audio = AudioController::instance) audio->PlayButtonSound();
  if (!RewardedAdLoaded() || clickedAdForDoubleCoins) return;
  clickedAdForDoubleCoins = true;
  // While the flag is set, NextButtonPressed ignores presses. Clearing it after
  // DOUBLE_COINS_WINDOW keeps a video that never finishes from blocking Next for good.
  Invoke(kClearClickedInvoke, DOUBLE_COINS_WINDOW, [this] { clickedAdForDoubleCoins = false; });
  // Subscribing comes before the ad is shown, so a report made during the call is not missed.
  AdsController::OnRewardedAdWatched.Subscribe(this, &UI_WinPanel::ApplyDoubleCoins);
  AdsController::instance()->ShowRewardedAd("double_coins");
}

// Unsubscribing first makes one video pay once. Only the extra share is added here: with 40 coins
// earned, 40 more are credited and the label shows 80.
void UI_WinPanel::ApplyDoubleCoins() {
  AdsController::OnRewardedAdWatched.Unsubscribe(this, &UI_WinPanel::ApplyDoubleCoins);
  PlayerCurrency::AddMoney(coinsEarned);
  SetText(coinsText, std::to_string(2 * coinsEarned));
  watchedAdForDoubleCoins = true;
}

void UI_WinPanel::NextButtonPressed() {
  if (clickedAdForDoubleCoins && !watchedAdForDoubleCoins) return;
  // Disabled at once, so a second press cannot request another ad while the first is pending.
  if (engine::Button* next = NextButton.get()) next->SetInteractable(false);
  // No interstitial right after a rewarded video.
  if (watchedAdForDoubleCoins) {
    PlayNextLevel();
    return;
  }
  if (GameEndPermissions::RequestAd().AdDisplayed) {
    AdsController::OnInterstitialAdClosed.Subscribe(this, &UI_WinPanel::PlayNextLevel);
    // Whichever comes first, the closed event or this timer, goes on to the next level;
    // PlayNextLevel then cancels the other.
    Invoke(kPlayNextInvoke, INTERSTITIAL_FALLBACK, [this] { PlayNextLevel(); });
  } else {
    PlayNextLevel();
  }
}

// Dropping the timer and the subscription before raising the event keeps a late ad callback from
// starting the next world twice.
void UI_WinPanel::PlayNextLevel() {
  CancelInvoke();
  AdsController::OnInterstitialAdClosed.Unsubscribe(this, &UI_WinPanel::PlayNextLevel);
  if (GameActions::OnPlayNext.Count() > 0) GameActions::OnPlayNext.Raise(true);
}
