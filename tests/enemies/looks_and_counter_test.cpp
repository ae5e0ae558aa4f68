/*
 * Checks which atlas an enemy wears for its kind, look and world, and how the skull counter
 * follows spawns and deaths. The first two tests fill the atlas types by hand with empty atlases
 * that differ only by name, so they cover the picking rules without any shipped data. The fixture
 * tests load the real atlas list and templates instead. For the counter, the view is created first
 * and then fed, either by real enemies or by setting the amount and raising the death event
 * directly.
 */
#include <nlohmann/json.hpp>

#include "enemies/enemies_list.h"
#include "enemies/enemy_atlas.h"
#include "enemies/enemy_skin.h"
#include "enemies_fixture.h"
#include "engine/render/rig.h"
#include "engine/render/rig_piece_renderer.h"
#include "engine/ui/image.h"

namespace {

// An atlas with no pieces is enough, because the tests compare only name().
std::shared_ptr<const SkinAtlas> Atlas(const std::string& name) {
  std::string error;
  return engine::RigAtlas::FromJson(name, nlohmann::json::parse(R"({"pieces": {}})"), error);
}

TEST(EnemyAtlasTest, WorldsCycleThroughTheirAtlasesAndDeathLooksAreShared) {
  EnemyAtlas atlas;
  atlas.regularAtlasses = {Atlas("R1"), Atlas("R2")};
  atlas.beatenAtlasses = {Atlas("B1"), Atlas("B2")};
  atlas.burnedAtlas = Atlas("Burned");
  atlas.electrocutedAtlas = Atlas("Shocked");
  struct Case {
    EnemyAtlasType type;
    int world;
    const char* atlas;
  };
  // With two atlases, world w takes index (w - 1) wrapped into 0..1: world 5 gives 4 % 2 = 0, the
  // first one, and world 4 gives 3 % 2 = 1, the second. World 0 gives -1, which has to wrap to the
  // last index, not stay negative. Burned and Electrocuted have a single atlas each, so the world
  // makes no difference there.
  const Case cases[] = {
      {EnemyAtlasType::Default, 1, "R1"},    {EnemyAtlasType::Default, 2, "R2"},
      {EnemyAtlasType::Default, 5, "R1"},    {EnemyAtlasType::Beaten, 5, "B1"},
      {EnemyAtlasType::Beaten, 4, "B2"},     {EnemyAtlasType::Burned, 1, "Burned"},
      {EnemyAtlasType::Burned, 7, "Burned"}, {EnemyAtlasType::Electrocuted, 3, "Shocked"},
      {EnemyAtlasType::Default, 0, "R2"},  // no world before the first: still a real atlas
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " in world " << c.world);
    auto picked = atlas.GetAtlas(c.type, c.world);
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(picked->name(), c.atlas);
  }
  // With no atlases there is nothing to cycle through, so the answer is null and not an index into
  // an empty list.
  EnemyAtlas empty;
  EXPECT_EQ(empty.GetAtlas(EnemyAtlasType::Beaten, 2), nullptr);
}

TEST(EnemyAtlasTest, TheListPicksTheFirstSetOfTheKind) {
  EnemyAtlasesList list;
  // Two sets share the Default kind, so order decides between them. The Hugger set comes first so
  // that a lookup ignoring the kind would return it and fail.
  list.enemyAtlases.resize(3);
  list.enemyAtlases[0].enemyType = EnemyType::Hugger;
  list.enemyAtlases[0].regularAtlasses = {Atlas("Hugger")};
  list.enemyAtlases[1].enemyType = EnemyType::Default;
  list.enemyAtlases[1].regularAtlasses = {Atlas("First")};
  list.enemyAtlases[2].enemyType = EnemyType::Default;
  list.enemyAtlases[2].regularAtlasses = {Atlas("Second")};
  EXPECT_EQ(list.GetEnemySkinAtlas(EnemyType::Default, EnemyAtlasType::Default, 1)->name(), "First");
  // A kind without a set gives null; it does not borrow the look of another kind.
  EXPECT_EQ(list.GetEnemySkinAtlas(EnemyType::Hostage, EnemyAtlasType::Default, 1), nullptr);
}

class LooksAndCounterTest : public EnemiesTest {};

TEST_F(LooksAndCounterTest, EveryKindShipsALookForEachState) {
  auto list = EnemyAtlasesList::Load("EnemyAtlasesList");
  ASSERT_NE(list, nullptr);
  for (EnemyType kind : {EnemyType::Default, EnemyType::Hugger, EnemyType::Hostage})
    for (EnemyAtlasType look :
         {EnemyAtlasType::Default, EnemyAtlasType::Beaten, EnemyAtlasType::Electrocuted, EnemyAtlasType::Burned}) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(kind) << "/" << static_cast<int>(look));
      auto atlas = list->GetEnemySkinAtlas(kind, look, 1);
      ASSERT_NE(atlas, nullptr);
      // A living and a dead head are looked up in each of the twelve kind and look pairs, so an
      // atlas lacking either piece fails here with its pair in the trace.
      EXPECT_NE(atlas->Find("Head"), nullptr);
      EXPECT_NE(atlas->Find("HeadDead"), nullptr);
    }
}

TEST_F(LooksAndCounterTest, AnEnemyWearsItsWorldsLookAndItsDeathLook) {
  NPCEntity* npc = Spawn("Enemies/DefaultEnemy", {0, -10});
  auto* rig = npc->gameObject()->GetComponent<engine::Rig>();
  // Nothing has called SetSkin yet, so the world 1 look must already be on once Spawn returns.
  EXPECT_EQ(rig->PieceRenderer("Torso")->atlas()->name(), "Enemies/Default_World1");
  npc->enemySkin->SetSkin(EnemyAtlasType::Default, 2);
  EXPECT_EQ(rig->PieceRenderer("Torso")->atlas()->name(), "Enemies/Default_World2");
  npc->KillEntity({0, 0}, {0, 0}, EnemyAtlasType::Burned);
  EXPECT_EQ(rig->PieceRenderer("Head")->atlas()->name(), "Enemies/Default_Burned");
}

// Three enemies and a hostage: three skulls, filled in order as enemies die.
TEST_F(LooksAndCounterTest, TheCounterShowsASkullPerEnemyAndFillsThemInOrder) {
  // The counter is created before the enemies so that it exists when each of them is announced.
  engine::GameObject* counter = engine::Templates::Instantiate("Enemies/EnemiesList");
  ASSERT_NE(counter, nullptr);
  auto* view = counter->GetComponent<UI_EnemiesList>();
  // Leaving the play area counts as a death, so a fall could fill a skull that this test expects
  // to be waiting.
  MakeFloor();
  // Passing false returns the NPC while it still ignores kills. The last Spawn uses the default,
  // after which the earlier ones can be killed too.
  NPCEntity* a = Spawn("Enemies/DefaultEnemy", {-4, -10}, false);
  NPCEntity* b = Spawn("Enemies/Hugger", {-1, -10}, false);
  Spawn("Enemies/DefaultEnemy", {2, -10}, false);
  Spawn("Enemies/Hostage", {5, -10});
  // Four NPCs were spawned, but the hostage is neutral and gets no skull.
  ASSERT_EQ(view->spawnedElements.size(), 3u);
  for (const auto& e : view->spawnedElements) EXPECT_FALSE(e->IsEnabled());

  a->KillEntity({0, 0}, {0, 0}, EnemyAtlasType::Beaten);
  b->KillEntity({0, 0}, {0, 0}, EnemyAtlasType::Beaten);
  EXPECT_TRUE(view->spawnedElements[0]->IsEnabled());
  EXPECT_TRUE(view->spawnedElements[1]->IsEnabled());
  EXPECT_FALSE(view->spawnedElements[2]->IsEnabled());

  auto* skull = dynamic_cast<UI_EnemySkull*>(view->spawnedElements[0].get());
  ASSERT_NE(skull, nullptr);
  // The fill is animated; 0.6 seconds is enough for the scale and the cut to reach their end value
  // of 1, while the waiting skull stays at 0.
  Seconds(0.6);
  EXPECT_FLOAT_EQ(skull->activeImage->transform()->localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(skull->cutImage->fillAmount, 1.0f);
  auto* waiting = dynamic_cast<UI_EnemySkull*>(view->spawnedElements[2].get());
  EXPECT_FLOAT_EQ(waiting->activeImage->transform()->localScale().x, 0.0f);
  EXPECT_FLOAT_EQ(waiting->cutImage->fillAmount, 0.0f);
}

TEST_F(LooksAndCounterTest, ADeathWhenEverySkullIsFilledChangesNothing) {
  engine::GameObject* counter = engine::Templates::Instantiate("Enemies/EnemiesList");
  auto* view = counter->GetComponent<UI_EnemiesList>();
  counter->GetComponent<EnemiesList>()->SetEnemiesAmount(2);
  ASSERT_EQ(view->spawnedElements.size(), 2u);
  // The event carries null here, so whatever listens has to count the death without dereferencing
  // the NPC.
  GameActions::OnEnemyDie.Raise(nullptr);
  GameActions::OnEnemyDie.Raise(nullptr);
  // One death more than there are skulls: the view must neither grow nor reach past its last
  // element.
  GameActions::OnEnemyDie.Raise(nullptr);
  EXPECT_EQ(view->spawnedElements.size(), 2u);
  for (const auto& e : view->spawnedElements) EXPECT_TRUE(e->IsEnabled());
}

}  // namespace
