/*
 * Turns gameplay events into a single outcome per level run and then into a way out of the room.
 * Awake subscribes and copies the selection before Start spawns the level, so enemies announced
 * during the spawn are counted. Deaths and spent projectiles then lead to WinGame or a lose panel,
 * and ActionsAllowed lets only the first of them through. Exits that change the scene end in
 * LoadScene, which sets sceneRequested_; the next, previous, restart, skip and menu requests test
 * that flag to drop repeats.
 */
#include "core/game_controller.h"

#include <algorithm>
#include <cmath>

#include "ads/ads_controller.h"
#include "ads/game_end_permissions.h"
#include "analytics/analytics_controller.h"
#include "analytics/yandex_analytics_controller.h"
#include "audio/audio_controller.h"
#include "core/end_panels_factory.h"
#include "core/game_actions.h"
#include "core/gameplay_helper.h"
#include "core/globals.h"
#include "core/level_background_manager.h"
#include "core/level_debug_overlay.h"
#include "core/loading_canvas_controller.h"
#include "core/scenes.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/object/engine.h"
#include "engine/object/game_object.h"
#include "engine/time/time.h"
#include "levels/game_mode_data_manager.h"
#include "levels/game_progress.h"
#include "levels/levels_builder.h"
#include "save/player_currency.h"
#include "save/user_preferences.h"
#include "skins/chests_shop.h"
#include "skins/skins_manager.h"

// The event is shared by all controllers, but the outcomeSettled_ latch behind it belongs to one
// instance, so a new run raises it again.
engine::Event<> GameController::OnOutcomeSettled;

namespace {
// These strings are the keys of pending invokes. IsInvoking and CancelInvoke find the restart
// fallback only if they use the same key as Invoke.
constexpr const char* kNextLevelInvoke = "NextLevel";
constexpr const char* kRestartLevelInvoke = "RestartLevel";

// Progress and counters for a level record that may be missing (a selection that names no level).
struct LevelIds {
  int world = 0;
  int level = 0;
  int absolute = 0;
};
// A null level gives {0, 0, 0}, so callers can pass the ids on to reports and panels without a
// null check of their own.
LevelIds IdsOf(const GameData& data) {
  const LevelData* level = data.LevelData();
  if (!level) return {};
  return {level->WorldId(), level->LevelId(), level->AbsoluteLevelId()};
}

// Empty when there is no skins manager or no current skin; the level-finish report is then sent
// with an empty name.
std::string EquippedSkinName() {
  SkinsManager* skins = SkinsManager::instance();
  SkinData* skin = skins ? skins->CurrentSkin() : nullptr;
  return skin ? skin->name : std::string();
}
}  // namespace

// ---- identity of the level run ----

int GameController::CurrentLevelID() const { return IdsOf(gameData).absolute; }
// Virtual, but only the win and lose panels ask it for their world. Analytics and the background
// take the world from IdsOf directly, so an override does not reach them.
int GameController::CurrentWorldId() const { return IdsOf(gameData).world; }

// Looked up on each call and null when the manager is absent, so callers have to check the result.
IGameModeData* GameController::ModeData() const {
  GameModeDataManager* manager = GameModeDataManager::instance();
  return manager ? manager->GetGameModeData(gameData.Mode()) : nullptr;
}

// Measured from gameStartTime, which Start sets as its last step; 12.5 s gives 12 and 13.5 s gives
// 14.
int GameController::ElapsedSeconds() const {
  // nearbyint rounds in the default mode: to nearest, halves to even.
  return static_cast<int>(std::nearbyint(static_cast<double>(engine::Time::time() - gameStartTime)));
}

int GameController::LevelNumber() const {
  IGameModeData* data = ModeData();
  return data ? data->RealCurrAbsolute() : 0;
}

int GameController::LevelsCounter() const {
  PlayerData* data = UserPreferences::CurrentData();
  return data ? data->levelsCounter : 0;
}

std::string GameController::ModeName() const { return GameModeName(gameData.Mode()); }

void GameController::Save() {
  if (UserPreferences* prefs = UserPreferences::instance()) prefs->Save();
}

void GameController::SetInputEnabled(bool enabled) { GameActions::OnInputEnableChanged.Raise(enabled); }

// The latch is set before the raise, so a listener that causes another settle from inside its
// handler cannot raise the event twice. Several paths may call this for one run: a win panel
// settles first, and the later OnNextLevel call is then ignored.
void GameController::SettleOutcome() {
  if (outcomeSettled_) return;
  outcomeSettled_ = true;
  OnOutcomeSettled.Raise();
}

// ---- creation and start ----

void GameController::Subscribe() {
  // The flag makes repeated calls harmless: a second subscription could count one spawn or death
  // twice.
  if (subscribed_) return;
  subscribed_ = true;
  GameActions::OnEnemySpawned.Subscribe(this, &GameController::OnEnemySpawned);
  GameActions::OnEnemyDie.Subscribe(this, &GameController::OnEnemyDie);
  GameActions::OnHostageDie.Subscribe(this, &GameController::OnHostageDie);
  GameActions::OnNoAmmunitionLeft.Subscribe(this, &GameController::OnNoAmmunitionLeft);
  GameActions::OnBulletDestroyed.Subscribe(this, &GameController::OnBulletDestroyed);
  GameActions::OnRestartLevel.Subscribe(this, &GameController::OnRestartLevel);
  GameActions::OnPlayNext.Subscribe(this, &GameController::OnNextLevel);
  GameActions::OnSkipLevel.Subscribe(this, &GameController::OnSkipLevel);
  GameActions::OnPlayerDead.Subscribe(this, &GameController::OnTarvekDeadLose);
}

// Must mirror Subscribe line by line, because the events are static and outlive this component; a
// handler left behind would be called on a destroyed controller.
void GameController::Unsubscribe() {
  if (!subscribed_) return;
  subscribed_ = false;
  GameActions::OnEnemySpawned.Unsubscribe(this, &GameController::OnEnemySpawned);
  GameActions::OnEnemyDie.Unsubscribe(this, &GameController::OnEnemyDie);
  GameActions::OnHostageDie.Unsubscribe(this, &GameController::OnHostageDie);
  GameActions::OnNoAmmunitionLeft.Unsubscribe(this, &GameController::OnNoAmmunitionLeft);
  GameActions::OnBulletDestroyed.Unsubscribe(this, &GameController::OnBulletDestroyed);
  GameActions::OnRestartLevel.Unsubscribe(this, &GameController::OnRestartLevel);
  GameActions::OnPlayNext.Unsubscribe(this, &GameController::OnNextLevel);
  GameActions::OnSkipLevel.Unsubscribe(this, &GameController::OnSkipLevel);
  GameActions::OnPlayerDead.Unsubscribe(this, &GameController::OnTarvekDeadLose);
  // The two ad handlers are added later, by WinSequence and OnRestartLevel. They are removed here
  // as well, in case the room goes away while an interstitial is still open.
  AdsController::OnInterstitialAdClosed.Unsubscribe(this, &GameController::NextLevel);
  AdsController::OnInterstitialAdClosed.Unsubscribe(this, &GameController::RestartLevel);
}

void GameController::Awake() {
  Subscribe();

  Globals* globals = Globals::instance();
  if (globals && globals->gameData.Mode() == GameMode::Non) GameplayHelper::InitializeGameData(GameMode::Standard, 1);
  // Copied after the Non case has been handled, so that the copy can pick up the default
  // selection. Without Globals, gameData stays (Non, null) and the ids read as zeros.
  if (globals) gameData = globals->gameData;
  if (!gameData.LevelData())
    engine::Log::Error("GameController: {} has no selected level to play", GameModeName(gameData.Mode()));

  if (AudioController* audio = AudioController::instance) {
    audio->MuteInGameSounds(false);
    audio->TransitionToGameSnapshoot();
  }

  GameEndPermissions::IncreaseLevelsCounter();

  const LevelIds ids = IdsOf(gameData);
  AnalyticsController::OnLevelStarted(gameData.Mode(), ids.world, ids.level);

  // stagesSkiped counts skips within one world. Entering a level of another world restarts it at 0
  // and remembers that world; restarting or moving on inside the same world keeps the count and
  // skips the save.
  if (PlayerData* data = UserPreferences::CurrentData(); data && ids.world != data->skipWorld) {
    data->stagesSkiped = 0;
    data->skipWorld = ids.world;
    Save();
  }

  overlayPass_ = LevelDebugOverlay::Attach(this);
}

void GameController::Start() {
  const GameMode mode = gameData.Mode();
  const LevelIds ids = IdsOf(gameData);

  // Without a level record nothing is spawned and OnLevelLoaded is not raised, yet the rest of the
  // start still runs with zero ids.
  if (const LevelData* level = gameData.LevelData()) {
    levelRoot_ = LevelsBuilder::SpawnLevel(mode, *level);
    GameActions::OnLevelLoaded.Raise(levelRoot_.get());
  }

  if (LevelBackgroundManager* background = levelBackground.get()) background->SetBackground(ids.world);

  YandexAnalyticsController::IncStageAttempts(mode, 1);

  const std::string name = ModeName();
  const std::string lowerName = YandexAnalyticsController::ToLower(name);
  const int worldForReport = YandexAnalyticsController::GetLoopedWorldIdForMode(ids.world, mode);
  const int loop = YandexAnalyticsController::GetLoopedLvlParamForMode(mode);
  // IsFirstLevel clears its flag, so it is asked first and exactly once.
  const bool firstLevel = YandexAnalyticsController::IsFirstLevel(mode);
  // A fresh level clears the timer, skip and attempt figures before it is reported. The next-stage
  // flag was left by OnNextLevel in the previous room and is consumed here, so a restart of the
  // same level does not report "new_game" again.
  if (firstLevel || YandexAnalyticsController::IsNextStageNewLevel(mode)) {
    YandexAnalyticsController::ResetProperModeTimer(mode);
    YandexAnalyticsController::ResetSkippedCurrLvl(mode);
    YandexAnalyticsController::SetNextStageNewLevel(mode, false);
    YandexAnalyticsController::ResetStageAttempts(mode);
    YandexAnalyticsController::LevelStart(LevelNumber(), LevelsCounter(), name, lowerName, worldForReport, loop,
                                          "new_game");
  } else if (PlayerData* data = UserPreferences::CurrentData(); data && data->isLevelStartWithContinue) {
    YandexAnalyticsController::LevelStart(LevelNumber(), LevelsCounter(), name, lowerName, worldForReport, loop,
                                          "continue");
  }
  // OnBackToMenu sets this flag. It is cleared on every start, whichever branch ran, so a later
  // restart does not count as another "continue".
  if (PlayerData* data = UserPreferences::CurrentData()) data->isLevelStartWithContinue = false;

  YandexAnalyticsController::StageStart(LevelNumber(), LevelsCounter(), name, lowerName, ids.level,
                                        YandexAnalyticsController::GetStageAttempts(mode), loop);

  if (engine::AudioSource* sound = startLevelSound.get()) sound->Play();
  SetInputEnabled(true);
  GameActions::OnGameStarted.Raise(mode, ids.world, ids.level);
  // Set last, so that the time spent spawning the level and reporting the start is not counted as
  // play time.
  gameStartTime = engine::Time::time();
}

void GameController::OnDestroy() {
  Unsubscribe();
  LevelDebugOverlay::Detach(overlayPass_);
  overlayPass_ = 0;
}

void GameController::OnApplicationPause(bool paused) {
  // Once an outcome is decided or the level is being left, a pause no longer saves; those paths
  // make their own Save calls where they need them.
  if (paused && ActionsAllowed()) Save();
}

// ---- enemies and outcomes ----

void GameController::OnEnemySpawned(NPCEntity* enemy) {
  // spawnedEnemies shrinks as enemies die, while totalEnemies only grows. RestartProgress needs
  // both: the first is what remains, the second is the whole.
  spawnedEnemies.push_back(enemy);
  totalEnemies += 1;
}

void GameController::OnEnemyDie(NPCEntity* enemy) {
  // An enemy reported twice (killed, then its body leaving the area) is one kill.
  if (enemy && std::find(deadEnemies_.begin(), deadEnemies_.end(), enemy) != deadEnemies_.end()) return;
  // The pointer is kept only for comparison and is not dereferenced here. A null enemy is not
  // remembered, so each null report counts as a kill.
  if (enemy) deadEnemies_.push_back(enemy);
  currentLevelKills += 1;
  // An enemy that never announced its spawn is not in the list: its kill counts, but nothing is
  // removed.
  if (auto it = std::find(spawnedEnemies.begin(), spawnedEnemies.end(), enemy); it != spawnedEnemies.end())
    spawnedEnemies.erase(it);
  // An empty list only starts the delay. WinAfterLastKill checks again when it ends, so a loss
  // during those 0.75 seconds prevents the win.
  if (spawnedEnemies.empty()) StartCoroutine(WinAfterLastKill());
}

engine::Coroutine GameController::WinAfterLastKill() {
  co_await engine::WaitForSeconds{ON_ENEMY_DIE_DELAY};
  if (ActionsAllowed()) WinGame();
}

void GameController::OnHostageDie() {
  if (!ActionsAllowed()) return;
  currentLevelKills = 0;
  // Set before the 1.5 second wait rather than with the panel, so killing the last enemy in the
  // meantime cannot turn the loss into a win.
  specialPanelVisible = true;
  SetInputEnabled(false);
  const LevelIds ids = IdsOf(gameData);
  AnalyticsController::OnLevelFailed(gameData.Mode(), ids.world, ids.absolute);
  StartCoroutine(HostageLose());
}

engine::Coroutine GameController::HostageLose() {
  co_await engine::WaitForSeconds{HOSTAGE_LOSE_DELAY};
  if (EndPanelsFactory* factory = endPanelsFactory.get())
    factory->CreateLosePanel(LoseType::HostageDead, CurrentWorldId());
  // Settled after the panel is requested, and also when there is no factory, so listeners waiting
  // for the outcome are not left hanging.
  SettleOutcome();
}

void GameController::OnTarvekDeadLose() { ShowLosePanel(LoseType::TarvekDead); }

void GameController::ShowLosePanel(LoseType type) {
  // The first outcome wins: a dead player, spent ammunition and a finished win may all arrive for
  // one run, and only one may show a panel.
  if (!ActionsAllowed()) return;
  // Kills of a lost run are dropped; only WinSequence moves them into the mode's buffer.
  currentLevelKills = 0;
  specialPanelVisible = true;
  SetInputEnabled(false);
  if (EndPanelsFactory* factory = endPanelsFactory.get()) factory->CreateLosePanel(type, CurrentWorldId());
  const LevelIds ids = IdsOf(gameData);
  AnalyticsController::OnLevelFailed(gameData.Mode(), ids.world, ids.absolute);
  SettleOutcome();
}

void GameController::OnNoAmmunitionLeft() {
  // This only records the fact. The loss waits for OnBulletDestroyed, since a projectile still in
  // flight may yet kill the last enemy.
  noAmmunitionLeft = true;
  SetInputEnabled(false);
}

void GameController::OnBulletDestroyed() {
  // The check runs only when a projectile ends, so noAmmunitionLeft must be set before the last
  // one does. With two in flight, the first end leaves a count of 1 and does nothing; the second
  // leaves 0 and starts the 3 second delay.
  if (GameActions::BULLETS_EXISTS == 0 && noAmmunitionLeft) StartCoroutine(NoAmmunitionLose());
}

engine::Coroutine GameController::NoAmmunitionLose() {
  co_await engine::WaitForSeconds{NO_AMMUNITION_LOSE_DELAY};
  ShowLosePanel(LoseType::TarvekDead);  // ignored when the level was won meanwhile
}

void GameController::WinGame() {
  if (!ActionsAllowed()) return;
  // Closes ActionsAllowed before the sequence starts, so a loss or a second win arriving during
  // its wait is ignored.
  specialPanelVisible = true;
  SetInputEnabled(false);
  StartCoroutine(WinSequence());
}

engine::Coroutine GameController::WinSequence() {
  const GameMode mode = gameData.Mode();
  const LevelIds ids = IdsOf(gameData);

  // The level's kills go into the buffer before the counter is zeroed, and before the world-end
  // branch reads the buffer, so this last level is part of the skull total.
  AddKillsToGameMode(mode, currentLevelKills);
  currentLevelKills = 0;
  IGameModeData* data = ModeData();
  const bool isLastWorldLevel = data && data->IsLastWorldLevel(ids.absolute);
  if (GameProgress* progress = GameProgress::instance()) progress->SetProgress(mode, ids.absolute, 1);
  AnalyticsController::OnLevelFinished(mode, ids.world, ids.absolute);

  // Taken before the wait, so the sequence's own 0.75 seconds are left out of the reported time;
  // the delay after the last kill is included.
  const int t = ElapsedSeconds();
  YandexAnalyticsController::IncProperModeTimer(mode, t);
  ReportStageFinish("win", t, 100, 0);
  if (ids.level == 3) ReportLevelFinish("win");

  co_await engine::WaitForSeconds{ON_ENEMY_DIE_DELAY};

  if (AudioController* audio = AudioController::instance) audio->MuteInGameSounds(true);

  // The sequence has three endings. The last level of a world pays out and stays on the win panel;
  // otherwise an ad holds the next level back, or the next level loads directly.
  if (isLastWorldLevel) {
    const int coins = GameplayHelper::GetWinMoney();
    if (PlayerData* player = UserPreferences::CurrentData())
      player->levelsCompleted = engine::SaturatingAdd(player->levelsCompleted, 1);
    // The skull total spans the levels won since the last reset: wins with 4, 6 and 5 kills show
    // 15. It must be read before ResetKillsInGameMode empties the buffer.
    const int skulls = GetKillsFromGameMode(mode);
    PlayerCurrency::AddMoney(coins);
    if (chestShopPrefab.IsSet() && ChestsShop::CanBeShown()) chestShopPrefab.Instantiate();
    if (EndPanelsFactory* factory = endPanelsFactory.get()) factory->CreateWinPanel(CurrentWorldId(), coins, skulls);
    ResetKillsInGameMode(mode);
    SettleOutcome();
  } else if (GameEndPermissions::RequestAd().AdDisplayed) {
    // The ad's close and the 5 second fallback race to call NextLevel, so an ad that never reports
    // its close cannot strand the player.
    AdsController::OnInterstitialAdClosed.Subscribe(this, &GameController::NextLevel);
    Invoke(kNextLevelInvoke, AD_FALLBACK_DELAY, [this] { NextLevel(); });
  } else {
    OnNextLevel(false);
  }

  // One save covers the progress, the kill buffer and any payout, so it has to follow the
  // branches. In the ad case it runs before the next level is requested.
  Save();
  GameActions::OnLevelFinished.Raise(gameData);
}

void GameController::ReportStageFinish(const std::string& result, int time, int progress, int skipped) {
  const GameMode mode = gameData.Mode();
  const std::string name = ModeName();
  YandexAnalyticsController::StageFinish(LevelNumber(), result, time, progress, LevelsCounter(), name,
                                         YandexAnalyticsController::ToLower(name), IdsOf(gameData).level,
                                         YandexAnalyticsController::GetStageAttempts(mode),
                                         YandexAnalyticsController::GetLoopedLvlParamForMode(mode), skipped);
}

void GameController::ReportLevelFinish(const std::string& result) {
  const GameMode mode = gameData.Mode();
  const std::string name = ModeName();
  YandexAnalyticsController::LevelFinish(
      LevelNumber(), result, YandexAnalyticsController::GetProperTime(mode), EquippedSkinName(), 100, LevelsCounter(),
      name, YandexAnalyticsController::ToLower(name),
      YandexAnalyticsController::GetLoopedWorldIdForMode(IdsOf(gameData).world, mode),
      YandexAnalyticsController::GetLoopedLvlParamForMode(mode), YandexAnalyticsController::GetSkippedCurrLvl(mode));
}

// ---- leaving the level ----

void GameController::LoadSelection(GameMode mode, std::shared_ptr<LevelData> level) {
  // The selection is stored before the scene is requested, because the next room's controller
  // reads it from Globals in Awake.
  GameplayHelper::InitializeGameData(mode, std::move(level));
  LoadScene(Scenes::GAME_ROOM);
}

void GameController::LoadScene(const char* scene) {
  // Set before the call, so that a request raised while loading begins already finds the flag.
  sceneRequested_ = true;
  LoadingCanvasController::LoadScene(scene);
}

void GameController::OnNextLevel(bool newLevel) {
  if (sceneRequested_) return;  // a second press of the next button while the level already leaves
  // Closes ActionsAllowed, so a delayed win or loss still waiting in a coroutine does nothing when
  // it resumes.
  isGameExiting = true;
  const GameMode mode = gameData.Mode();
  std::shared_ptr<LevelData> next = GameplayHelper::GetNextLevel(mode, CurrentLevelID());
  if (next) {
    // Stored for the next room's Start, where true leads to the "new_game" report.
    YandexAnalyticsController::SetNextStageNewLevel(mode, newLevel);
    SettleOutcome();
    LoadSelection(mode, std::move(next));
  } else {
    // No level follows, so the room stays open behind a panel. sceneRequested_ stays false here,
    // which keeps the menu and restart requests working.
    SetInputEnabled(false);
    Save();
    if (EndPanelsFactory* factory = endPanelsFactory.get()) factory->CreateNewLevelsSoonPanel();
    SettleOutcome();
  }
}

void GameController::NextLevel() {
  // Whichever of ad close and fallback comes first removes the other. The sceneRequested_ test in
  // OnNextLevel would not be enough: with no next level it stays false, and a second call would
  // create a second panel.
  CancelInvoke();
  AdsController::OnInterstitialAdClosed.Unsubscribe(this, &GameController::NextLevel);
  OnNextLevel(false);
}

void GameController::OnRestartLevel() {
  // A second press while the first is already leaving or waiting for its ad.
  if (sceneRequested_ || IsInvoking(kRestartLevelInvoke)) return;
  if (GameEndPermissions::RequestAd().AdDisplayed) {
    AdsController::OnInterstitialAdClosed.Subscribe(this, &GameController::RestartLevel);
    Invoke(kRestartLevelInvoke, AD_FALLBACK_DELAY, [this] { RestartLevel(); });
  } else {
    RestartLevel();
  }
}

int GameController::RestartProgress(int remainingEnemies, int totalEnemies) {
  if (totalEnemies <= 0) return 0;  // nothing counted: nothing done
  // With 1 of 8 enemies left the share is 12.5, which rounds to 12 and gives 88; with 1 of 3 left
  // it is 33.3, giving 67.
  const double remainingShare = static_cast<double>(remainingEnemies) / static_cast<double>(totalEnemies) * 100.0;
  const int progress = 100 - static_cast<int>(std::nearbyint(remainingShare));
  // A restarted stage never reports as complete: 0 of 5 left computes 100 and is cut to 99. The
  // lower bound covers more enemies remaining than were counted.
  return std::clamp(progress, 0, 99);
}

void GameController::RestartLevel() {
  // The interstitial's close and the fallback both lead here; only the first one acts.
  if (sceneRequested_) return;
  isGameExiting = true;
  SetInputEnabled(false);
  AdsController::OnInterstitialAdClosed.Unsubscribe(this, &GameController::RestartLevel);
  CancelInvoke(kRestartLevelInvoke);
  const int t = ElapsedSeconds();
  YandexAnalyticsController::IncProperModeTimer(gameData.Mode(), t);
  const int progress = RestartProgress(static_cast<int>(spawnedEnemies.size()), totalEnemies);
  ReportStageFinish("restart", t, progress, 0);
  // Goes to LoadScene directly, not through LoadSelection: the stored selection is left alone, so
  // the room opens on the same level.
  LoadScene(Scenes::GAME_ROOM);
}

void GameController::OnBackToMenu() {
  if (sceneRequested_) return;
  isGameExiting = true;
  SetInputEnabled(false);
  const int t = ElapsedSeconds();
  YandexAnalyticsController::IncProperModeTimer(gameData.Mode(), t);
  ReportStageFinish("close", t, 0, 0);
  ReportLevelFinish("leave");
  // Set before Save so that it survives closing the program; the next Start reads it to report
  // "continue".
  if (PlayerData* data = UserPreferences::CurrentData()) data->isLevelStartWithContinue = true;
  Save();
  LoadScene(Scenes::MAIN_MENU);
}

void GameController::OnSkipLevel() {
  // Only a scene request blocks a skip. ActionsAllowed is not asked, so a level can also be
  // skipped while its lose panel is up.
  if (sceneRequested_) return;
  const GameMode mode = gameData.Mode();
  const LevelIds ids = IdsOf(gameData);
  if (PlayerData* data = UserPreferences::CurrentData())
    data->stagesSkiped = engine::SaturatingAdd(data->stagesSkiped, 1);
  // A skip records 0 where a win records 1. The kills made so far are not added to the mode's
  // buffer.
  if (GameProgress* progress = GameProgress::instance()) progress->SetProgress(mode, ids.absolute, 0);
  AnalyticsController::OnLevelFinished(mode, ids.world, ids.absolute);
  if (PlayerData* data = UserPreferences::CurrentData())
    data->levelsCompleted = engine::SaturatingAdd(data->levelsCompleted, 1);
  Save();
  const int t = ElapsedSeconds();
  YandexAnalyticsController::IncProperModeTimer(mode, t);
  YandexAnalyticsController::IncSkippedCurrLvl(mode, 1);
  ReportStageFinish("skip", t, 100, 1);
  // The ids were copied at the top, so the report after this call still names the skipped level.
  OnNextLevel(false);
  AnalyticsController::OnLevelSkipped(mode, ids.world, ids.absolute);
}

void GameController::OnPreviousLevel() {
  if (sceneRequested_) return;
  IGameModeData* data = ModeData();
  std::shared_ptr<LevelData> previous = data ? data->GetLevel(CurrentLevelID() - 1) : nullptr;
  // Returns before isGameExiting is set, so a request with no previous level leaves the current
  // run playable.
  if (!previous) return;  // the mode's first level has none before it
  isGameExiting = true;
  LoadSelection(gameData.Mode(), std::move(previous));
}

void GameController::OpenLevel(int world, int level) {
  IGameModeData* data = ModeData();
  if (data) {
    for (const LevelData& candidate : data->GetWorldLevels(world)) {
      if (candidate.LevelId() != level) continue;
      isGameExiting = true;
      // The candidate only supplies the absolute id; GetLevel returns the shared record that
      // LoadSelection needs to keep the level alive.
      LoadSelection(gameData.Mode(), data->GetLevel(candidate.AbsoluteLevelId()));
      return;
    }
  }
  // Reached when the mode data is missing or the world has no level with that id; the player is
  // then taken to the menu.
  OnBackToMenu();
}

// ---- kill buffer ----

void GameController::AddKillsToGameMode(GameMode mode, int kills) {
  // Without a player record or a buffer for the mode, the kills are dropped silently. The addition
  // saturates, so a huge total stays at the limit instead of overflowing.
  if (PlayerData* data = UserPreferences::CurrentData())
    if (KilledBufforKeyValuePair* entry = data->KillBuffer(mode)) entry->enemiesKilled = engine::SaturatingAdd(entry->enemiesKilled, kills);
}

int GameController::GetKillsFromGameMode(GameMode mode) {
  PlayerData* data = UserPreferences::CurrentData();
  KilledBufforKeyValuePair* entry = data ? data->KillBuffer(mode) : nullptr;
  // A missing record reads as 0 kills, the same as an emptied buffer.
  return entry ? entry->enemiesKilled : 0;
}

void GameController::ResetKillsInGameMode(GameMode mode) {
  if (PlayerData* data = UserPreferences::CurrentData())
    if (KilledBufforKeyValuePair* entry = data->KillBuffer(mode)) entry->enemiesKilled = 0;
}
