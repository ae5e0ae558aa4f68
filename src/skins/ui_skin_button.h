#pragma once
// One wardrobe slot: a skin's icon on a background that says worn, owned or not owned. Only an
// owned skin that is not worn can be pressed.
#include <string>

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class Button;
class Image;
}  // namespace engine
struct SkinData;

class UI_SkinButton : public engine::Component {
 public:
  engine::Ref<engine::Image> backgroundImage;
  engine::Ref<engine::Image> unlockedIconImage;
  engine::Ref<engine::Image> lockedIconImage;
  engine::Ref<engine::Button> button;
  std::string lockedBackground;
  std::string unlockedBackground;
  std::string activeBackground;
  SkinData* skinData = nullptr;  // a catalogue entry; the catalogue outlives the panel
  bool isActive = false;

  void OnEnable() override;
  void OnDisable() override;

  void Initialize(SkinData* skin, bool isEquiped);
  void OnOutfitSelected();

 private:
  void OnSkinEquipped(SkinData* skin);
  void ShowState(bool worn);
};
