#include "core/globals.h"

#include <chrono>
#include <cstdint>

#include "core/scenes.h"
#include "engine/core/random.h"
#include "engine/object/engine.h"
#include "engine/ui/canvas.h"

namespace {
constexpr const char* kPrivacyPolicyLink = "https://tarvek.games/privacy-policy";
constexpr const char* kTermsOfServiceLink = "https://tarvek.games/terms-of-service";
constexpr const char* kOurGamesLink = "https://tarvek.games/games";
constexpr const char* kRateAppLink = "https://tarvek.games/games/katana";

// Milliseconds since the machine booted (the monotonic clock counts from boot on our targets).
uint64_t TickCount() {
  auto since = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}
}  // namespace

Globals::Globals()
    : privacyPolicyLink(kPrivacyPolicyLink),
      termsOfServiceLink(kTermsOfServiceLink),
      ourGamesLink_Android(kOurGamesLink),
      ourGamesLink_IOS(kOurGamesLink),
      ourGamesLink(kOurGamesLink),
      rateAppLink_iOS(kRateAppLink),
      rateAppLink_Android(kRateAppLink),
      rateAppLink(kRateAppLink) {}

void Globals::Awake() {
  display.vSyncCount = 0;
  display.multiTouchEnabled = false;
  display.targetFrameRate = 60;
  display.screenNeverSleeps = true;

  // A fixed seed from the engine's configuration wins, so runs stay repeatable.
  if (!engine::Engine::Current().config().seed) engine::Random::InitState(TickCount());

  PlatformSetup(CurrentPlatform());
}

Globals::Platform Globals::CurrentPlatform() {
#if defined(__ANDROID__)
  return Platform::Android;
#elif defined(__APPLE__) && defined(TARVEK_IOS)
  return Platform::IOS;
#else
  return Platform::Desktop;
#endif
}

void Globals::PlatformSetup(Platform platform) {
  switch (platform) {
    case Platform::IOS:
      rateAppLink = rateAppLink_iOS;
      ourGamesLink = ourGamesLink_IOS;
      break;
    case Platform::Android:
      rateAppLink = rateAppLink_Android;
      ourGamesLink = ourGamesLink_Android;
      break;
    case Platform::Desktop:
      // The desktop build has no store of its own: rating and the maker's games open the web
      // pages (the authored addresses), so a five-star rating still leads somewhere.
      break;
  }
}

void Globals::OnRodoConsentWithhold() {
  if (reconfigureAds) reconfigureAds(false);
}

void Globals::SetUnlockAll(bool value) { UnlockAll = value; }

void Globals::PrintLevel() { ShowLevel = !ShowLevel; }

void Globals::AllowAds(bool value) {
  AdsAllowed = value;
  if (!value && dismissBannerAd) dismissBannerAd();
}

void Globals::SetUIVisibility(bool value) {
  UIAllowed = value;
  if (value) SetGameRoomCanvasEnabled(true);
}

// After the frame's updates, so a freshly loaded game room is hidden again too.
void Globals::LateUpdate() {
  if (!UIAllowed) SetGameRoomCanvasEnabled(false);
}

void Globals::SetGameRoomCanvasEnabled(bool enabled) {
  engine::Engine* engine = engine::Engine::CurrentOrNull();
  if (!engine || engine->activeScene().name() != Scenes::GAME_ROOM) return;
  engine::GameObject* ui = engine->Find("UI_GameRoomUI");
  if (!ui) return;
  if (auto* canvas = ui->GetComponent<engine::Canvas>()) canvas->SetEnabled(enabled);
}
