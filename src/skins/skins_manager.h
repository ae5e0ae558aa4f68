#pragma once
// The skin catalogue with what the player owns and wears, for the whole run.
#include <string>
#include <vector>

#include "core/singleton.h"
#include "engine/core/event.h"
#include "engine/core/trace_value.h"
#include "skins/skins_list.h"

inline engine::TraceValue ToTraceValue(const SkinData* skin) {
  return skin ? engine::TraceValue(skin->id) : engine::TraceValue(nullptr);
}

class SkinsManager : public Singleton<SkinsManager> {
 public:
  SkinsList skinsList;
  engine::Event<SkinData*> OnSkinEquipped{"OnSkinEquipped"};
  engine::Event<SkinData*> OnSkinUnlocked{"OnSkinUnlocked"};

  void Awake() override;

  // The worn skin; equips the default one first when nothing is worn yet, and again when the
  // worn id is no longer in the catalogue.
  SkinData* CurrentSkin();
  bool IsEquipped(const SkinData& skin) { return CurrentSkin() && CurrentSkin()->id == skin.id; }
  bool SkinExists(const std::string& skinId) { return skinsList.Exists(skinId); }
  SkinData* GetSkinData(const std::string& skinId) { return skinsList.Find(skinId); }
  int SkinsAmount() const { return skinsList.Count(); }
  SkinsList& SkinsListData() { return skinsList; }
  int LockedSkins() { return static_cast<int>(skinsList.GetLockedSkins().size()); }

  void InitializeDefaultSkin(SkinsList& list);
  // Up to `amount` skins the player does not own, picked uniformly at random.
  std::vector<SkinData*> GetRandomLockedSkins(int amount);
  void EquipSkin(SkinData* skin);
  void UnlockSkin(SkinData* skin, bool save);
  // Console "unlock_skins": gives every skin not owned yet (saved with the next save).
  void UnlockAllSkins();
  // Console "equip_skin": equips that id when it exists.
  void EquipSkin(const std::string& skinId);
};
