/*
 * Parses the list of world looks and picks one for a world id. Load parses it on first use and
 * hands out the same object afterwards, so a changed resource is not picked up while the program
 * runs.
 */
#include "levels/worlds_visuals.h"

#include "engine/assets/resources.h"
#include "engine/core/json_read.h"

const WorldVisuals& WorldsVisuals::GetVisuals(int worldId) const {
  static const WorldVisuals kNone;
  if (worldVisuals.empty()) return kNone;
  int n = static_cast<int>(worldVisuals.size());
  // The second modulo keeps ids below 1 in range, since % can be negative in C++. With 3 looks,
  // world 4 gives index 0, and world 0 gives -1, then 2.
  int index = ((worldId - 1) % n + n) % n;
  return worldVisuals[static_cast<size_t>(index)];
}

WorldsVisuals WorldsVisuals::FromJson(const nlohmann::json& j) {
  WorldsVisuals v;
  engine::JsonReader reader(RESOURCE_PATH, engine::LogLevel::Error);
  const nlohmann::json* list = reader.IsObject(j) ? reader.Array(j, "worldVisuals", true, kMaxWorlds) : nullptr;
  if (!list) return v;
  for (size_t i = 0; i < list->size(); ++i) {
    engine::JsonReader::Scope scope(reader, fmt::format("worldVisuals[{}]", i));
    const auto& e = (*list)[i];
    WorldVisuals look;
    // A bad entry keeps its place (empty looks) so later worlds keep theirs.
    if (reader.IsObject(e)) {
      reader.Read(e, "WorldBackground", look.WorldBackground);
      reader.Read(e, "GroundSpriteShape", look.GroundSpriteShape);
    }
    v.worldVisuals.push_back(std::move(look));
  }
  return v;
}

const WorldsVisuals& WorldsVisuals::Load() {
  static const WorldsVisuals loaded = [] {
    auto j = engine::Resources::LoadJson(RESOURCE_PATH);
    // Without a readable resource the list stays empty and GetVisuals answers with an empty look.
    return j ? FromJson(*j) : WorldsVisuals{};
  }();
  return loaded;
}
