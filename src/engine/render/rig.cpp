/*
 * Reads a skeleton description from JSON and builds it as a tree of child objects, giving each
 * bone that names a piece its own renderer. Parsing drops unusable bones but keeps those with a
 * bad parent; Build then creates whatever can be connected to the rig's object. The built bones
 * and their names sit in two parallel lists, which the lookup, dressing and tinting methods
 * search. Those methods therefore have an effect only after a build.
 */
#include "engine/render/rig.h"

#include <algorithm>
#include <map>

#include "engine/assets/parsed_resource.h"
#include "engine/assets/resources.h"
#include "engine/core/json_read.h"
#include "engine/core/log.h"
#include "engine/object/engine.h"
#include "engine/object/game_object.h"
#include "engine/render/rig_piece_renderer.h"

namespace engine {

namespace {

// Far above any authored character (the humanoid has 16 bones, 6 deep).
constexpr std::size_t kMaxBones = 256;
constexpr int kMaxBoneDepth = 32;
constexpr int kMaxDrawOrder = 32767;

// The pointer leads into the vector, so it must not be kept across a change to that vector.
const RigBoneDesc* FindBone(const std::vector<RigBoneDesc>& bones, const std::string& name) {
  auto it = std::find_if(bones.begin(), bones.end(), [&](const RigBoneDesc& b) { return b.name == name; });
  return it == bones.end() ? nullptr : &*it;
}

// How many bones deep `bone` hangs, counting itself; 0 for a parent cycle, which building the
// rig reports and leaves out.
int Depth(const std::vector<RigBoneDesc>& bones, const RigBoneDesc& bone) {
  // Each parent link adds one, so a root has depth 1 and its child 2. A valid chain cannot exceed
  // the bone count, plus one for a missing parent name. Two bones that are each other's parent
  // count 2, 3, then 4, which passes the limit of 3 and gives 0.
  int depth = 1;
  for (const RigBoneDesc* at = &bone; at && !at->parent.empty(); at = FindBone(bones, at->parent))
    if (++depth > static_cast<int>(bones.size()) + 1) return 0;
  return depth;
}

// One bone; false (reported) when it cannot take part in the rig.
bool ReadBone(JsonReader& reader, const nlohmann::json& bj, const std::vector<RigBoneDesc>& earlier, RigBoneDesc& b) {
  if (!reader.IsObject(bj) || !reader.Read(bj, "name", b.name, true)) return false;
  // Animators address bones by paths joined with '/', so a slash inside a name would make a path
  // ambiguous.
  if (b.name.empty() || b.name.find('/') != std::string::npos) {
    reader.Error("name", "every bone needs a name without '/'");
    return false;
  }
  // Names are the only key for parents and lookups, so a second bone of the same name could never
  // be reached. Only bones already kept are compared.
  for (const auto& other : earlier) {
    if (other.name == b.name) {
      reader.Error("name", "bone '" + b.name + "' is declared twice");
      return false;
    }
  }
  reader.Read(bj, "parent", b.parent);
  reader.Read(bj, "position", b.position);
  reader.Read(bj, "scale", b.scale);
  reader.Read(bj, "rotation", b.rotation);
  // The limit applies to the bone's own order, before Build adds the rig's sorting order.
  reader.Read(bj, "order", b.order, -kMaxDrawOrder, kMaxDrawOrder);
  reader.Read(bj, "piece", b.piece);
  return true;
}

}  // namespace

std::shared_ptr<const RigDescription> RigDescription::FromJson(const std::string& name, const nlohmann::json& j,
                                                               std::string& error) {
  JsonReader reader("Rigs/" + name, LogLevel::Error);
  const nlohmann::json* bones = j.is_object() ? reader.Array(j, "bones", false, kMaxBones) : nullptr;
  if (!bones) {
    error = reader.Where("bones") + fmt::format(": a rig needs a list of at most {} bones", kMaxBones);
    return nullptr;
  }
  auto desc = std::make_shared<RigDescription>();
  desc->name = name;
  reader.Read(j, "atlas", desc->atlas);
  std::vector<std::string> places;  // where each kept bone was authored, for messages
  for (size_t i = 0; i < bones->size(); ++i) {
    JsonReader::Scope scope(reader, fmt::format("bones[{}]", i));
    RigBoneDesc b;
    // A refused bone is skipped, not fatal, so indices in the description can differ from those in
    // the file; places keeps the authored ones.
    if (!ReadBone(reader, (*bones)[i], desc->bones, b)) continue;
    desc->bones.push_back(std::move(b));
    places.push_back(fmt::format("bones[{}]", i));
  }
  // A bone whose parent is missing stays in the description: building the rig leaves it out
  // with its children and says so.
  for (size_t i = 0; i < desc->bones.size(); ++i) {
    const RigBoneDesc& b = desc->bones[i];
    JsonReader::Scope scope(reader, places[i]);
    if (!b.parent.empty() && (b.parent == b.name || !FindBone(desc->bones, b.parent)))
      reader.Error("parent", "parent '" + b.parent + "' is not a bone of the rig");
    // A cycle has depth 0 and so passes this check; Build is where it gets reported.
    if (Depth(desc->bones, b) > kMaxBoneDepth) {
      error = reader.Where("parent") + fmt::format(": bone '{}' hangs more than {} bones deep", b.name, kMaxBoneDepth);
      return nullptr;
    }
  }
  return desc;
}

std::shared_ptr<const RigDescription> RigDescription::Load(const std::string& name) {
  return LoadParsed<RigDescription>("Rigs/", name, "Rig");
}

void Rig::Awake() {
  // A rig already built from code before Awake keeps its bones.
  if (!description.empty() && bones_.empty()) Build(description, atlas);
}

bool Rig::Build(const std::string& descriptionName, const std::string& atlasName) {
  auto desc = RigDescription::Load(descriptionName);
  // Returning before anything is changed leaves the previous character standing when the
  // description cannot load.
  if (!desc) return false;
  std::string dressName = atlasName.empty() ? desc->atlas : atlasName;
  // An atlas that fails to load does not stop the build. The bones are made with their piece names
  // but show nothing, and a later Dress can fill them in.
  std::shared_ptr<const RigAtlas> dress = dressName.empty() ? nullptr : RigAtlas::Load(dressName);
  description = descriptionName;
  atlas = dressName;
  return Build(*desc, std::move(dress));
}

bool Rig::Build(const RigDescription& desc, std::shared_ptr<const RigAtlas> dressAtlas) {
  for (auto& bone : bones_) {
    GameObject* o = bone.get();
    // Only the top bones: their children go with them. Hidden and taken out of the hierarchy
    // now (so lookups find the new bones), destroyed at the end of the frame.
    if (o && o->transform()->parent() == transform()) {
      o->SetActive(false);
      o->transform()->SetParent(nullptr);
      Destroy(o);
    }
  }
  // Both lists are emptied together since they share indices, and before building, so that Bone
  // finds only new bones as parents.
  bones_.clear();
  boneNames_.clear();

  // Parents first, whatever order the file lists them in; a cycle leaves its bones out.
  std::vector<bool> built(desc.bones.size(), false);
  bool progress = true;
  // Each pass builds the bones whose parent now exists, until a pass adds none. Listed as Head,
  // Torso, Hips, with Hips on top, the first pass builds Hips, the second Torso, the third Head,
  // and the fourth ends the loop.
  while (progress) {
    progress = false;
    for (size_t i = 0; i < desc.bones.size(); ++i) {
      if (built[i]) continue;
      const RigBoneDesc& b = desc.bones[i];
      Transform* parent = b.parent.empty() ? transform() : Bone(b.parent);
      if (!parent) continue;
      GameObject* o = GameObject::Create(b.name, parent);
      // Camera culling masks test each object's own layer, so the bones take the rig's to be shown
      // or hidden with it.
      o->SetLayer(gameObject()->layer());
      Transform* t = o->transform();
      t->SetLocalPosition(b.position);
      t->SetLocalRotation(b.rotation);
      t->SetLocalScale(b.scale);
      if (!b.piece.empty()) {
        auto* r = o->AddComponent<RigPieceRenderer>();
        r->SetSortingLayer(sortingLayer);
        // A rig at order 100 draws a bone of order -3 at 97, so rigs need orders spaced wider than
        // their bones' range to avoid interleaving.
        r->sortingOrder = sortingOrder + b.order;
        r->SetPiece(dressAtlas, b.piece);
      }
      bones_.emplace_back(o);
      boneNames_.push_back(b.name);
      built[i] = true;
      progress = true;
    }
  }
  for (size_t i = 0; i < desc.bones.size(); ++i)
    if (!built[i])
      Log::Error("Rig '{}' on '{}': bone '{}' has no parent to hang from", desc.name, gameObject()->name(),
                 desc.bones[i].name);
  // A partly built rig still counts as success; the missing bones are only logged.
  return !bones_.empty();
}

GameObject* Rig::BoneObject(const std::string& name) const {
  for (size_t i = 0; i < bones_.size(); ++i)
    if (boneNames_[i] == name) return bones_[i].get();
  // Null means the name is unknown; the loop above can also give null for a listed bone whose
  // object is gone.
  return nullptr;
}

Transform* Rig::Bone(const std::string& name) const {
  GameObject* o = BoneObject(name);
  return o ? o->transform() : nullptr;
}

RigPieceRenderer* Rig::PieceRenderer(const std::string& boneName) const {
  GameObject* o = BoneObject(boneName);
  return o ? o->GetComponent<RigPieceRenderer>() : nullptr;
}

void Rig::Dress(const std::shared_ptr<const RigAtlas>& dressAtlas) {
  if (!dressAtlas) return;
  for (auto& bone : bones_)
    if (GameObject* o = bone.get())
      if (auto* r = o->GetComponent<RigPieceRenderer>()) r->Dress(dressAtlas);
}

bool Rig::DressWith(const std::string& atlasName) {
  auto loaded = RigAtlas::Load(atlasName);
  if (!loaded) return false;
  Dress(loaded);
  return true;
}

bool Rig::SetPiece(const std::string& boneName, const std::shared_ptr<const RigAtlas>& from, const std::string& piece) {
  RigPieceRenderer* r = PieceRenderer(boneName);
  // The piece is looked up first because the renderer's own SetPiece accepts a missing name and
  // then shows nothing; here a failed swap leaves the old piece.
  if (!r || !from || !from->Find(piece)) return false;
  r->SetPiece(from, piece);
  return true;
}

// Replaces the colour instead of multiplying into it, so white restores the authored look and zero
// alpha hides the pieces.
void Rig::SetTint(Color tint) {
  for (auto& bone : bones_)
    if (GameObject* o = bone.get())
      if (auto* r = o->GetComponent<RigPieceRenderer>()) r->color = tint;
}

}  // namespace engine
