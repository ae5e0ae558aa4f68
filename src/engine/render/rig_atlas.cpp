#include "engine/render/rig_atlas.h"
#include "engine/assets/parsed_resource.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/core/log.h"

namespace engine {

const RigPiece* RigAtlas::Find(const std::string& pieceName) const {
  for (const auto& p : pieces_)
    if (p->name == pieceName) return p.get();
  return nullptr;
}

std::shared_ptr<const RigAtlas> RigAtlas::FromJson(const std::string& name, const nlohmann::json& j,
                                                   std::string& error) {
  if (!j.is_object() || !j.contains("pieces") || !j["pieces"].is_object()) {
    error = "an atlas needs a 'pieces' object";
    return nullptr;
  }
  auto atlas = std::make_shared<RigAtlas>();
  atlas->name_ = name;
  for (const auto& [pieceName, pj] : j["pieces"].items()) {
    std::string why;
    auto piece = Sprite::FromJson(pieceName, pj, why);
    if (!piece) {
      error = "piece '" + pieceName + "': " + why;
      return nullptr;
    }
    atlas->pieces_.push_back(std::move(piece));
  }
  return atlas;
}

std::shared_ptr<const RigAtlas> RigAtlas::Load(const std::string& name) {
  return LoadParsed<RigAtlas>("Rigs/", name, "Rig atlas");
}

}  // namespace engine
