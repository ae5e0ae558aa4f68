#pragma once
// Puts the local ad network's adverts and banner on the interface: each advert is one of the
// house advert templates (one per game mode, chosen by the network's creative number), the
// banner a strip at the bottom of the screen. Kept across scenes; the network stops using it
// when it goes.
#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/platform/local_ad_network.h"

namespace engine {
class GameObject;
}

class HouseAdvertPresenter : public engine::Component, public engine::IAdPresenter {
 public:
  std::vector<std::string> creatives{"Ads/HouseAdvert_Standard", "Ads/HouseAdvert_Bombs", "Ads/HouseAdvert_Kunais"};
  std::string bannerTemplate = "Ads/AdBanner";

  // Sets the local network up for the game: its settings with the game's consent rule, and this
  // presenter (made once per run, on its own object).
  static HouseAdvertPresenter* Install();

  void ShowAdvert(engine::AdvertShowing showing) override;
  void SetBannerVisible(bool visible, engine::Color background) override;
  float BannerHeightPixels() const override;

  void OnDestroy() override;

 private:
  engine::Ref<engine::GameObject> banner_;
};
