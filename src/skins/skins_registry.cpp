#include "skins/skins_registry.h"

#include "engine/assets/component_registration.h"
#include "skins/character_skin.h"
#include "engine/render/rig_piece_renderer.h"
#include "skins/skin_element.h"

void RegisterSkinComponents() {
  using namespace engine;
  RegisterComponent<SkinElement>("SkinElement");
  RegisterComponent<SpriteMeshInstanceSkinElement>("SpriteMeshInstanceSkinElement")
      .Field("spriteMesh", &SpriteMeshInstanceSkinElement::spriteMesh);
  RegisterComponent<SpriteMeshAnimationSkinElement>("SpriteMeshAnimationSkinElement")
      .Field("frames", &SpriteMeshAnimationSkinElement::frames)
      .Field("spriteMeshInstance", &SpriteMeshAnimationSkinElement::spriteMeshInstance);
  RegisterComponent<CharacterSkin>("CharacterSkin")
      .Field("skinElements", &CharacterSkin::skinElements)
      .Operation("EquipCurrentSkinSet", &CharacterSkin::EquipCurrentSkinSet)
      .Operation("SetBeaten", &CharacterSkin::SetBeaten)
      .Operation("SetBurned", &CharacterSkin::SetBurned)
      .Operation("SetElectrocuted", &CharacterSkin::SetElectrocuted);
}
