#pragma once
// The current selection: a mode and a level. A value record, built only by its constructor.
// The level record is shared: modes that loop create their level records as they are asked for,
// so the selection keeps its own alive.
#include <memory>

#include "core/game_mode.h"
#include "engine/core/trace_value.h"

class LevelData;

class GameData {
 public:
  GameData() = default;  // (Non, null): nothing selected
  GameData(GameMode mode, std::shared_ptr<::LevelData> levelData) : mode_(mode), levelData_(std::move(levelData)) {}

  GameMode Mode() const { return mode_; }
  ::LevelData* LevelData() const { return levelData_.get(); }

  bool operator==(const GameData&) const = default;

 private:
  GameMode mode_ = GameMode::Non;
  std::shared_ptr<::LevelData> levelData_;
};

// In the trace a selection shows as its mode's name.
inline engine::TraceValue ToTraceValue(const GameData& data) { return GameModeName(data.Mode()); }
