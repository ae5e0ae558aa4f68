#pragma once
// Which panel announces that a mode has just been unlocked: the authored list under
// "ModeUnlockedFactory" of (mode, panel template) entries.
//
//   ModeUnlockedFactory::Load("ModeUnlockedFactory").SpawnPanel(GameMode::Bombs);
#include <string>
#include <vector>

#include "core/game_mode.h"

namespace engine {
class GameObject;
}

struct ModeUnlockedPanelEntry {
  GameMode mode = GameMode::Non;
  std::string panelPrefab;  // template path
};

class ModeUnlockedFactory {
 public:
  static constexpr const char* RESOURCE_PATH = "ModeUnlockedFactory";

  std::vector<ModeUnlockedPanelEntry> panels;

  // The panel of the first entry for that mode, instantiated at the root of the scene; null
  // when the list has none for it (logged) or its template could not be built.
  engine::GameObject* SpawnPanel(GameMode mode) const;

  // The list at that resource path; empty (logged) when it is missing or bad.
  static ModeUnlockedFactory Load(const std::string& path);
};
