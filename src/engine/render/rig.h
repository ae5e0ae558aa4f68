#pragma once
// A character rig: a skeleton of named bones built as child objects of the rig's object, each
// bone drawing one atlas piece. Physics can turn the same bone objects into a ragdoll by adding
// bodies and hinges to them, and an Animator on the rig's object poses them by path
// ("Hips/Torso/Head").
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/render/rig_atlas.h"

namespace engine {

class GameObject;
class RigPieceRenderer;

struct RigBoneDesc {
  std::string name;
  std::string parent;  // empty: directly under the rig's object
  Vec2 position{};     // rest pose, local to the parent
  float rotation = 0.0f;
  Vec2 scale{1.0f, 1.0f};
  int order = 0;      // draw order among the rig's pieces
  std::string piece;  // empty: the bone draws nothing
};

struct RigDescription {
  std::string name;
  std::string atlas;  // the atlas dressed by default
  std::vector<RigBoneDesc> bones;

  // {"atlas": name, "bones": [{"name", "parent", "position", "rotation", "scale", "order", "piece"}]}.
  // Bone names are unique and every parent is another bone. Null with `error` on bad data.
  static std::shared_ptr<const RigDescription> FromJson(const std::string& name, const nlohmann::json& j,
                                                        std::string& error);
  // resources/Rigs/<name>.json, parsed once and shared; null (error logged) on failure.
  static std::shared_ptr<const RigDescription> Load(const std::string& name);
};

class Rig : public Component {
 public:
  // Authored: the description to build at Awake, and the atlas to dress in (empty: the
  // description's own).
  std::string description;
  std::string atlas;
  // Draw order of the whole character; each bone's own order is added to it.
  int sortingOrder = 0;
  std::string sortingLayer = "Characters";

  // Builds the bones under this object (replacing an earlier build). False when nothing could
  // be built; bones whose parent is missing are reported and left out with their children.
  bool Build(const RigDescription& desc, std::shared_ptr<const RigAtlas> dressAtlas);
  bool Build(const std::string& descriptionName, const std::string& atlasName = "");

  // A bone by name, or null.
  Transform* Bone(const std::string& name) const;
  GameObject* BoneObject(const std::string& name) const;
  RigPieceRenderer* PieceRenderer(const std::string& boneName) const;
  int boneCount() const { return static_cast<int>(bones_.size()); }
  const std::string& BoneName(int index) const { return boneNames_[static_cast<size_t>(index)]; }

  // Dresses every bone from an atlas, piece by piece by name (missing pieces stay as they are).
  void Dress(const std::shared_ptr<const RigAtlas>& dressAtlas);
  // Dresses from an atlas loaded by name (templates, the console). False when it cannot load.
  bool DressWith(const std::string& atlasName);
  // Swaps one bone's piece for a named piece of an atlas (a single-piece skin change).
  bool SetPiece(const std::string& boneName, const std::shared_ptr<const RigAtlas>& from, const std::string& piece);
  // Tints every piece (hit flashes, burned looks).
  void SetTint(Color tint);

  void Awake() override;

 private:
  std::vector<Ref<GameObject>> bones_;
  std::vector<std::string> boneNames_;
};

}  // namespace engine
