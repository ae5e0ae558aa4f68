#include "engine/render/rig_atlas.h"

#include <map>

#include "engine/assets/parsed_resource.h"
#include "engine/assets/resources.h"
#include "engine/core/json_read.h"
#include "engine/core/log.h"

namespace engine {

const RigPiece* RigAtlas::Find(const std::string& pieceName) const {
  for (const auto& p : pieces_)
    if (p->name == pieceName) return p.get();
  return nullptr;
}

std::shared_ptr<const RigAtlas> RigAtlas::FromJson(const std::string& name, const nlohmann::json& j,
                                                   std::string& error) {
  // Atlases loaded by name live under the rigs folder; skins name theirs by full resource path.
  JsonReader reader(name.rfind("Rigs/", 0) == 0 ? name : "Rigs/" + name, LogLevel::Error);
  const nlohmann::json* pieces = j.is_object() ? reader.Object(j, "pieces") : nullptr;
  if (!pieces || pieces->size() > kMaxPieces) {
    error = reader.Where("pieces") + fmt::format(": an atlas needs a 'pieces' object of at most {} pieces", kMaxPieces);
    return nullptr;
  }
  auto atlas = std::make_shared<RigAtlas>();
  atlas->name_ = name;
  // A bad piece is reported and left out: its bone keeps the piece it had.
  JsonReader::Scope scope(reader, "pieces");
  for (const auto& [pieceName, pj] : pieces->items()) {
    std::string why;
    if (auto piece = Sprite::FromJson(pieceName, pj, why)) {
      atlas->pieces_.push_back(std::move(piece));
    } else {
      reader.Error(pieceName, why);
    }
  }
  return atlas;
}

std::shared_ptr<const RigAtlas> RigAtlas::Load(const std::string& name) {
  return LoadParsed<RigAtlas>("Rigs/", name, "Rig atlas");
}

}  // namespace engine
