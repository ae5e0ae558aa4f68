/*
 * Runs the whole game on the local ad network for tests, feeding it scripted input and counting
 * lines in the analytics files it writes. Launch begins a run, Play and Tap schedule input
 * relative to the current game time, and the test then advances the clock for it to happen. The
 * input system holds only a raw pointer to the script player, so the player is detached before it
 * or the engine goes away.
 */
#include "ads_run_fixture.h"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "ads/ads_controller.h"
#include "app/input_script.h"
#include "app/registrations.h"
#include "core/game_scenes.h"
#include "engine/platform/local_ad_network.h"

namespace testing_support {

AdsRunTest::AdsRunTest() {
  app::RegisterAllComponents();
  AdsController::useAdNetwork = true;
  SetEnv("LANG", "en_US.UTF-8");
}

AdsRunTest::~AdsRunTest() {
  DropScript();
  // The engine ends before the flag and environment are restored, so the running game never sees
  // them change.
  engine_.reset();
  AdsController::useAdNetwork = false;
  for (const auto& [name, value] : savedEnv_) {
    if (value)
      setenv(name.c_str(), value->c_str(), 1);
    else
      unsetenv(name.c_str());
  }
}

void AdsRunTest::SetEnv(const std::string& name, const std::string& value) {
  // Only the first call saves the old value; a test that sets LANG in a loop would otherwise
  // restore its own setting. An unset variable is kept as nullopt and unset again at the end.
  if (!savedEnv_.count(name)) {
    const char* old = std::getenv(name.c_str());
    savedEnv_[name] = old ? std::optional<std::string>(old) : std::nullopt;
  }
  setenv(name.c_str(), value.c_str(), 1);
}

void AdsRunTest::DropScript() {
  if (script_ && engine_) engine_->GetSystem<engine::InputSystem>().RemoveSource(script_.get());
  script_.reset();
}

void AdsRunTest::Launch() {
  DropScript();
  Restart();
  GameScenes::Register(*engine_);
  engine_->LoadSceneImmediate(GameScenes::STARTUP);
}

void AdsRunTest::Play(const std::string& json) {
  nlohmann::json entries = nlohmann::json::parse(json);
  // An entry at 0.2 played at game time 2.0 becomes 2.2.
  for (auto& entry : entries) entry["t"] = entry["t"].get<double>() + Now();
  app::InputScript parsed = app::ParseInputScript(entries.dump(), "test script");
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  // A new script replaces the current one along with its unplayed entries, so overlapping input
  // belongs in one call.
  DropScript();
  script_ = std::make_unique<app::ScriptPlayer>(std::move(parsed.entries));
  engine_->GetSystem<engine::InputSystem>().AddSource(script_.get());
}

void AdsRunTest::Tap(float x, float y, double at) {
  nlohmann::json entries = nlohmann::json::array();
  entries.push_back({{"t", at}, {"press", {x, y}}, {"screen", true}});
  entries.push_back({{"t", at + 0.04}, {"release", {x, y}}, {"screen", true}});
  Play(entries.dump());
}

engine::LocalAdNetwork& AdsRunTest::Network() const { return engine_->GetSystem<engine::LocalAdNetwork>(); }

int AdsRunTest::CountEvents(const std::string& service, const std::string& event, const std::string& contains) const {
  std::ifstream in(DataFile("analytics_" + service + ".jsonl"));
  std::string needle = "\"event\":\"";
  // The closing quote makes the name match whole, not as a prefix.
  needle.append(event).push_back('"');
  int count = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.find(needle) == std::string::npos) continue;
    if (contains.empty() || line.find(contains) != std::string::npos) ++count;
  }
  return count;
}

}  // namespace testing_support
