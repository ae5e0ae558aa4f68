/*
 * Builds a throwaway game around each test: a temporary data folder, a resources folder mixing
 * test levels with links to the game's own, a trace capture and an engine that runs in process. A
 * test calls Open first, then advances time with Frames or Seconds, triggers deaths or moves the
 * player, and reads the result from scene objects, the settled time or the captured trace.
 * Game-wide state such as the outcome event, the resource cache and the game actions outlives a
 * single fixture, so the destructor detaches from it or clears it.
 */
#include "level_run_fixture.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "app/registrations.h"
#include "core/end_panels_factory.h"
#include "core/game_actions.h"
#include "core/game_controller.h"
#include "core/game_scenes.h"
#include "core/gameplay_helper.h"
#include "core/globals.h"
#include "core/loading_scene_controller.h"
#include "core/scenes.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "levels/level_data.h"
#include "save/user_preferences.h"
#include "stand_ins.h"
#include "ui/tutorial_controller.h"
#include "support/game_fixture.h"

namespace fs = std::filesystem;

namespace testing_support {
// Copying comes before linking, so a name present in both folders keeps the test version. The
// caller owns the returned folder and has to delete it.
std::string MakeLevelsOverlay(const std::string& gameResources) {
  std::string overlay = MakeTempFolder("tarvek-levels-");
  const fs::path tests = fs::path(TARVEK_TEST_DATA_DIR) / "levels";
  // The test levels are copied: the game follows links only into its own shipped resources.
  for (const auto& entry : fs::directory_iterator(tests))
    fs::copy(entry.path(), fs::path(overlay) / entry.path().filename(), fs::copy_options::recursive);
  for (const auto& entry : fs::directory_iterator(gameResources)) {
    fs::path link = fs::path(overlay) / entry.path().filename();
    // symlink_status looks at the link itself, so even a link whose target is gone counts as a
    // taken name.
    if (fs::exists(fs::symlink_status(link))) continue;
    if (entry.is_directory())
      fs::create_directory_symlink(entry.path(), link);
    else
      fs::create_symlink(entry.path(), link);
  }
  return overlay;
}

namespace {
constexpr uint64_t kSettledSlot = 1;

}  // namespace

LevelRunTest::LevelRunTest() : dataDir_(MakeTempFolder("tarvek-run-")) {
  engine::Log::SetConsoleEnabled(false);
  app::RegisterAllComponents();
  RegisterStandIns();
  resourcesDir_ = MakeLevelsOverlay(engine::Resources::RootDir());
  engine::EngineConfig config = TestConfig();
  config.dataDir = dataDir_;
  config.resourcesDir = resourcesDir_;
  // The capture exists before the engine and is released after it, so it spans the engine's whole
  // life.
  trace_ = std::make_unique<engine::Trace::Capture>();
  engine_ = std::make_unique<engine::Engine>(config);
  engine::Resources::ClearCache();
  GameScenes::Register(*engine_);
  GameController::OnOutcomeSettled.Subscribe(engine::CallbackKey::Slot(this, kSettledSlot), [this] {
    // Only the first outcome counts: if it is raised at 4.0 and again at 7.0, settledAt_ stays
    // 4.0.
    if (settledAt_ < 0) settledAt_ = Now();
  });
}

LevelRunTest::~LevelRunTest() {
  // The callback captures this and reads the time through engine_, so it must be gone before the
  // engine is. The key has to match the one used to subscribe.
  GameController::OnOutcomeSettled.Unsubscribe(engine::CallbackKey::Slot(this, kSettledSlot));
  engine_.reset();
  trace_.reset();
  GameActions::ResetAll();
  engine::Resources::ClearCache();
  std::error_code ec;
  // The error_code overload keeps a failed delete from throwing out of the destructor. remove_all
  // deletes links without following them, so the game's resources stay intact.
  fs::remove_all(dataDir_, ec);
  fs::remove_all(resourcesDir_, ec);
  engine::Log::SetConsoleEnabled(true);
}

// Can be called again to change level, since the services start once per fixture. A failed ASSERT
// returns from this method only, not from the calling test.
void LevelRunTest::Open(int absoluteLevel) {
  if (!servicesStarted_) LoadingSceneController::StartServices();
  servicesStarted_ = true;
  ASSERT_NE(GameplayHelper::InitializeGameData(GameMode::Standard, absoluteLevel), nullptr);
  engine_->LoadSceneImmediate(Scenes::GAME_ROOM);
  Frames(1);  // the level spawns at the controller's start; the enemies announce themselves
  ASSERT_NE(Controller(), nullptr);
  // The stand-ins are not the levels the tutorial cards teach: a card opened by the table is taken
  // away, as a player's OK would, so it does not cover the end panels.
  for (TutorialController* card : engine_->FindObjectsOfType<TutorialController>())
    engine_->DestroyImmediate(card->gameObject());
}

void LevelRunTest::Frames(int n) {
  for (int i = 0; i < n; ++i) engine_->Tick(engine_->time().fixedDeltaTime);
}

void LevelRunTest::Seconds(double s) { engine_->RunFor(s); }

GameController* LevelRunTest::Controller() const { return engine_->FindObjectOfType<GameController>(); }

void LevelRunTest::Kill(const std::string& name) {
  engine::GameObject* object = engine_->Find(name);
  ASSERT_NE(object, nullptr) << name;
  if (auto* enemy = object->GetComponent<StandInEnemy>()) enemy->Die();
  if (auto* hostage = object->GetComponent<StandInHostage>()) hostage->Die();
}

void LevelRunTest::MovePlayerTo(float x, float y) {
  engine::GameObject* player = engine_->Find("Player");
  ASSERT_NE(player, nullptr);
  player->transform()->SetPosition({x, y});
}

// Needs a successful Open first, because the controller is dereferenced unchecked.
void LevelRunTest::UsePanelTemplates() {
  EndPanelsFactory* factory = Controller()->endPanelsFactory.get();
  ASSERT_NE(factory, nullptr);
  auto named = [](const char* name) {
    engine::TemplateRef ref;
    ref.tree = std::make_shared<const nlohmann::json>(nlohmann::json{{"name", name}});
    return ref;
  };
  factory->losePanelTarvekDead = named("LosePanelTarvekDead");
  factory->losePanelHostageDead = named("LosePanelHostageDead");
  factory->winPanelPrefab = named("WinPanel");
  factory->newLevelsSoonAsset = named("NewLevelsSoon");
}

bool LevelRunTest::Exists(const std::string& name) const { return engine_->Find(name) != nullptr; }

PlayerData& LevelRunTest::Player() const { return UserPreferences::instance()->playerData; }

int LevelRunTest::SelectedLevel() const {
  const LevelData* level = Globals::instance()->gameData.LevelData();
  // 0 means that no level is selected.
  return level ? level->AbsoluteLevelId() : 0;
}

std::vector<std::string> LevelRunTest::Reports(const std::string& event) const {
  std::vector<std::string> out;
  for (const std::string& line : trace_->lines()) {
    // With exceptions off, a malformed line parses to a discarded value, which is_object then
    // rejects.
    auto j = nlohmann::json::parse(line, nullptr, false);
    if (j.is_object() && j.value("kind", "") == "analytics" && j.value("name", "") == event) out.push_back(line);
  }
  return out;
}

std::string LevelRunTest::Value(const std::string& line, const std::string& key) {
  auto j = nlohmann::json::parse(line, nullptr, false);
  if (!j.is_object() || !j.contains(key)) return {};
  const auto& v = j[key];
  // Strings come back without quotes, other values as JSON text: "win" gives win, 3 gives 3. A
  // missing key gives an empty string, just as an empty value does.
  return v.is_string() ? v.get<std::string>() : v.dump();
}

}  // namespace testing_support
