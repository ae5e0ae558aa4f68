/*
 * Reads the list of unlock panels from JSON and spawns the one that belongs to a mode. Load drops
 * entries it cannot use and keeps the rest in file order, which matters because SpawnPanel stops
 * at the first match.
 */
#include "levels/mode_unlocked_factory.h"

#include "engine/assets/resources.h"
#include "engine/assets/templates.h"
#include "engine/core/json_read.h"
#include "engine/core/log.h"

engine::GameObject* ModeUnlockedFactory::SpawnPanel(GameMode mode) const {
  // With two entries for one mode the later one is never reached, even if the first one's template
  // fails to build.
  for (const ModeUnlockedPanelEntry& entry : panels)
    if (entry.mode == mode) return engine::Templates::Instantiate(entry.panelPrefab);
  engine::Log::Warning("ModeUnlockedFactory: no panel for the mode {}", GameModeName(mode));
  return nullptr;
}

ModeUnlockedFactory ModeUnlockedFactory::Load(const std::string& path) {
  ModeUnlockedFactory factory;
  auto json = engine::Resources::LoadJson(path);
  if (!json) return factory;
  engine::JsonReader reader(path);
  const nlohmann::json* list = reader.Array(*json, "panels", true);
  if (!list) return factory;
  for (size_t i = 0; i < list->size(); ++i) {
    engine::JsonReader::Scope scope(reader, "panels[" + std::to_string(i) + "]");
    const nlohmann::json& item = (*list)[i];
    if (!reader.IsObject(item)) continue;
    std::string modeName;
    ModeUnlockedPanelEntry entry;
    // Both values are required; a bad mode skips the entry before its panelPrefab is read.
    if (!reader.Read(item, "mode", modeName, true) || !reader.Read(item, "panelPrefab", entry.panelPrefab, true))
      continue;
    if (auto mode = GameModeFromName(modeName)) {
      entry.mode = *mode;
      factory.panels.push_back(entry);
    } else {
      engine::Log::Warning("{}: panels[{}].mode: no mode is called '{}'", path, i, modeName);
    }
  }
  return factory;
}
