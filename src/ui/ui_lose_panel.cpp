/*
 * Drives the lose panel and its skip offer. Initialize writes the label and starts the entrance
 * and the sound, while Update keeps the skip button in step with the rewarded video. A skip press
 * subscribes to the watched event and shows the video; when the event arrives, OnSkipLevel is
 * raised. requestedAdWatch is set from the request until that event.
 */
#include "ui/ui_lose_panel.h"

#include <string>

#include "ads/ads_controller.h"
#include "ads/game_end_permissions.h"
#include "audio/audio_controller.h"
#include "core/game_actions.h"
#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "localisation/language_controller.h"
#include "ui/ui_lose_panel_animation.h"

namespace {

bool RewardedAdLoaded() {
  AdsController* ads = AdsController::instance();
  return ads && ads->RewardedAdLoaded();
}

}  // namespace

void UI_LosePanel::Awake() {
  if (!PanelAnimator) PanelAnimator = gameObject()->GetComponent<UI_LosePanelAnimation>();
  // Counted in Awake, so once for each panel created, whether or not Initialize follows.
  GameEndPermissions::IncreaseCompletedGames();
  Update();  // skip is off from the first frame when no video is loaded
}

void UI_LosePanel::Initialize(int level, LoseType loseType) {
  type = loseType;
  levelId = level;
  if (engine::Text* label = levelText.get()) {
    LanguageController* language = LanguageController::instance();
    label->text = language ? language->GetStringFormated("EndPanel_Level", {levelId}) : std::to_string(levelId);
  }
  if (UI_LosePanelAnimation* animation = PanelAnimator.get()) animation->AnimateIN();
  if (engine::AudioSource* audio = LoseAudio.get()) audio->Play();
}

void UI_LosePanel::Update() {
  // Polled each frame, because a video can become available while the panel is open.
  if (engine::Button* skip = skipBtn.get()) skip->SetInteractable(RewardedAdLoaded());
}

void UI_LosePanel::OnDestroy() {
  // Covers a panel destroyed while its video is still pending, which would otherwise stay
  // subscribed to a static event.
  AdsController::OnRewardedAdWatched.Unsubscribe(this, &UI_LosePanel::OnRewaredAdWatched);
}

void UI_LosePanel::SkipButtonPressed() {
  if (AudioController* audio = AudioController::instance) audio->PlayButtonSound();
  // Checked again at the press, since the button shows the state of the last Update. The check
  // also ensures that the instance used below is not null, and the flag keeps a second press from
  // subscribing twice.
  if (!RewardedAdLoaded() || requestedAdWatch) return;
  AdsController::OnRewardedAdWatched.Subscribe(this, &UI_LosePanel::OnRewaredAdWatched);
  AdsController::instance()->ShowRewardedAd("skip_level");
  requestedAdWatch = true;
}

void UI_LosePanel::OnRewaredAdWatched() {
  if (!requestedAdWatch) return;
  AdsController::OnRewardedAdWatched.Unsubscribe(this, &UI_LosePanel::OnRewaredAdWatched);
  GameActions::OnSkipLevel.Raise();
  requestedAdWatch = false;
}
