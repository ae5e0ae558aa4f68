#include "levels/worlds_visuals.h"

#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/core/log.h"

const WorldVisuals& WorldsVisuals::GetVisuals(int worldId) const {
  static const WorldVisuals kNone;
  if (worldVisuals.empty()) return kNone;
  int n = static_cast<int>(worldVisuals.size());
  int index = ((worldId - 1) % n + n) % n;
  return worldVisuals[static_cast<size_t>(index)];
}

const WorldsVisuals& WorldsVisuals::Load() {
  static const WorldsVisuals loaded = [] {
    WorldsVisuals v;
    auto j = engine::Resources::LoadJson(RESOURCE_PATH);
    if (!j || !j->is_object() || !j->contains("worldVisuals") || !(*j)["worldVisuals"].is_array()) {
      engine::Log::Error("'{}' has no list of world looks", RESOURCE_PATH);
      return v;
    }
    for (const auto& e : (*j)["worldVisuals"]) {
      if (!e.is_object()) continue;
      v.worldVisuals.push_back({e.value("WorldBackground", ""), e.value("GroundSpriteShape", "")});
    }
    return v;
  }();
  return loaded;
}
