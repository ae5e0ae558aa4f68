/*
 * Takes one chest from closed to open, either at once or after a rewarded video. OnChestPressed
 * calls Open directly for a free chest; for a video chest it subscribes to the ad event, and
 * OnRewardedAdWatched calls Open later. Open sets isOpen_ and starts the Opening coroutine, which
 * shows the prize and then tells the shop's listeners. From then on isOpen_ turns away presses,
 * type changes and further openings.
 */
#include "skins/ui_prize_chest.h"

#include "ads/ads_controller.h"
#include "analytics/analytics_controller.h"
#include "analytics/network_status.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "localisation/get_translated_text.h"
#include "skins/skin_shop_actions.h"
#include "skins/ui_chest_prize.h"

namespace {
constexpr const char* kNoInternetKey = "ChestShop_NoInternet";

// The nearest group above the chest: the row the chests share.
engine::CanvasGroup* EnclosingGroup(engine::GameObject* chest) {
  // Starts at the parent, so a group on the chest itself is not the one returned.
  for (engine::Transform* t = chest->transform()->parent(); t; t = t->parent())
    if (auto* group = t->gameObject()->GetComponent<engine::CanvasGroup>()) return group;
  return nullptr;
}
}  // namespace

void UI_PrizeChest::Awake() {
  // Kept before ShowBadgeText can put the offline message in its place; it is the key to return to
  // when the network is back.
  if (lockedChestAdsText) badgeKey_ = lockedChestAdsText->sectionName;
  if (!button) button = gameObject()->GetComponent<engine::Button>();
  SetOpenType(openType_);
}

void UI_PrizeChest::Update() {
  const bool reachable = NetworkStatus::IsReachable();
  // The initial -1 equals neither 0 nor 1, so the first Update sets the text; later ones touch it
  // only when the connection changes.
  if (badgeReachable_ != static_cast<int>(reachable)) ShowBadgeText(reachable);
  // A press that can do nothing (an open chest, a video chest offline) plays no click either.
  if (button) button->SetInteractable(!isOpen_ && (openType_ == OpenType::Free || reachable));
}

void UI_PrizeChest::ShowBadgeText(bool reachable) {
  badgeReachable_ = reachable;
  if (lockedChestAdsText) lockedChestAdsText->SetPanelText(reachable ? badgeKey_ : kNoInternetKey);
}

void UI_PrizeChest::OnDisable() { AdsController::OnRewardedAdWatched.Unsubscribe(this, &UI_PrizeChest::OnRewardedAdWatched); }

void UI_PrizeChest::SetOpenType(OpenType type) {
  if (isOpen_) return;
  openType_ = type;
  if (lockedChest) lockedChest->SetActive(type == OpenType::Free);
  if (lockedChestAdsPrice) lockedChestAdsPrice->SetActive(type == OpenType::Ad);
}

void UI_PrizeChest::OnChestPressed() {
  if (isOpen_) return;
  if (openType_ == OpenType::Ad) {
    if (!NetworkStatus::IsReachable()) return;
    AdsController* ads = AdsController::instance();
    if (!ads || !ads->RewardedAdLoaded()) return;
    // Once per chest however often it is pressed: a second reward must not open it twice.
    AdsController::OnRewardedAdWatched.Unsubscribe(this, &UI_PrizeChest::OnRewardedAdWatched);
    // Subscribed before the video is shown, so a reward raised during that call is not missed.
    AdsController::OnRewardedAdWatched.Subscribe(this, &UI_PrizeChest::OnRewardedAdWatched);
    ads->ShowRewardedAd("chest_open");
    AnalyticsController::OnChestOpenByAd();
    return;
  }
  Open();
}

void UI_PrizeChest::OnRewardedAdWatched() {
  // The event is shared by the chests, so this one leaves it after its first reward and does not
  // react to a video watched for another.
  AdsController::OnRewardedAdWatched.Unsubscribe(this, &UI_PrizeChest::OnRewardedAdWatched);
  if (!isOpen_) Open();
}

void UI_PrizeChest::Open() {
  if (isOpen_) return;
  // Set before the wait, so IsOpen() is already true while the prize is still hidden.
  isOpen_ = true;
  StartCoroutine(Opening());
}

engine::Coroutine UI_PrizeChest::Opening() {
  if (openingChest) openingChest->SetActive(true);
  // Held as a Ref across the wait and checked again afterwards, since the row may be destroyed
  // meanwhile.
  engine::Ref<engine::CanvasGroup> group = EnclosingGroup(gameObject());
  // Blocks the whole row, so no other chest in it can be pressed during the opening.
  if (group) group->interactable = false;
  co_await engine::WaitForSeconds{OPENING_TIME};
  for (auto* part : {lockedChest.get(), lockedChestAdsPrice.get(), openingChest.get()})
    if (part) part->SetActive(false);
  if (chestPrize && prize_) {
    chestPrize->gameObject()->SetActive(true);
    chestPrize->Initialize(*prize_);
  }
  if (group) group->interactable = true;
  // Raised last, when the prize has been filled in and the row takes presses again.
  SkinShopActions::onChestOpen.Raise(this);
}
