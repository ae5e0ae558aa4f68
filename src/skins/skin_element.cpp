/*
 * Passes a new skin atlas on to the renderer of a dressable part. SkinElement picks the first
 * ISkinSetter on its own game object in Awake and forwards atlases to it; the setters then dress
 * their RigPieceRenderer from the atlas.
 */
#include "skins/skin_element.h"

#include "engine/object/game_object.h"
#include "engine/render/rig_piece_renderer.h"

void SkinElement::Awake() {
  for (const auto& c : gameObject()->components())
    if (auto* s = dynamic_cast<ISkinSetter*>(c.get())) {
      setter_ = s;
      break;
    }
}

void SkinElement::Set(const std::shared_ptr<const SkinAtlas>& atlas) {
  // Null atlases stop here; the animation setter dereferences the one it gets.
  if (setter_ && atlas) setter_->Set(atlas);
}

void SpriteMeshInstanceSkinElement::Awake() {
  if (!spriteMesh) spriteMesh = gameObject()->GetComponent<engine::RigPieceRenderer>();
}

void SpriteMeshInstanceSkinElement::Set(const std::shared_ptr<const SkinAtlas>& atlas) {
  if (engine::RigPieceRenderer* r = spriteMesh.get()) r->Dress(atlas);
}

void SpriteMeshAnimationSkinElement::Awake() {
  if (!spriteMeshInstance) spriteMeshInstance = gameObject()->GetComponent<engine::RigPieceRenderer>();
}

void SpriteMeshAnimationSkinElement::Set(const std::shared_ptr<const SkinAtlas>& atlas) {
  // Frames keep their names; they are drawn from the new atlas where it has them.
  bool anyFrame = false;
  for (const auto& f : frames) anyFrame = anyFrame || atlas->Find(f) != nullptr;
  // An atlas holding none of the frames is not adopted, so frameAtlas() keeps returning the
  // previous one.
  if (anyFrame) frameAtlas_ = atlas;
  if (engine::RigPieceRenderer* r = spriteMeshInstance.get()) r->Dress(atlas);
}
