#pragma once
// The art of a rigged character: named vector pieces ("Head", "Torso", "UpperArmL", ...), each a
// Sprite drawn in its bone's local space (units, y up, the bone's pivot at the origin). A skin
// is another atlas with the same piece names; dressing a character looks each of its pieces up
// by name.
#include <cstddef>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/render/sprite.h"

namespace engine {

using RigPiece = Sprite;

class RigAtlas {
 public:
  // Far above any authored atlas; a bigger one is refused as damaged.
  static constexpr std::size_t kMaxPieces = 1000;

  const std::string& name() const { return name_; }
  // The first piece with exactly this name, or null.
  const RigPiece* Find(const std::string& pieceName) const;
  const std::vector<std::shared_ptr<const RigPiece>>& pieces() const { return pieces_; }

  // {"pieces": {"Head": <sprite>, "Torso": <sprite>, ...}}, each piece in the sprite format
  // ({"shapes": [...]}, see sprite.h). Null with `error` filled on bad data.
  static std::shared_ptr<const RigAtlas> FromJson(const std::string& name, const nlohmann::json& j, std::string& error);
  // resources/Rigs/<name>.json, parsed once and shared; null (error logged) on failure.
  static std::shared_ptr<const RigAtlas> Load(const std::string& name);

 private:
  std::string name_;
  std::vector<std::shared_ptr<const RigPiece>> pieces_;
};

}  // namespace engine
