#pragma once
// The panel that closes a world: its number, the coins earned and the enemies killed, then the
// dancing character or the bar filling towards the next mode (announcing the mode at 100 %).
// The coins can be doubled once for a rewarded video; Next may show an interstitial first and
// then starts the next world.
//
//   panel->Initialize(worldId, coins, skulls);   // by the end-panel factory, once
//
// Template: Double and Next buttons bound to DoubleTheCoins and NextButtonPressed.
#include <string>
#include <vector>

#include "core/game_mode.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/time/coroutine.h"

namespace engine {
class AudioSource;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
class IGameModeData;
class UI_WinPanelAnimation;

class UI_WinPanel : public engine::Component {
 public:
  static constexpr float DOUBLE_COINS_WINDOW = 3.0f;  // Next waits this long for a requested video
  static constexpr float INTERSTITIAL_FALLBACK = 5.0f;
  static constexpr float AD_POLL_INTERVAL = 0.1f;
  static constexpr float WIN_AUDIO_DELAY = 0.3f;
  static constexpr float BAR_START_DELAY = 0.25f;

  std::string ModeUnlockedFactory = "ModeUnlockedFactory";  // the data asset's resource path
  engine::Ref<UI_WinPanelAnimation> animationController;
  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::Text> skullText;
  engine::Ref<engine::Text> coinsText;
  engine::Ref<engine::GameObject> modeUnlockedPanel;
  engine::Ref<engine::GameObject> characterView;
  engine::Ref<engine::AudioSource> winAudio;
  engine::Ref<engine::Image> ModeIcon;
  engine::Ref<engine::Text> modePercentText;
  engine::Ref<engine::Image> modePercentImage;
  engine::Ref<engine::Button> NextButton;
  engine::Ref<engine::Button> DoubleCoinsButton;
  float animationTime = 1.0f;

  std::vector<IGameModeData*> gameModes;
  GameMode modeToUnlock = GameMode::Non;
  int coinsEarned = 0;
  bool watchedAdForDoubleCoins = false;
  bool clickedAdForDoubleCoins = false;

  void Awake() override;
  void Start() override;
  void OnDisable() override;

  void Initialize(int worldId, int coins, int skulls);
  void NextButtonPressed();
  void DoubleTheCoins();
  void PlayNextLevel();
  void ApplyDoubleCoins();

  // "{0}%" of value × 100, rounded half to even (0.125 shows 12%).
  static std::string PercentText(float value);

 private:
  void ShowBarValue(float value);
  engine::Coroutine FillBar(float from, float to);
  engine::Coroutine PollRewardedAd();
  engine::Coroutine PlayWinAudio();
};
