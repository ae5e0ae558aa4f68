/*
 * Binds the ads components to the names that templates and the console know them by. Each
 * registration returns a builder on which fields and operations are chained: a field ties a name
 * to a data member, an operation ties one to a method. The names are plain strings apart from the
 * C++ identifiers, so renaming a member does not change what a template has to write, while
 * changing a string does.
 */
#include "ads/ads_registry.h"

#include "ads/ads_controller.h"
#include "ads/banner_space.h"
#include "ads/game_end_permissions.h"
#include "ads/house_advert.h"
#include "ads/mode_icon_sprites.h"
#include "ads/rodo_panels.h"
#include "engine/assets/component_registration.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/pop_up_panel_animator.h"

void RegisterAdsComponents() {
  using namespace engine;
  RegisterModeIconSprites();
  // ShowRewardedAd takes an argument, so its registration also names the parameter; the other
  // three operations take none.
  RegisterComponent<AdsController>("AdsController")
      .Operation("ShowInterstitialAd", &AdsController::ShowInterstitialAd)
      .Operation("ShowRewardedAd", &AdsController::ShowRewardedAd, {Param("requestContext")})
      .Operation("ShowBannerAd", &AdsController::ShowBannerAd)
      .Operation("DissmisBannerAd", &AdsController::DissmisBannerAd);
  // Registered by name alone, like BannerSpace below: neither exposes fields or operations here.
  RegisterComponent<GameEndPermissions>("GameEndPermissions");
  RegisterComponent<BannerSpace>("BannerSpace");
  // The widgets are bound as fields, and Close is the only method reachable by name.
  RegisterComponent<HouseAdvert>("HouseAdvert")
      .Field("countdownLabel", &HouseAdvert::countdownLabel)
      .Field("countdownBadge", &HouseAdvert::countdownBadge)
      .Field("closeButton", &HouseAdvert::closeButton)
      .Field("progressBar", &HouseAdvert::progressBar)
      .Field("progressFill", &HouseAdvert::progressFill)
      .Field("rewardHint", &HouseAdvert::rewardHint)
      .Operation("Close", &HouseAdvert::Close);
  RegisterComponent<RODOInfoPanelController>("RODOInfoPanelController")
      .Field("fadeGroup", &RODOInfoPanelController::fadeGroup)
      .Operation("OpenTermsOfService", &RODOInfoPanelController::OpenTermsOfService)
      .Operation("OpenPrivacyPolicy", &RODOInfoPanelController::OpenPrivacyPolicy)
      .Operation("OnAgreeButtonPressed", &RODOInfoPanelController::OnAgreeButtonPressed);
  RegisterComponent<RODOPrivacyMenu>("RODOPrivacyMenu")
      .Field("anim", &RODOPrivacyMenu::anim)
      .Field("privacyPolicyLink", &RODOPrivacyMenu::privacyPolicyLink)
      .Operation("OnClickCancelConsent", &RODOPrivacyMenu::OnClickCancelConsent)
      .Operation("OnClickPrivacy", &RODOPrivacyMenu::OnClickPrivacy)
      .Operation("OnBackAction", &RODOPrivacyMenu::OnBackAction);
  // Exposes two fields and no operation, so nothing can be invoked on it by name through this
  // registration.
  RegisterComponent<RODOCancelConsentSucessfully>("RODOCancelConsentSucessfully")
      .Field("anim", &RODOCancelConsentSucessfully::anim)
      .Field("waitSeconds", &RODOCancelConsentSucessfully::waitSeconds);
  // The reverse case: one operation and no fields to fill in.
  RegisterComponent<PrivacySettingsButton>("PrivacySettingsButton")
      .Operation("OpenPrivacySettings", &PrivacySettingsButton::OpenPrivacySettings);
}
