#pragma once
// GameController: runs the play of one level in the game room. It spawns the selected level,
// counts the enemies that appear and die, decides win and loss with their delays, records
// progress, pays the world's coins, reports the run to analytics and carries the player on to
// the next level, a restart, a skipped level or the menu. Gameplay code never calls it: it
// raises the GameActions events this component listens to.
#include <string>
#include <vector>

#include "core/game_data.h"
#include "core/game_mode.h"
#include "core/lose_type.h"
#include "engine/assets/template_ref.h"
#include "engine/core/event.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class AudioSource;
}
class EndPanelsFactory;
class LevelBackgroundManager;
class NPCEntity;
class IGameModeData;

class GameController : public engine::Component {
 public:
  static constexpr float ON_ENEMY_DIE_DELAY = 0.75f;
  // From a hostage's death to its lose panel.
  static constexpr float HOSTAGE_LOSE_DELAY = 1.5f;
  // From the last projectile ending (none left to throw) to the loss.
  static constexpr float NO_AMMUNITION_LOSE_DELAY = 3.0f;
  // How long an interstitial may hold the next level or a restart back.
  static constexpr float AD_FALLBACK_DELAY = 5.0f;

  // Raised once per level run when its outcome is settled and its delays have passed: a lose
  // panel is up, the win panel is up, or the next level is about to load. Headless runs that
  // stop at the outcome listen to it.
  static engine::Event<> OnOutcomeSettled;

  engine::Ref<EndPanelsFactory> endPanelsFactory;
  engine::TemplateRef chestShopPrefab;
  engine::Ref<LevelBackgroundManager> levelBackground;
  engine::Ref<engine::AudioSource> startLevelSound;

  int currentLevelKills = 0;
  GameData gameData;
  bool isGameExiting = false;
  bool specialPanelVisible = false;
  std::vector<NPCEntity*> spawnedEnemies;
  bool noAmmunitionLeft = false;
  int totalEnemies = 0;
  float gameStartTime = 0.0f;

  bool ActionsAllowed() const { return !isGameExiting && !specialPanelVisible; }
  int CurrentLevelID() const;
  virtual int CurrentWorldId() const;
  const GameData& GetGameData() const { return gameData; }
  // The root of the spawned level; null before the start or when it could not be built.
  engine::GameObject* levelRoot() const { return levelRoot_.get(); }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  // Operations bound to the game room's controls, back navigation and the console.
  void OnRestartLevel();
  void RestartLevel();
  void OnBackToMenu();
  void OnBackAction() { OnBackToMenu(); }
  void OnNextLevel(bool newLevel);
  void NextLevel();
  void OnPreviousLevel();
  void OnSkipLevel();
  void OpenLevel(int world, int level);

  // Per-mode kill buffer in the player's record (not saved here).
  static void AddKillsToGameMode(GameMode mode, int kills);
  static int GetKillsFromGameMode(GameMode mode);
  static void ResetKillsInGameMode(GameMode mode);

  // Stage progress reported on a restart: the share of counted enemies killed, 0..99.
  static int RestartProgress(int remainingEnemies, int totalEnemies);

 private:
  void OnEnemySpawned(NPCEntity* enemy);
  void OnEnemyDie(NPCEntity* enemy);
  void OnHostageDie();
  void OnTarvekDeadLose();
  void OnNoAmmunitionLeft();
  void OnBulletDestroyed();
  void ShowLosePanel(LoseType type);
  void WinGame();

  engine::Coroutine WinAfterLastKill();
  engine::Coroutine HostageLose();
  engine::Coroutine NoAmmunitionLose();
  engine::Coroutine WinSequence();

  void Subscribe();
  void Unsubscribe();
  void SetInputEnabled(bool enabled);
  void SettleOutcome();
  IGameModeData* ModeData() const;
  // Seconds since the start, rounded to the nearest whole second, halves to even.
  int ElapsedSeconds() const;
  // Analytics parameters shared by the level and stage reports.
  int LevelNumber() const;
  int LevelsCounter() const;
  std::string ModeName() const;
  void ReportStageFinish(const std::string& result, int time, int progress, int skipped);
  void ReportLevelFinish(const std::string& result);
  void LoadSelection(GameMode mode, std::shared_ptr<LevelData> level);
  void LoadScene(const char* scene);
  static void Save();

  engine::Ref<engine::GameObject> levelRoot_;
  std::vector<NPCEntity*> deadEnemies_;  // each enemy's death counts once
  bool subscribed_ = false;
  bool outcomeSettled_ = false;
  // A scene change has been asked for: later requests to leave (double presses, a late ad
  // close) are dropped.
  bool sceneRequested_ = false;
  int overlayPass_ = 0;
};
