/*
 * Loads, changes and saves one mode's list of level records. Build reads the encrypted file and
 * either accepts it, salvages what it can or starts from defaults; later changes go through
 * GetLevelStatus and end in Write, which saves the whole list. The writesStopped_ flag links the
 * two halves: once Build sets it, progress lives in memory only and the file on disk stays as it
 * was.
 */
#include "levels/game_mode_progress.h"

#include <fmt/format.h>

#include <iterator>

#include "engine/core/json_read.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "levels/game_mode_data_manager.h"
#include "save/encrypted_file.h"
#include "save/save_settings.h"

// The mode's numeric value is part of the name, so value 2 gives "pgrs_2.bin". Renumbering
// GameMode would detach existing saves from their modes.
std::string GameModeProgress::FileName() const {
  return std::string(RAW_PROGRESS_FILE) + std::to_string(static_cast<int>(gameMode)) + PROGRESS_FILE_EXTENSION;
}

GameModeProgress GameModeProgress::Build(GameMode mode) {
  GameModeProgress p;
  p.gameMode = mode;
  const std::string path = EncryptedFile::PathOf(p.FileName());
  auto file = EncryptedFile::ReadEncrypted(path, SaveSettings::EncryptedFilePassword());
  LoadOutcome outcome = LoadOutcome::NotARecord;
  switch (file.status) {
    case EncryptedFile::ReadResult::Missing: break;
    case EncryptedFile::ReadResult::Unreadable: p.writesStopped_ = true; break;
    case EncryptedFile::ReadResult::Damaged:
      // If the damaged file could not be set aside, writing stops, because the next save would
      // destroy the only copy.
      p.writesStopped_ = !EncryptedFile::KeepDamaged(path, "could not be decrypted; the progress starts afresh");
      break;
    case EncryptedFile::ReadResult::Read:
      outcome = p.LoadJson(file.text);
      // A whole record returns without being written back, even when its list is empty.
      if (outcome == LoadOutcome::Whole) return p;
      p.writesStopped_ = !EncryptedFile::KeepDamaged(
          path, outcome == LoadOutcome::Partial ? "had entries that could not be read; the others are kept"
                                                : "holds no progress record; the progress starts afresh");
      break;
  }
  // Written back whole, so the next start reads it cleanly; with nothing left, the mode starts as
  // a new player's would.
  if (outcome == LoadOutcome::Partial && !p.levelsCompleted.empty()) {
    p.Write();
  } else {
    // Reached for a missing, unreadable or damaged file, and for one that yielded no entries. If
    // writes are stopped, this only fills the list in memory.
    p.CreateDefaults();
  }
  return p;
}

GameModeProgress::LoadOutcome GameModeProgress::LoadJson(const std::string& text) {
  std::string error;
  auto j = engine::ParseJson(text, error);
  if (!j || !j->is_object()) {
    engine::Log::Warning("{}: {}", FileName(), j ? "expected an object" : error);
    return LoadOutcome::NotARecord;
  }
  levelsCompleted.clear();
  engine::JsonReader reader(FileName());
  // Tested before reading the list, so that an absent list counts as whole while one of the wrong
  // type makes the file no record.
  if (!j->contains("LevelsCompleted")) return LoadOutcome::Whole;  // a record without the list starts empty
  const nlohmann::json* list = reader.Array(*j, "LevelsCompleted");
  if (!list) return LoadOutcome::NotARecord;
  for (std::size_t i = 0; i < list->size(); ++i) {
    engine::JsonReader::Scope scope(reader, fmt::format("LevelsCompleted[{}]", i));
    const nlohmann::json& e = (*list)[i];
    if (!reader.IsObject(e)) continue;
    LevelProgress l;
    // An entry is known by its level: one without a readable id is dropped.
    if (e.contains("absoluteLevelId") && !reader.Read(e, "absoluteLevelId", l.absoluteLevelId)) continue;
    // A bad score or lock value does not drop the entry; it only keeps the result from being
    // Whole.
    reader.Read(e, "levelScore", l.levelScore);
    reader.Read(e, "isLocked", l.isLocked);
    levelsCompleted.push_back(l);
  }
  return reader.clean() ? LoadOutcome::Whole : LoadOutcome::Partial;
}

std::string GameModeProgress::ToJson() const {
  // Written directly: the format is fixed and this runs at every level end.
  std::string out = R"({"LevelsCompleted":[)";
  // A guess to avoid regrowth: an entry with one-digit numbers takes about 54 characters. Longer
  // ones still fit, as the string grows.
  out.reserve(32 + levelsCompleted.size() * 64);
  for (size_t i = 0; i < levelsCompleted.size(); ++i) {
    const LevelProgress& l = levelsCompleted[i];
    fmt::format_to(std::back_inserter(out), R"({}{{"absoluteLevelId":{},"levelScore":{},"isLocked":{}}})",
                   i == 0 ? "" : ",", l.absoluteLevelId, l.levelScore, l.isLocked ? "true" : "false");
  }
  out += "]}";
  return out;
}

void GameModeProgress::Write() const {
  if (!writesStopped_) EncryptedFile::WriteFile(FileName(), ToJson());
}

// Level 1 is created locked and opened only in Standard; other modes wait for Unlock.
void GameModeProgress::CreateDefaults() {
  levelsCompleted.clear();
  LevelProgress& first = GetLevelStatus(1);
  if (gameMode == GameMode::Standard) first.setUnlocked();
  Write();
}

// Asking for an unknown level adds it, locked. That may move the vector, so a reference from an
// earlier call must not be used after a later one.
LevelProgress& GameModeProgress::GetLevelStatus(int levelId) {
  for (auto& l : levelsCompleted)
    if (l.absoluteLevelId == levelId) return l;
  levelsCompleted.push_back(LevelProgress::WithLock(levelId, true));
  return levelsCompleted.back();
}

void GameModeProgress::CompleteLvl(int absoluteLevelId, int stars) {
  LevelProgress& level = GetLevelStatus(absoluteLevelId);
  // Keeps the best result: 3 stars followed by a replay with 1 stays 3. This must come before the
  // next GetLevelStatus call, which can invalidate the reference.
  level.levelScore = std::max(level.levelScore, stars);
  GetLevelStatus(engine::SaturatingAdd(absoluteLevelId, 1)).isLocked = false;
  Write();
}

// Starts from the first entry even if it is locked, so a fresh locked mode answers with level 1.
const LevelProgress& GameModeProgress::LastUnlockedLevel() const {
  static const LevelProgress kNone = LevelProgress::WithLock(1, true);
  if (levelsCompleted.empty()) return kNone;
  const LevelProgress* best = &levelsCompleted.front();
  for (const auto& l : levelsCompleted)
    if (!l.isLocked && l.absoluteLevelId > best->absoluteLevelId) best = &l;
  return *best;
}

// Counts finished worlds, not level scores: if the furthest open level is in world 3, the result
// is 2. After the final level of a finite mode the next id has no record, so the last world's id
// is returned and that world counts too.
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

// CreateDefaults writes a new file straight away unless writes are stopped, in which case just the
// memory copy is reset.
void GameModeProgress::DeleteProgress() {
  if (!writesStopped_) EncryptedFile::DeleteFile(FileName());
  CreateDefaults();
}
