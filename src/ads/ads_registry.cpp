#include "ads/ads_registry.h"

#include "ads/ads_controller.h"
#include "ads/game_end_permissions.h"
#include "engine/assets/component_registration.h"

void RegisterAdsComponents() {
  using namespace engine;
  RegisterComponent<AdsController>("AdsController")
      .Operation("ShowInterstitialAd", &AdsController::ShowInterstitialAd)
      .Operation("ShowRewardedAd", &AdsController::ShowRewardedAd, {Param("requestContext")})
      .Operation("ShowBannerAd", &AdsController::ShowBannerAd)
      .Operation("DissmisBannerAd", &AdsController::DissmisBannerAd);
  RegisterComponent<GameEndPermissions>("GameEndPermissions");
}
