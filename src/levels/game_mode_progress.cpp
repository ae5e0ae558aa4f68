#include "levels/game_mode_progress.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <iterator>

#include "engine/core/log.h"
#include "levels/game_mode_data_manager.h"
#include "save/encrypted_file.h"

std::string GameModeProgress::FileName() const {
  return std::string(RAW_PROGRESS_FILE) + std::to_string(static_cast<int>(gameMode)) + PROGRESS_FILE_EXTENSION;
}

GameModeProgress GameModeProgress::Build(GameMode mode) {
  GameModeProgress p;
  p.gameMode = mode;
  if (EncryptedFile::FileExists(p.FileName())) {
    std::string text = EncryptedFile::ReadFile(p.FileName());  // a damaged file is kept aside and reads empty
    if (!text.empty() && p.LoadJson(text)) return p;
    if (!text.empty()) EncryptedFile::KeepDamaged(EncryptedFile::PathOf(p.FileName()));
  }
  p.CreateDefaults();
  return p;
}

bool GameModeProgress::LoadJson(const std::string& text) {
  auto j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return false;
  levelsCompleted.clear();
  auto list = j.find("LevelsCompleted");
  if (list == j.end()) return true;  // a record without the list starts empty
  if (!list->is_array()) return false;
  for (const auto& e : *list) {
    if (!e.is_object()) return false;
    LevelProgress l;
    l.absoluteLevelId = e.value("absoluteLevelId", 0);
    l.levelScore = e.value("levelScore", 0);
    l.isLocked = e.value("isLocked", false);
    levelsCompleted.push_back(l);
  }
  return true;
}

std::string GameModeProgress::ToJson() const {
  // Written directly: the format is fixed and this runs at every level end.
  std::string out = R"({"LevelsCompleted":[)";
  out.reserve(32 + levelsCompleted.size() * 64);
  for (size_t i = 0; i < levelsCompleted.size(); ++i) {
    const LevelProgress& l = levelsCompleted[i];
    fmt::format_to(std::back_inserter(out), R"({}{{"absoluteLevelId":{},"levelScore":{},"isLocked":{}}})",
                   i == 0 ? "" : ",", l.absoluteLevelId, l.levelScore, l.isLocked ? "true" : "false");
  }
  out += "]}";
  return out;
}

void GameModeProgress::Write() const { EncryptedFile::WriteFile(FileName(), ToJson()); }

void GameModeProgress::CreateDefaults() {
  levelsCompleted.clear();
  LevelProgress& first = GetLevelStatus(1);
  if (gameMode == GameMode::Standard) first.setUnlocked();
  Write();
}

LevelProgress& GameModeProgress::GetLevelStatus(int levelId) {
  for (auto& l : levelsCompleted)
    if (l.absoluteLevelId == levelId) return l;
  levelsCompleted.push_back(LevelProgress::WithLock(levelId, true));
  return levelsCompleted.back();
}

void GameModeProgress::CompleteLvl(int absoluteLevelId, int stars) {
  LevelProgress& level = GetLevelStatus(absoluteLevelId);
  level.levelScore = std::max(level.levelScore, stars);
  GetLevelStatus(absoluteLevelId + 1).isLocked = false;
  Write();
}

const LevelProgress& GameModeProgress::LastUnlockedLevel() const {
  static const LevelProgress kNone = LevelProgress::WithLock(1, true);
  if (levelsCompleted.empty()) return kNone;
  const LevelProgress* best = &levelsCompleted.front();
  for (const auto& l : levelsCompleted)
    if (!l.isLocked && l.absoluteLevelId > best->absoluteLevelId) best = &l;
  return *best;
}

int GameModeProgress::GetStarsInMode() {
  int last = LastUnlockedLevel().absoluteLevelId;
  GameModeDataManager* manager = GameModeDataManager::instance();
  IGameModeData* data = manager ? manager->GetGameModeData(gameMode) : nullptr;
  if (!data) return 0;
  if (auto level = data->GetLevel(last)) return level->worldId - 1;
  const WorldData* lastWorld = data->GetLastWorld();
  return lastWorld ? lastWorld->worldId : 0;
}

bool GameModeProgress::IsUnlocked() { return !GetLevelStatus(1).isLocked; }

void GameModeProgress::Unlock() {
  GetLevelStatus(1).setUnlocked();
  Write();
}

void GameModeProgress::DeleteProgress() {
  EncryptedFile::DeleteFile(FileName());
  CreateDefaults();
}
