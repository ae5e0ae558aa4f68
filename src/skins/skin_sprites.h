#pragma once
// The skins interface's pictures, drawn as vector sprites: each catalogue skin's icon (the
// character's head and chest in that skin), the locked icon, the wardrobe slot backgrounds and
// the chest shop's chests.
class SkinsList;

// Names of the wardrobe slot backgrounds and chest pictures.
namespace SkinSprites {
constexpr const char* SLOT_LOCKED = "SkinSlotLocked";
constexpr const char* SLOT_OWNED = "SkinSlotOwned";
constexpr const char* SLOT_WORN = "SkinSlotWorn";
}  // namespace SkinSprites

// The pictures that do not depend on the catalogue.
void RegisterSkinSprites();
// One icon per skin of the catalogue, under the names its entries give.
void RegisterSkinIcons(SkinsList& list);
