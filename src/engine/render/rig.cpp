#include "engine/render/rig.h"
#include "engine/assets/parsed_resource.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/object/engine.h"
#include "engine/object/game_object.h"
#include "engine/render/paint_json.h"
#include "engine/render/rig_piece_renderer.h"

namespace engine {

std::shared_ptr<const RigDescription> RigDescription::FromJson(const std::string& name, const nlohmann::json& j,
                                                               std::string& error) {
  if (!j.is_object() || !j.contains("bones") || !j["bones"].is_array()) {
    error = "a rig needs a 'bones' list";
    return nullptr;
  }
  auto desc = std::make_shared<RigDescription>();
  desc->name = name;
  desc->atlas = j.value("atlas", "");
  for (const auto& bj : j["bones"]) {
    RigBoneDesc b;
    b.name = bj.value("name", "");
    if (b.name.empty() || b.name.find('/') != std::string::npos) {
      error = "every bone needs a name without '/'";
      return nullptr;
    }
    for (const auto& other : desc->bones) {
      if (other.name == b.name) {
        error = "bone '" + b.name + "' is declared twice";
        return nullptr;
      }
    }
    b.parent = bj.value("parent", "");
    if ((bj.contains("position") && !ReadVec2Json(bj["position"], b.position)) ||
        (bj.contains("scale") && !ReadVec2Json(bj["scale"], b.scale))) {
      error = "bone '" + b.name + "': malformed position or scale";
      return nullptr;
    }
    b.rotation = bj.value("rotation", 0.0f);
    b.order = bj.value("order", 0);
    b.piece = bj.value("piece", "");
    desc->bones.push_back(std::move(b));
  }
  for (const auto& b : desc->bones) {
    if (b.parent.empty()) continue;
    bool found = false;
    for (const auto& other : desc->bones) found = found || (other.name == b.parent && &other != &b);
    if (!found) {
      error = "bone '" + b.name + "': parent '" + b.parent + "' is not a bone of the rig";
      return nullptr;
    }
  }
  return desc;
}

std::shared_ptr<const RigDescription> RigDescription::Load(const std::string& name) {
  return LoadParsed<RigDescription>("Rigs/", name, "Rig");
}

void Rig::Awake() {
  if (!description.empty() && bones_.empty()) Build(description, atlas);
}

bool Rig::Build(const std::string& descriptionName, const std::string& atlasName) {
  auto desc = RigDescription::Load(descriptionName);
  if (!desc) return false;
  std::string dressName = atlasName.empty() ? desc->atlas : atlasName;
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
  bones_.clear();
  boneNames_.clear();

  // Parents first, whatever order the file lists them in; a cycle leaves its bones out.
  std::vector<bool> built(desc.bones.size(), false);
  bool progress = true;
  while (progress) {
    progress = false;
    for (size_t i = 0; i < desc.bones.size(); ++i) {
      if (built[i]) continue;
      const RigBoneDesc& b = desc.bones[i];
      Transform* parent = b.parent.empty() ? transform() : Bone(b.parent);
      if (!parent) continue;
      GameObject* o = GameObject::Create(b.name, parent);
      o->SetLayer(gameObject()->layer());
      Transform* t = o->transform();
      t->SetLocalPosition(b.position);
      t->SetLocalRotation(b.rotation);
      t->SetLocalScale(b.scale);
      if (!b.piece.empty()) {
        auto* r = o->AddComponent<RigPieceRenderer>();
        r->SetSortingLayer(sortingLayer);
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
  return !bones_.empty();
}

GameObject* Rig::BoneObject(const std::string& name) const {
  for (size_t i = 0; i < bones_.size(); ++i)
    if (boneNames_[i] == name) return bones_[i].get();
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
  if (!r || !from || !from->Find(piece)) return false;
  r->SetPiece(from, piece);
  return true;
}

void Rig::SetTint(Color tint) {
  for (auto& bone : bones_)
    if (GameObject* o = bone.get())
      if (auto* r = o->GetComponent<RigPieceRenderer>()) r->color = tint;
}

}  // namespace engine
