#pragma once
// Dresses a character model (the player, an enemy preview, the loading screen's character) in
// the worn skin, follows every later equip, and gives it the death looks.
#include <memory>
#include <vector>

#include "engine/assets/asset_handle.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "skins/skin_data.h"

class SkinElement;

class CharacterSkin : public engine::Component {
 public:
  // Authored, or every SkinElement of the model when empty at creation. A rig whose pieces have
  // no SkinElement gets one on each piece.
  std::vector<engine::Ref<SkinElement>> skinElements;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

  void EquipCurrentSkinSet();
  void EquipSkin(SkinData* skin);
  // Loads the atlas asynchronously, then dresses; a load still running is released first.
  void EquipSkin(const engine::AssetReference& atlas);
  // Dresses now.
  void EquipSkin(const std::shared_ptr<const SkinAtlas>& atlas);
  void SetBeaten();
  void SetBurned();
  void SetElectrocuted();

  bool IsLoading() const { return load_.IsValid() && !load_.IsDone(); }
  // The atlas dressed last (tests and the loading preview read it).
  const std::shared_ptr<const SkinAtlas>& currentAtlas() const { return current_; }

 private:
  void OnSkinUnlockedHandler(SkinData* skin);
  engine::AssetHandle load_;
  std::shared_ptr<const SkinAtlas> current_;
};
