#pragma once
// Dressable parts of a character. A SkinElement sits on each part and forwards a new atlas to
// the part's ISkinSetter, which swaps what the part shows for the atlas piece of the same name.
#include <memory>
#include <string>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "skins/skin_data.h"

namespace engine {
class RigPieceRenderer;
}

class ISkinSetter {
 public:
  virtual ~ISkinSetter() = default;
  virtual void Set(const std::shared_ptr<const SkinAtlas>& atlas) = 0;
};

class SkinElement : public engine::Component {
 public:
  void Awake() override;
  void Set(const std::shared_ptr<const SkinAtlas>& atlas);

 private:
  ISkinSetter* setter_ = nullptr;
};

// A part drawn by one piece: takes the atlas piece named like its current one.
class SpriteMeshInstanceSkinElement : public engine::Component, public ISkinSetter {
 public:
  engine::Ref<engine::RigPieceRenderer> spriteMesh;  // its own renderer when unset
  void Awake() override;
  void Set(const std::shared_ptr<const SkinAtlas>& atlas) override;
};

// A part that flips through several pieces (a blinking head): every frame name is looked up in
// the new atlas, then the current piece.
class SpriteMeshAnimationSkinElement : public engine::Component, public ISkinSetter {
 public:
  std::vector<std::string> frames;                           // piece names, in frame order
  engine::Ref<engine::RigPieceRenderer> spriteMeshInstance;  // its own renderer when unset
  void Awake() override;
  void Set(const std::shared_ptr<const SkinAtlas>& atlas) override;
  // The atlas the frames are drawn from now.
  const std::shared_ptr<const SkinAtlas>& frameAtlas() const { return frameAtlas_; }

 private:
  std::shared_ptr<const SkinAtlas> frameAtlas_;
};
