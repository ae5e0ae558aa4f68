#pragma once
// Globals: the cross-scene settings of the run, the current selection and the developer
// switches. One per run, created on first use (Globals::instance()) or by the start-up scene.
#include <functional>
#include <string>

#include "core/game_data.h"
#include "core/singleton.h"

// What the game asks of the display; the window layer reads these values.
struct DisplayRequest {
  int vSyncCount = 1;  // 0: vertical sync off
  bool multiTouchEnabled = true;
  int targetFrameRate = -1;  // -1: the platform's default
  bool screenNeverSleeps = false;
};

class Globals : public Singleton<Globals> {
 public:
  Globals();

  // Links, replaced per platform at creation (see PlatformSetup).
  std::string privacyPolicyLink;
  std::string termsOfServiceLink;
  std::string ourGamesLink_Android;
  std::string ourGamesLink_IOS;
  std::string ourGamesLink;
  std::string rateAppLink_iOS;
  std::string rateAppLink_Android;
  std::string rateAppLink;

  int rateAppPanelFirstAppearAfterSeconds = 300;
  int rateAppPanelShowFrequencyHours = 24;
  int restartAdsFrequency = 1;
  int showAdsFirstAppearAfterLevel = 0;
  float AdDelay = 25.0f;
  int shopPanelRatio = 2;
  int shopPanelAfter = 2;
  int winMoney = 100;
  GameData gameData;  // the current selection, kept across scene changes

  // Developer switches, process-wide and never saved.
  static inline bool AdsAllowed = true;
  static inline bool UIAllowed = true;
  static inline bool ShowLevel = false;
  static inline bool UnlockAll = false;

  static inline DisplayRequest display;

  // Filled by the ads facade: removes the banner / reconfigures the ad network's consent.
  static inline std::function<void()> dismissBannerAd;
  static inline std::function<void(bool personalised)> reconfigureAds;

  void OnRodoAccepted() {}
  void OnRodoConsentWithhold();

  // Console commands "unlock_all", "level", "allow_ads", "allow_ui".
  static void SetUnlockAll(bool value);
  static void PrintLevel();
  static void AllowAds(bool value);
  static void SetUIVisibility(bool value);

  void Awake() override;
  void LateUpdate() override;

  // The platform the game was built for; the link setup depends on it.
  enum class Platform { Desktop, Android, IOS };
  static Platform CurrentPlatform();
  void PlatformSetup(Platform platform);

 private:
  // The canvas of "UI_GameRoomUI" in the game room, when it is there.
  static void SetGameRoomCanvasEnabled(bool enabled);
};
