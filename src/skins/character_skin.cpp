/*
 * Puts a skin atlas on every skin element of a model. The EquipSkin overloads form a chain: a
 * SkinData gives its atlas reference, the reference is loaded asynchronously, and the loaded atlas
 * is set on the elements. SkinsManager events enter the chain while the component is enabled, and
 * Start enters it with the current skin. The death looks use the same chain with other atlases.
 */
#include "skins/character_skin.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/render/rig_piece_renderer.h"
#include "skins/skin_element.h"
#include "skins/skins_manager.h"

void CharacterSkin::Awake() {
  // A list filled in beforehand is taken as it is, and no components are added.
  if (!skinElements.empty()) return;
  std::vector<SkinElement*> found;
  gameObject()->GetComponentsInChildren(found, true);
  if (found.empty()) {
    std::vector<engine::RigPieceRenderer*> pieces;
    gameObject()->GetComponentsInChildren(pieces, true);
    for (engine::RigPieceRenderer* p : pieces) {
      p->gameObject()->AddComponent<SpriteMeshInstanceSkinElement>();
      found.push_back(p->gameObject()->AddComponent<SkinElement>());
    }
  }
  for (SkinElement* e : found) skinElements.emplace_back(e);
}

void CharacterSkin::OnEnable() {
  if (SkinsManager* skins = SkinsManager::instance()) {
    // EquipSkin is overloaded, so the cast selects the SkinData version; unsubscribing names the
    // same one.
    skins->OnSkinEquipped.Subscribe(this, static_cast<void (CharacterSkin::*)(SkinData*)>(&CharacterSkin::EquipSkin));
    skins->OnSkinUnlocked.Subscribe(this, &CharacterSkin::OnSkinUnlockedHandler);
  }
}

void CharacterSkin::OnDisable() {
  // Tested first so that instance() isn't called while the application is quitting.
  if (!SkinsManager::applicationIsQuitting) {
    if (SkinsManager* skins = SkinsManager::instance()) {
      skins->OnSkinEquipped.Unsubscribe(this,
                                        static_cast<void (CharacterSkin::*)(SkinData*)>(&CharacterSkin::EquipSkin));
      skins->OnSkinUnlocked.Unsubscribe(this, &CharacterSkin::OnSkinUnlockedHandler);
    }
  }
}

// The load callback captures this, so the handle is given up with the component.
void CharacterSkin::OnDestroy() { load_.Release(); }

void CharacterSkin::Start() { EquipCurrentSkinSet(); }

// Dresses in the current skin, not in the one just unlocked.
void CharacterSkin::OnSkinUnlockedHandler(SkinData*) { EquipCurrentSkinSet(); }

void CharacterSkin::EquipCurrentSkinSet() {
  if (SkinsManager* skins = SkinsManager::instance()) EquipSkin(skins->CurrentSkin());
}

void CharacterSkin::EquipSkin(SkinData* skin) {
  if (skin) EquipSkin(skin->skinAtlas);
}

void CharacterSkin::EquipSkin(const engine::AssetReference& atlas) {
  // Comes before the check for an unset reference, so an empty reference also gives up the earlier
  // load, while the model keeps its look.
  if (load_.IsValid()) load_.Release();
  if (!atlas.IsSet()) return;
  // Copied because the callback runs later, when the caller's reference may be gone.
  std::string name = atlas.path;
  load_ = atlas.LoadJsonAsync(
      [this, name](const engine::AssetHandle& done) {
        auto json = done.Json();
        if (!json) {
          // On either error the previous atlas stays on the model.
          engine::Log::Error("The skin atlas '{}' could not be loaded", name);
          return;
        }
        std::string error;
        auto loaded = SkinAtlas::FromJson(name, *json, error);
        if (!loaded) {
          engine::Log::Error("The skin atlas '{}' is not an atlas: {}", name, error);
          return;
        }
        EquipSkin(loaded);
      },
      this);
}

void CharacterSkin::EquipSkin(const std::shared_ptr<const SkinAtlas>& atlas) {
  if (!atlas) return;
  // Sharing ownership keeps the atlas alive while it is the current one.
  current_ = atlas;
  for (auto& e : skinElements)
    if (SkinElement* element = e.get()) element->Set(atlas);
}

// Does nothing without a manager or a current skin. The look stays until another atlas is dressed.
void CharacterSkin::SetBeaten() {
  if (SkinsManager* skins = SkinsManager::instance())
    if (SkinData* s = skins->CurrentSkin()) EquipSkin(s->skinAtlasBeaten);
}

void CharacterSkin::SetBurned() {
  // This atlas comes from the shared list, so it is the same whichever skin is worn.
  if (SkinsManager* skins = SkinsManager::instance()) EquipSkin(skins->skinsList.BurnedSkinAtlas);
}

void CharacterSkin::SetElectrocuted() {
  if (SkinsManager* skins = SkinsManager::instance()) EquipSkin(skins->skinsList.ElectrocutedSkinAtlas);
}
