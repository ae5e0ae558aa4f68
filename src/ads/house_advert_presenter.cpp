/*
 * Connects the local ad network to templates on the interface. Install configures the network,
 * makes one lasting object and hands it over as the presenter, after which the network can call
 * ShowAdvert and the banner methods. An advert runs by itself once Begin has its showing, whereas
 * the banner is held in banner_ until it is hidden. OnDestroy withdraws the presenter from the
 * network.
 */
#include "ads/house_advert_presenter.h"

#include "ads/house_advert.h"
#include "ads/rodo.h"
#include "engine/assets/templates.h"
#include "engine/core/log.h"
#include "engine/object/engine.h"
#include "engine/object/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

HouseAdvertPresenter* HouseAdvertPresenter::Install() {
  engine::Engine& engine = engine::Engine::Current();
  auto& network = engine.GetSystem<engine::LocalAdNetwork>();
  // Returns before any setting is touched, so a repeated call does not configure the network
  // again.
  if (auto* existing = engine.FindObjectOfType<HouseAdvertPresenter>(true)) return existing;
  // Without a setting of its own, the network asks for consent where the game's rule says the
  // player is in the European Union, as a real network decides by the player's region.
  engine::LocalAdNetworkSettings settings = engine::LocalAdNetworkSettings::FromEnvironment();
  if (!settings.consentDialogState)
    settings.consentDialogState = RODO::IsEuropeanUnionRegion(settings.countryCode)
                                      ? engine::ConsentDialogState::Applies
                                      : engine::ConsentDialogState::DoesNotApply;
  network.Configure(settings);
  engine::GameObject* object = engine::GameObject::Create("HouseAdverts");
  engine.DontDestroyOnLoad(object);
  auto* presenter = object->AddComponent<HouseAdvertPresenter>();
  network.SetPresenter(presenter);
  return presenter;
}

void HouseAdvertPresenter::OnDestroy() {
  // Engine and network are both tested for null, since either may already be gone at shutdown.
  if (engine::Engine* engine = engine::Engine::CurrentOrNull())
    if (auto* network = engine->FindSystem<engine::LocalAdNetwork>()) network->SetPresenter(nullptr);
}

void HouseAdvertPresenter::ShowAdvert(engine::AdvertShowing showing) {
  HouseAdvert* advert = nullptr;
  if (!creatives.empty()) {
    // The remainder keeps any creative number inside the list: of three entries, number 4 takes
    // index 1. The empty list is ruled out above, as it would divide by zero.
    const std::string& path = creatives[showing.creative % creatives.size()];
    if (engine::GameObject* object = engine::Templates::Instantiate(path)) {
      engine::Engine::Current().DontDestroyOnLoad(object);
      advert = object->GetComponent<HouseAdvert>();
      // A template without the component could never be closed through HouseAdvert, so it is
      // removed and handled as a failure.
      if (!advert) engine::Destroy(object);
    }
  }
  if (!advert) {
    // Nothing to show it with: the player sees nothing and the network hears it closed at once.
    engine::Log::Error("HouseAdvertPresenter: no house advert could be shown");
    if (showing.closed) showing.closed();
    return;
  }
  // Moved only here, because the failure path above still needs showing.closed.
  advert->Begin(std::move(showing));
}

void HouseAdvertPresenter::SetBannerVisible(bool visible, engine::Color background) {
  if (!visible) {
    if (banner_) engine::Destroy(banner_.get());
    // Emptied at once, so a following show builds a new strip whenever the old object actually
    // goes.
    banner_.Reset();
    return;
  }
  if (banner_) return;
  engine::GameObject* object = engine::Templates::Instantiate(bannerTemplate);
  if (!object) return;
  engine::Engine::Current().DontDestroyOnLoad(object);
  if (auto* strip = object->transform()->Find("Strip"))
    if (auto* image = strip->gameObject()->GetComponent<engine::Image>()) image->color = background;
  banner_ = object;
}

float HouseAdvertPresenter::BannerHeightPixels() const {
  engine::GameObject* banner = banner_.get();
  if (!banner) return 0.0f;
  engine::Transform* strip = banner->transform()->Find("Strip");
  auto* rect = strip ? strip->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
  if (!rect) return 0.0f;
  // Brings the canvas up to date before the bounds are read, so the height does not come from an
  // earlier layout.
  engine::Engine::Current().GetSystem<engine::UiSystem>().UpdateCanvasOf(rect);
  return rect->ScreenBounds().height;
}
