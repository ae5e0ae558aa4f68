// Saving and loading a full player record (30 owned skins) and a 300-level progress list: both
// happen on the main thread at level ends, so each must stay well under a millisecond.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/log.h"
#include "engine/object/engine.h"
#include "levels/game_mode_progress.h"
#include "save/user_preferences.h"

namespace {

struct Fixture {
  // Runs before the timed loop, so building the records costs the measurements nothing. The data
  // folder is set in the config before the engine is made, and the preferences are fetched only
  // once that engine exists.
  Fixture() {
    engine::Log::SetConsoleEnabled(false);
    folder = (std::filesystem::temp_directory_path() / "tarvek-save-bench").string();
    std::filesystem::create_directories(folder);
    engine::EngineConfig c;
    c.dataDir = folder;
    c.seed = 1;
    eng = std::make_unique<engine::Engine>(c);
    prefs = UserPreferences::instance();
    for (int i = 0; i < 30; ++i) prefs->playerData.unlockedSkinsIds.push_back("skin_" + std::to_string(i));
    progress = GameModeProgress::Build(GameMode::Standard);
    // Odd levels get score 1 and even ones 0, so level 300 starts at 0 until a benchmark completes
    // it.
    for (int id = 1; id <= 300; ++id) progress.GetLevelStatus(id).levelScore = id % 2;
  }
  ~Fixture() {
    // Members would otherwise be destroyed after this body, leaving the engine alive while its
    // data folder is deleted.
    eng.reset();
    std::filesystem::remove_all(folder);
  }
  std::string folder;
  std::unique_ptr<engine::Engine> eng;
  // Borrowed from the singleton; the fixture never deletes it.
  UserPreferences* prefs = nullptr;
  GameModeProgress progress;
};

void BM_SavePlayerData(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) benchmark::DoNotOptimize(f.prefs->Save());
}
BENCHMARK(BM_SavePlayerData)->Unit(benchmark::kMicrosecond);

void BM_LoadPlayerData(benchmark::State& state) {
  Fixture f;
  // Puts the record with its 30 skins on disk first, so that each Load has it to read.
  f.prefs->Save();
  for (auto _ : state) {
    f.prefs->Load();
    benchmark::DoNotOptimize(f.prefs->playerData.money);
  }
}
BENCHMARK(BM_LoadPlayerData)->Unit(benchmark::kMicrosecond);

void BM_SaveProgress300(benchmark::State& state) {
  Fixture f;
  // Only the first pass changes level 300, from 0 to 1; later passes repeat the same result.
  for (auto _ : state) f.progress.CompleteLvl(300, 1);
}
BENCHMARK(BM_SaveProgress300)->Unit(benchmark::kMicrosecond);

void BM_LoadProgress300(benchmark::State& state) {
  Fixture f;
  // Build is given just the mode, not this fixture's list, so the 300 levels have to be stored
  // before the loop starts.
  f.progress.CompleteLvl(300, 1);
  for (auto _ : state) benchmark::DoNotOptimize(GameModeProgress::Build(GameMode::Standard).levels().size());
}
BENCHMARK(BM_LoadProgress300)->Unit(benchmark::kMicrosecond);

}  // namespace
