/*
 * Checks how a Destructible turns a cause of death into events, and how one is found from an
 * object or a collider. The dispatch cases fill the event table on an inactive object, start it,
 * then send a cause and compare the order of the events raised. Further tests reach the same
 * dispatch through physics contact and through a JSON template. The table has to be filled before
 * the first frame, because the fallback row is picked at start.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/templates.h"
#include "engine/core/log.h"
#include "props_fixture.h"

namespace props_test {
namespace {

struct DispatchCase {
  const char* name;
  std::vector<DeathCause> rows;  // the table, in order
  DeathCause sent;
  std::vector<std::string> expected;  // what was raised, in order
};

class DestructibleDispatchTest : public PropsTest, public ::testing::WithParamInterface<DispatchCase> {};

TEST_P(DestructibleDispatchTest, RaisesTheMatchingRowOrTheFallbackThenOnDeath) {
  const DispatchCase& c = GetParam();
  GameObject* o = CreateInactive("Target");
  auto* d = o->AddComponent<Destructible>();
  std::vector<std::string> raised;
  int index = 0;
  for (DeathCause cause : c.rows) {
    DeathCauseEvent& row = d->deathEvents.emplace_back();
    row.deathCause = cause;
    // The index moves on here, so labels count from 0 while the subscription keys below count from
    // 1.
    std::string label = "row" + std::to_string(index++);
    row.deathEvent.Subscribe(CallbackKey::Slot(&raised, static_cast<uint64_t>(index)),
                             [&raised, label] { raised.push_back(label); });
  }
  // Writes to the same list as the rows, so the comparison also fixes the order: the row's own
  // event first, onDeath after it.
  d->onDeath.Subscribe(CallbackKey::Slot(&raised, 100), [&raised](DeathCause cause) {
    raised.push_back(std::string("onDeath:") + DeathCauseName(cause));
  });
  o->SetActive(true);
  Frames(1);

  d->CallDestruction(c.sent);
  EXPECT_EQ(raised, c.expected);
  // No memory of the earlier death: a second call dispatches all over again.
  raised.clear();
  d->CallDestruction(c.sent);
  EXPECT_EQ(raised, c.expected);
}

// Rows are named by their place in the table. With DEFAULT and LASER as rows 0 and 1, a LASER
// death raises row1 alone, while a SAW death matches nothing and falls back to row0. Where a cause
// or DEFAULT appears twice, the earlier row wins. Without a match or a DEFAULT row, onDeath is
// still raised.
INSTANTIATE_TEST_SUITE_P(
    Table, DestructibleDispatchTest,
    ::testing::Values(
        DispatchCase{"NoRowNoFallback", {DeathCause::SAW}, DeathCause::LASER, {"onDeath:LASER"}},
        DispatchCase{"EmptyTable", {}, DeathCause::KATANA, {"onDeath:KATANA"}},
        DispatchCase{
            "RowBeatsFallback", {DeathCause::DEFAULT, DeathCause::LASER}, DeathCause::LASER, {"row1", "onDeath:LASER"}},
        DispatchCase{
            "FallbackForOthers", {DeathCause::DEFAULT, DeathCause::LASER}, DeathCause::SAW, {"row0", "onDeath:SAW"}},
        DispatchCase{"FirstMatchingRowOnly",
                     {DeathCause::SPIKES, DeathCause::SPIKES},
                     DeathCause::SPIKES,
                     {"row0", "onDeath:SPIKES"}},
        DispatchCase{"FirstDefaultIsTheFallback",
                     {DeathCause::TAZER, DeathCause::DEFAULT, DeathCause::DEFAULT},
                     DeathCause::KUNAI,
                     {"row1", "onDeath:KUNAI"}}),
    [](const ::testing::TestParamInfo<DispatchCase>& info) { return std::string(info.param.name); });

TEST_F(PropsTest, FallbackIsTakenAtStart) {
  GameObject* o = CreateInactive("Target");
  auto* d = o->AddComponent<Destructible>();
  o->SetActive(true);
  Frames(1);
  int late = 0;
  // The table was empty on the first frame, so no fallback was kept, and adding a row now does not
  // supply one for the SAW death below.
  DeathCauseEvent& row = d->deathEvents.emplace_back();
  row.deathEvent.Subscribe(CallbackKey::Slot(&late, 1), [&late] { ++late; });
  d->CallDestruction(DeathCause::SAW);
  EXPECT_EQ(late, 0);
}

TEST_F(PropsTest, DestroyOnCollisonKillsOnContactAndTriggerEntryOnlyWhenSet) {
  Ground({0, -1}, {20, 1});
  GameObject* sensor = Create("Sensor");
  sensor->transform()->SetPosition({6, -0.2f});
  auto* area = sensor->AddComponent<BoxCollider2D>();
  area->SetSize({1, 1});
  area->SetIsTrigger(true);

  DeathLog* breaking = Victim({0, 1}, "Breaking");
  breaking->gameObject()->GetComponent<Destructible>()->DestroyOnCollison = true;
  // Dropped from the same height as Breaking but with the flag left alone, so it shows that
  // contact by itself does not kill.
  DeathLog* sturdy = Victim({3, 1}, "Sturdy");
  DeathLog* sensed = Victim({6, 3}, "Sensed");
  sensed->gameObject()->GetComponent<Destructible>()->DestroyOnCollison = true;
  Seconds(1.5);

  EXPECT_EQ(breaking->causes, std::vector<DeathCause>{DeathCause::COLLISION});
  EXPECT_EQ(sturdy->Count(), 0);
  // A trigger does not stop the body, which can go on to land on the ground and be killed again.
  // So at least one death is asked for, and just the first cause is compared.
  ASSERT_GE(sensed->Count(), 1);
  EXPECT_EQ(sensed->causes.front(), DeathCause::COLLISION);
}

TEST_F(PropsTest, TemplateWiresRowsByCauseName) {
  // Opened before the template is built, so that an unknown name or bad argument logged while
  // loading fails the test.
  LogCapture log;
  // Each event switches off a child of its own, which makes the active flags a record of what was
  // raised. TAZER must turn off Zapped and Any and leave Fallback on.
  auto tree = nlohmann::json::parse(R"({
    "name": "Target",
    "components": [ { "type": "Destructible",
      "deathEvents": [
        { "deathCause": "DEFAULT", "deathEvent": [ { "target": "Fallback", "call": "GameObject.SetActive", "args": [false] } ] },
        { "deathCause": "TAZER", "deathEvent": [ { "target": "Zapped", "call": "GameObject.SetActive", "args": [false] } ] } ],
      "onDeath": [ { "target": "Any", "call": "GameObject.SetActive", "args": [false] } ] } ],
    "children": [ { "name": "Fallback" }, { "name": "Zapped" }, { "name": "Any" } ] })");
  GameObject* root = Templates::InstantiateTree(tree, "Target");
  ASSERT_NE(root, nullptr);
  for (const auto& line : log.lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
  Frames(1);

  root->GetComponent<Destructible>()->CallDestruction(DeathCause::TAZER);
  EXPECT_TRUE(root->transform()->Find("Fallback")->gameObject()->activeSelf());
  EXPECT_FALSE(root->transform()->Find("Zapped")->gameObject()->activeSelf());
  EXPECT_FALSE(root->transform()->Find("Any")->gameObject()->activeSelf());
}

TEST_F(PropsTest, VictimIsFoundOnTheObjectOrBelowIt) {
  GameObject* root = Create("Root");
  GameObject* child = Create("Child", root->transform());
  GameObject* grandchild = Create("Grandchild", child->transform());
  auto* d = grandchild->AddComponent<Destructible>();
  // The search goes down through more than one level, but never up: a Destructible on a parent is
  // not found from its child.
  EXPECT_EQ(Destructible::FindOn(root), d);
  EXPECT_EQ(Destructible::FindOn(grandchild), d);
  GameObject* above = Create("Above");
  GameObject* below = Create("Below", above->transform());
  above->AddComponent<Destructible>();
  EXPECT_EQ(Destructible::FindOn(below), nullptr);
  EXPECT_EQ(Destructible::FindOn(nullptr), nullptr);
}

TEST_F(PropsTest, VictimBehindAShapeOnAChildIsTheBodysObject) {
  // A character: the body and the Destructible on the root, the shape on a child.
  GameObject* character = Create("Character");
  character->AddComponent<Rigidbody2D>();
  auto* d = character->AddComponent<Destructible>();
  GameObject* shapeObject = Create("Shape", character->transform());
  auto* shape = shapeObject->AddComponent<BoxCollider2D>();
  // The shape has no body of its own and belongs to the character's. The lookup has to go through
  // that body, since searching down from the shape's object would find nothing.
  EXPECT_EQ(Destructible::FindVictim(shape), d);
  // A limb with a body of its own is not its owner's victim.
  GameObject* limb = Create("Limb", character->transform());
  limb->AddComponent<Rigidbody2D>();
  auto* limbShape = limb->AddComponent<BoxCollider2D>();
  // Here the lookup starts at the limb's own body and does not climb to the character.
  EXPECT_EQ(Destructible::FindVictim(limbShape), nullptr);
  EXPECT_EQ(Destructible::FindVictim(nullptr), nullptr);
}

}  // namespace
}  // namespace props_test
