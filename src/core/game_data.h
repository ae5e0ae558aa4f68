#pragma once
// The current selection: a mode and a level. A value record, built only by its constructor.
#include "core/game_mode.h"
#include "engine/core/trace_value.h"

class LevelData;

class GameData {
 public:
  GameData() = default;  // (Non, null): nothing selected
  GameData(GameMode mode, ::LevelData* levelData) : mode_(mode), levelData_(levelData) {}

  GameMode Mode() const { return mode_; }
  ::LevelData* LevelData() const { return levelData_; }

  bool operator==(const GameData&) const = default;

 private:
  GameMode mode_ = GameMode::Non;
  ::LevelData* levelData_ = nullptr;
};

// In the trace a selection shows as its mode's name.
inline engine::TraceValue ToTraceValue(const GameData& data) { return GameModeName(data.Mode()); }
