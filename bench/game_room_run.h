#pragma once
// A level (Standard unless told) open in the game room for a benchmark, on a data folder of its own that goes
// with it; the level has settled (enemies landed, sounds started) when the constructor returns.
#include <filesystem>
#include <memory>
#include <string>

#include "app/registrations.h"
#include "core/game_scenes.h"
#include "core/gameplay_helper.h"
#include "core/loading_scene_controller.h"
#include "core/scenes.h"
#include "engine/core/log.h"
#include "engine/object/engine.h"

struct GameRoomRun {
  // withServices: the run's services come up first, as the start-up brings them (texts, ads).
  GameRoomRun(int level, const std::string& folderName, bool withServices = false,
              GameMode mode = GameMode::Standard) {
    engine::Log::SetConsoleEnabled(false);
    folder = (std::filesystem::temp_directory_path() / folderName).string();
    std::filesystem::remove_all(folder);
    engine::EngineConfig c;
    c.seed = 1;
    c.dataDir = folder;
    eng = std::make_unique<engine::Engine>(c);
    app::RegisterAllComponents();
    GameScenes::Register(*eng);
    if (withServices) LoadingSceneController::StartServices();
    GameplayHelper::InitializeGameData(mode, level);
    eng->LoadSceneImmediate(Scenes::GAME_ROOM);
    for (int i = 0; i < 25; ++i) eng->Tick(0.02);
  }
  ~GameRoomRun() {
    eng.reset();
    std::filesystem::remove_all(folder);
  }
  GameRoomRun(const GameRoomRun&) = delete;
  GameRoomRun& operator=(const GameRoomRun&) = delete;

  std::string folder;
  std::unique_ptr<engine::Engine> eng;
};
