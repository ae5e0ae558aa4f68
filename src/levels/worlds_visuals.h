#pragma once
// The look of each world: its backdrop and the profile its ground outlines are drawn with.
// Worlds past the end of the list repeat the looks cyclically.
#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

struct WorldVisuals {
  std::string WorldBackground;    // backdrop sprite, loaded asynchronously
  std::string GroundSpriteShape;  // sprite-shape profile of the ground
};

class WorldsVisuals {
 public:
  static constexpr const char* RESOURCE_PATH = "WorldsVisuals";
  static constexpr std::size_t kMaxWorlds = 1000;

  std::vector<WorldVisuals> worldVisuals;

  // The entry at (worldId - 1) modulo the list length; an empty look when the list is empty.
  const WorldVisuals& GetVisuals(int worldId) const;

  // The authored list under "WorldsVisuals" (read once, shared).
  static const WorldsVisuals& Load();
  // {"worldVisuals": [{"WorldBackground", "GroundSpriteShape"}, ...]}; bad values are reported
  // and left empty.
  static WorldsVisuals FromJson(const nlohmann::json& j);
};
