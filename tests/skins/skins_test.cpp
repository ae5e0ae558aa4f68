/*
 * Each test changes skins through SkinsManager, then checks the outcome in UserPreferences, in the
 * manager's own lists or in the atlas on a rigged character's head. Restart replaces the engine
 * but keeps the data folder, so what is read after it comes from the new run, and the manager is
 * fetched again there.
 */
#include <map>

#include "engine/render/rig.h"
#include "engine/render/rig_piece_renderer.h"
#include "save/user_preferences.h"
#include "skins/character_skin.h"
#include "skins/skins_manager.h"
#include "support/game_fixture.h"

using testing_support::GameTest;

namespace {

class SkinsTest : public GameTest {
 protected:
  // A rigged character wearing the worn skin.
  CharacterSkin* MakeCharacter(const char* name) {
    // The rig is built before CharacterSkin is added, so the body pieces already exist when the
    // skin component arrives.
    engine::GameObject* o = engine::GameObject::Create(name);
    o->AddComponent<engine::Rig>()->Build("Humanoid");
    return o->AddComponent<CharacterSkin>();
  }
  // The head stands in for the whole body. Without a head renderer or an atlas the result is an
  // empty string, so a comparison fails instead of dereferencing null.
  static std::string HeadAtlas(CharacterSkin* c) {
    auto* rig = c->gameObject()->GetComponent<engine::Rig>();
    auto* head = rig->PieceRenderer("Head");
    return head && head->atlas() ? head->atlas()->name() : "";
  }
  PlayerData& Data() { return UserPreferences::instance()->playerData; }
};

TEST_F(SkinsTest, AFreshPlayerWearsTheDefaultSkinAndItIsSaved) {
  SkinsManager* skins = SkinsManager::instance();
  ASSERT_GE(skins->SkinsAmount(), 8);
  EXPECT_EQ(skins->CurrentSkin()->id, "ninja");
  Restart();
  EXPECT_EQ(UserPreferences::instance()->playerData.equipedSkinId, "ninja");
}

TEST_F(SkinsTest, UnlockingTwiceListsTheSkinOnceAndAnnouncesItOnce) {
  SkinsManager* skins = SkinsManager::instance();
  int unlocked = 0;
  skins->OnSkinUnlocked.Subscribe(engine::CallbackKey::Slot(this, 1), [&](SkinData*) { ++unlocked; });
  SkinData* jade = skins->GetSkinData("jade");
  skins->UnlockSkin(jade, true);
  skins->UnlockSkin(jade, true);
  EXPECT_EQ(unlocked, 1);
  EXPECT_EQ(Data().unlockedSkinsIds, (std::vector<std::string>{"jade"}));
  Restart();
  EXPECT_TRUE(SkinsManager::instance()->GetSkinData("jade")->isUnlocked);
  // A skin that was not unlocked stays locked, so the restored state belongs to the id and not to
  // the whole list.
  EXPECT_FALSE(SkinsManager::instance()->GetSkinData("gold")->isUnlocked);
}

TEST_F(SkinsTest, RandomLockedSkinsAreUniformAndEmptyWhenAllAreOwned) {
  SkinsManager* skins = SkinsManager::instance();
  // Keep three locked.
  int keep = 0;
  // The counter moves only on locked skins, because && skips it for owned ones: counts 0, 1 and 2
  // stay locked and every later locked skin is unlocked.
  for (auto& s : skins->skinsList)
    if (!s.isUnlocked && keep++ >= 3) skins->UnlockSkin(&s, false);
  ASSERT_EQ(skins->LockedSkins(), 3);
  std::map<std::string, int> counts;
  const int draws = 6000;
  for (int i = 0; i < draws; ++i) {
    auto picked = skins->GetRandomLockedSkins(1);
    ASSERT_EQ(picked.size(), 1u);
    ++counts[picked[0]->id];
  }
  ASSERT_EQ(counts.size(), 3u);
  // 6000 draws over three skins give 2000 each, so 1800 to 2200 passes. The standard deviation is
  // about 37, which leaves chance little room to fail an even draw.
  for (auto& [id, n] : counts) EXPECT_NEAR(n, draws / 3, draws / 3 * 0.1) << id;  // within 10%
  skins->UnlockAllSkins();
  EXPECT_TRUE(skins->GetRandomLockedSkins(1).empty());
}

TEST_F(SkinsTest, OneEquipRedressesEveryEnabledCharacter) {
  CharacterSkin* player = MakeCharacter("Player");
  CharacterSkin* preview = MakeCharacter("Preview");
  Frames(3);
  EXPECT_EQ(HeadAtlas(player), "Rigs/Skins/ninja");
  SkinsManager::instance()->EquipSkin("crimson");
  Frames(3);
  EXPECT_EQ(HeadAtlas(player), "Rigs/Skins/crimson");
  EXPECT_EQ(HeadAtlas(preview), "Rigs/Skins/crimson");
  EXPECT_EQ(Data().equipedSkinId, "crimson");
}

TEST_F(SkinsTest, BurnedAppliesAtOnceWhileBeatenWaitsForItsLoad) {
  CharacterSkin* c = MakeCharacter("Player");
  Frames(3);
  c->SetBurned();
  EXPECT_EQ(HeadAtlas(c), "Skins/Burned");
  c->SetElectrocuted();
  EXPECT_EQ(HeadAtlas(c), "Skins/Electrocuted");
  // The previous atlas stays on while the beaten one loads. Its name is built on the worn skin,
  // ninja giving ninja_Beaten, unlike the two atlases above.
  c->SetBeaten();
  EXPECT_EQ(HeadAtlas(c), "Skins/Electrocuted");
  EXPECT_TRUE(c->IsLoading());
  Frames(2);
  EXPECT_EQ(HeadAtlas(c), "Rigs/Skins/ninja_Beaten");
}

TEST_F(SkinsTest, AWornSkinMissingFromTheCatalogueFallsBackToTheDefault) {
  // The manager is brought up first, so that its choice for a new player comes before the unknown
  // id is planted and saved.
  SkinsManager::instance();
  Data().equipedSkinId = "removed_skin";
  UserPreferences::instance()->Save();
  Restart();
  EXPECT_EQ(SkinsManager::instance()->CurrentSkin()->id, "ninja");
  EXPECT_EQ(Data().equipedSkinId, "ninja");
}

}  // namespace
