/*
 * Keeps the catalogue's isUnlocked flags in step with the saved player record. Awake loads the
 * list, registers its icons, derives the flags and puts on the default skin if nothing is worn;
 * later unlocks write to both. Data() goes through the UserPreferences instance, which must
 * therefore exist before Awake runs.
 */
#include "skins/skins_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "save/user_preferences.h"
#include "skins/skin_sprites.h"

namespace {
PlayerData& Data() { return UserPreferences::instance()->playerData; }
bool Listed(const std::string& id) {
  const auto& ids = Data().unlockedSkinsIds;
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}
}  // namespace

void SkinsManager::Awake() {
  Singleton<SkinsManager>::Awake();
  skinsList = SkinsList::Load();
  RegisterSkinIcons(skinsList);
  for (auto& s : skinsList) s.isUnlocked = s.isDefault || Listed(s.id);
  if (Data().equipedSkinId.empty()) InitializeDefaultSkin(skinsList);
}

// Null remains only when the worn id is not found and the catalogue has no default skin.
SkinData* SkinsManager::CurrentSkin() {
  if (Data().equipedSkinId.empty()) InitializeDefaultSkin(skinsList);
  SkinData* skin = skinsList.Find(Data().equipedSkinId);
  if (!skin && skinsList.GetDefault()) {
    // The worn skin left the catalogue: dress the player in the default one rather than nothing.
    engine::Log::Warning("The worn skin '{}' is not in the catalogue; wearing the default skin", Data().equipedSkinId);
    InitializeDefaultSkin(skinsList);
    skin = skinsList.Find(Data().equipedSkinId);
  }
  return skin;
}

void SkinsManager::InitializeDefaultSkin(SkinsList& list) {
  if (SkinData* d = list.GetDefault()) EquipSkin(d);
}

std::vector<SkinData*> SkinsManager::GetRandomLockedSkins(int amount) {
  std::vector<SkinData*> locked = skinsList.GetLockedSkins();
  engine::Random::Shuffle(locked);
  // Cuts the shuffled list to size: with 3 locked skins, an amount of 5 returns 3 and -1 returns
  // none.
  locked.resize(static_cast<size_t>(std::clamp(amount, 0, static_cast<int>(locked.size()))));
  return locked;
}

void SkinsManager::EquipSkin(SkinData* skin) {
  if (!skin) return;
  Data().equipedSkinId = skin->id;
  UserPreferences::instance()->Save();
  // Raised after the record holds the new id, so a listener that asks for CurrentSkin gets this
  // skin.
  OnSkinEquipped.Raise(skin);
}

void SkinsManager::UnlockSkin(SkinData* skin, bool save) {
  if (!skin) return;
  skin->isUnlocked = true;
  // Unlocking a listed skin again adds no duplicate id and raises no event.
  if (!Listed(skin->id)) {
    Data().unlockedSkinsIds.push_back(skin->id);
    OnSkinUnlocked.Raise(skin);
  }
  if (save) UserPreferences::instance()->Save();
}

void SkinsManager::UnlockAllSkins() {
  for (auto& s : skinsList) {
    // This also passes over default skins, which count as unlocked without being listed.
    if (s.isUnlocked) continue;
    s.isUnlocked = true;
    if (!Listed(s.id)) {
      Data().unlockedSkinsIds.push_back(s.id);
      OnSkinUnlocked.Raise(&s);
    }
  }
}

void SkinsManager::EquipSkin(const std::string& skinId) {
  if (SkinData* s = skinsList.Find(skinId)) EquipSkin(s);
}
