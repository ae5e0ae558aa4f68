/*
 * Exercises character rigs from description to animation: bones become nested child objects, an
 * atlas supplies the piece each bone draws, and an Animator turns the bones. Tests start from a
 * built Humanoid, or feed small JSON strings to the readers to see what is refused and what is
 * kept. Bad input meets two stages: reading reports malformed values, and Build then leaves out
 * bones that have no path to a root. Pieces are compared by address, which shows that a renderer
 * uses the atlas's own piece. Where messages matter, a LogCapture is created just before the step
 * under test.
 */
#include "engine/render/rig.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "bad_data.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/render/animator.h"
#include "engine/render/rig_piece_renderer.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

class RigTest : public testing_support::EngineTest {
 protected:
  // Uses EXPECT because ASSERT macros cannot be used in a function that returns a value. The
  // object's default position is kept, so bone positions in the world can be read as heights above
  // the rig's origin.
  Rig* BuildHumanoid(const char* atlas = "NinjaAtlas") {
    auto* root = GameObject::Create("Character");
    auto* rig = root->AddComponent<Rig>();
    EXPECT_TRUE(rig->Build("Humanoid", atlas));
    return rig;
  }
  // Reads a small atlas without any file. Renderers are later compared with pointers from Find, so
  // tests hold on to the returned shared_ptr for as long as they look at its pieces.
  static std::shared_ptr<const RigAtlas> InlineAtlas(const char* json) {
    std::string error;
    auto atlas = RigAtlas::FromJson("Inline", nlohmann::json::parse(json), error);
    EXPECT_NE(atlas, nullptr) << error;
    return atlas;
  }
};

// Bones are reachable in two ways: by path through the transform tree, as code that knows only
// transforms would do, and by plain name through the rig. Both have to agree on the nesting.
TEST_F(RigTest, HumanoidBuildsNamedBonesAsChildObjects) {
  Rig* rig = BuildHumanoid();
  const char* paths[] = {"Hips",
                         "Hips/Torso",
                         "Hips/Torso/Head",
                         "Hips/Torso/UpperArmL/ForearmL/HandL",
                         "Hips/Torso/UpperArmR/ForearmR/HandR/Weapon",
                         "Hips/ThighL/ShinL/FootL",
                         "Hips/ThighR/ShinR/FootR"};
  for (const char* path : paths) EXPECT_NE(rig->transform()->Find(path), nullptr) << path;
  EXPECT_EQ(rig->boneCount(), 16);
  EXPECT_EQ(rig->Bone("Head")->parent(), rig->Bone("Torso"));
  EXPECT_EQ(rig->Bone("Hips")->localPosition(), Vec2(0, 0.92f));
  EXPECT_FLOAT_EQ(rig->Bone("ThighR")->localRotation(), 10.0f);
  // Feet stand on the rig's origin.
  Vec2 ankle = rig->Bone("FootR")->position();
  // The ankle is a little above the sole: between 0.16 and 0.26 is accepted for a figure whose
  // hips are 0.92 above the origin.
  EXPECT_NEAR(ankle.y, 0.21f, 0.05f);
}

// No bone may be left without a renderer or a resolved piece. The order checks fix the overlap of
// the figure: the left upper arm is behind the torso, and the right hand passes in front of the
// head.
TEST_F(RigTest, EveryBoneDrawsItsPieceInDrawOrder) {
  Rig* rig = BuildHumanoid();
  for (int i = 0; i < rig->boneCount(); ++i) {
    RigPieceRenderer* r = rig->PieceRenderer(rig->BoneName(i));
    ASSERT_NE(r, nullptr) << rig->BoneName(i);
    EXPECT_NE(r->piece(), nullptr) << rig->BoneName(i);
    EXPECT_EQ(r->sortingLayerName(), "Characters");
  }
  // A bone's piece need not share its name: the Weapon bone shows Katana, so pieces have to be
  // looked up by piece name.
  EXPECT_EQ(rig->PieceRenderer("Weapon")->pieceName(), "Katana");
  EXPECT_LT(rig->PieceRenderer("UpperArmL")->sortingOrder, rig->PieceRenderer("Torso")->sortingOrder);
  EXPECT_GT(rig->PieceRenderer("HandR")->sortingOrder, rig->PieceRenderer("Head")->sortingOrder);
}

TEST_F(RigTest, DressingSwapsPiecesByNameAndKeepsMissingOnes) {
  Rig* rig = BuildHumanoid();
  // The address is remembered to show later that the torso was left alone. After the enemy skin,
  // loading NinjaAtlas again must yield this same piece.
  const RigPiece* ninjaTorso = rig->PieceRenderer("Torso")->piece();
  auto enemy = RigAtlas::Load("EnemyAtlas");
  ASSERT_NE(enemy, nullptr);
  rig->Dress(enemy);
  EXPECT_EQ(rig->PieceRenderer("Head")->piece(), enemy->Find("Head"));
  EXPECT_EQ(rig->PieceRenderer("Torso")->piece(), enemy->Find("Torso"));

  // An atlas with only a head changes the head and leaves the rest as it was.
  auto helmet = InlineAtlas(R"({"pieces": {"Head": {"shapes": [{"type": "circle", "radius": 0.4}]}}})");
  rig->Dress(RigAtlas::Load("NinjaAtlas"));
  rig->Dress(helmet);
  EXPECT_EQ(rig->PieceRenderer("Head")->piece(), helmet->Find("Head"));
  EXPECT_EQ(rig->PieceRenderer("Torso")->piece(), ninjaTorso);
}

// An animation may have switched a renderer to a variant at the moment the skin changes. The new
// atlas has no HeadBlink, so dressing must fall back to its plain Head and not keep the old skin's
// blink.
TEST_F(RigTest, DressingDuringAVariantKeepsTheNewSkin) {
  Rig* rig = BuildHumanoid();
  RigPieceRenderer* head = rig->PieceRenderer("Head");
  ASSERT_TRUE(head->SetPieceName("HeadBlink"));  // an animation blinks
  auto plain = InlineAtlas(R"({"pieces": {"Head": {"shapes": [{"type": "circle", "radius": 0.4}]}}})");
  rig->Dress(plain);  // a skin that draws no blink
  EXPECT_EQ(head->piece(), plain->Find("Head"));
  EXPECT_FALSE(head->SetPieceName("HeadBlink"));  // the blink is skipped, the skin stays
  EXPECT_TRUE(head->SetPieceName("Head"));
  EXPECT_EQ(head->piece(), plain->Find("Head"));
}

TEST_F(RigTest, SinglePieceSwapAndAtlasLookup) {
  Rig* rig = BuildHumanoid();
  auto enemy = RigAtlas::Load("EnemyAtlas");
  EXPECT_TRUE(rig->SetPiece("Head", enemy, "HeadScared"));
  EXPECT_EQ(rig->PieceRenderer("Head")->piece(), enemy->Find("HeadScared"));
  // A failed swap, whether the piece or the bone is unknown, returns false and changes nothing;
  // the last check of the test finds HeadScared still in place.
  EXPECT_FALSE(rig->SetPiece("Head", enemy, "NoSuchPiece"));
  EXPECT_FALSE(rig->SetPiece("Tail", enemy, "Head"));
  EXPECT_EQ(enemy->Find("head"), nullptr);  // names match exactly
  EXPECT_EQ(rig->PieceRenderer("Head")->piece(), enemy->Find("HeadScared"));
}

// The child count is read with no frame in between, so the old bones have to be off the transform
// as soon as Build returns.
TEST_F(RigTest, RebuildReplacesTheBones) {
  Rig* rig = BuildHumanoid();
  ASSERT_TRUE(rig->Build("Humanoid", "EnemyAtlas"));
  EXPECT_EQ(rig->transform()->childCount(), 1);  // one Hips, not two
  EXPECT_EQ(rig->PieceRenderer("Head")->piece(), RigAtlas::Load("EnemyAtlas")->Find("Head"));
}

// A chain of `depth` bones, each hanging from the one before.
std::string BoneChain(int depth) {
  // B0 has no parent and each later bone names the one before it, so BoneChain(3) gives B0, B1
  // under B0 and B2 under B1. Doubled braces in the format string come out as single ones, as JSON
  // needs.
  std::string bones = R"({"name": "B0"})";
  for (int i = 1; i < depth; ++i) bones += fmt::format(R"(, {{"name": "B{}", "parent": "B{}"}})", i, i - 1);
  return R"({"bones": [)" + bones + "]}";
}

// Two kinds of outcome are covered. A rig without a usable list, or one too large or too deep, is
// refused as a whole; a bad bone or field is reported with its index and the rest is kept. A name
// containing a slash is refused because slashes separate bones in a path. The chain of 257 is also
// too deep, yet the message is about the list's length, so that is checked first.
TEST_F(RigTest, BadBoneValuesAreReportedWithTheirPlaceAndTheRestOfTheRigIsKept) {
  struct Case {
    std::string json;
    const char* message;  // logged, or the error of a refused rig
    int bones;            // bones kept; -1: the rig is refused
  } cases[] = {
      {R"({})", "Rigs/Bad: bones: a rig needs a list", -1},
      {R"({"bones": {"name": "A"}})", "Rigs/Bad: bones: expected a list", -1},
      {R"({"bones": [{"name": "A"}, {"name": "A"}]})", "Rigs/Bad: bones[1].name: bone 'A' is declared twice", 1},
      {R"({"bones": [{"name": "A", "parent": "Ghost"}]})", "Rigs/Bad: bones[0].parent: parent 'Ghost'", 1},
      {R"({"bones": [{"name": "A", "parent": "A"}]})", "Rigs/Bad: bones[0].parent: parent 'A'", 1},
      {R"({"bones": [{"name": "A/B"}, {"name": "C"}]})", "Rigs/Bad: bones[0].name: every bone needs a name", 1},
      {R"({"bones": [{"name": 5}, {"name": "C"}]})", "Rigs/Bad: bones[0].name: expected a string", 1},
      {R"({"bones": [{"parent": "C"}]})", "Rigs/Bad: bones[0].name: is missing", 0},
      {R"({"bones": [7, {"name": "C"}]})", "Rigs/Bad: bones[0]: expected an object", 1},
      {R"({"bones": [{"name": "A", "position": [1]}]})", "Rigs/Bad: bones[0].position: expected a vector", 1},
      {R"({"bones": [{"name": "A", "position": [1e300, 0]}]})", "Rigs/Bad: bones[0].position: ", 1},
      {R"({"bones": [{"name": "A", "scale": "big"}]})", "Rigs/Bad: bones[0].scale: expected a vector", 1},
      {R"({"bones": [{"name": "A", "rotation": "left"}]})", "Rigs/Bad: bones[0].rotation: expected a number", 1},
      {R"({"bones": [{"name": "A", "rotation": 1e39}]})", "Rigs/Bad: bones[0].rotation: ", 1},
      {R"({"bones": [{"name": "A", "order": 1e10}]})", "Rigs/Bad: bones[0].order: ", 1},
      {R"({"bones": [{"name": "A", "piece": ["Head"]}]})", "Rigs/Bad: bones[0].piece: expected a string", 1},
      {R"({"atlas": 3, "bones": [{"name": "A"}]})", "Rigs/Bad: atlas: expected a string", 1},
      {BoneChain(33), "hangs more than 32 bones deep", -1},
      {BoneChain(257), "Rigs/Bad: bones: the list has 257 entries", -1},
  };
  for (const auto& c : cases) {
    // The last argument says whether a refusal is expected. A refused rig leaves no description to
    // inspect, so the loop goes on to the next case.
    auto desc = testing_support::ReadBad<RigDescription>(c.json, c.message, c.bones < 0);
    if (!desc) continue;
    // A bone with an unknown parent still counts here: reading reports it, and only Build leaves
    // it out.
    EXPECT_EQ(static_cast<int>(desc->bones.size()), c.bones) << c.json;
    // What was bad keeps the bone's rest pose.
    for (const auto& b : desc->bones) {
      EXPECT_EQ(b.position, Vec2{}) << c.json;
      EXPECT_EQ(b.scale, (Vec2{1, 1})) << c.json;
      EXPECT_EQ(b.rotation, 0.0f) << c.json;
      EXPECT_EQ(b.order, 0) << c.json;
    }
  }
  std::string error;
  // Together with the refused chain of 33, this pins the limit: exactly 32 bones deep still loads.
  EXPECT_NE(RigDescription::FromJson("Deep", nlohmann::json::parse(BoneChain(32)), error), nullptr) << error;
}

// The log is captured after reading, so the message found must come from Build. Building succeeds
// with the bones that have a parent, leaving Hips alone, and a null atlas is accepted.
TEST_F(RigTest, ABoneWithoutItsParentIsLeftOutWhenTheRigIsBuilt) {
  std::string error;
  auto desc = RigDescription::FromJson(
      "Bad", nlohmann::json::parse(R"({"bones": [{"name": "Hips"}, {"name": "Arm", "parent": "Ghost"}]})"), error);
  ASSERT_NE(desc, nullptr) << error;
  auto* rig = GameObject::Create("Character")->AddComponent<Rig>();
  LogCapture log;
  EXPECT_TRUE(rig->Build(*desc, nullptr));
  EXPECT_EQ(rig->boneCount(), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "bone 'Arm' has no parent"));
}

// One unreadable piece costs only itself: Head stays usable and the error gives the path to Torso.
// When pieces is not an object, or the document is a list, there is nothing to keep and the whole
// atlas is refused.
TEST_F(RigTest, AnAtlasKeepsItsGoodPiecesWhenOneIsBad) {
  LogCapture log;
  std::string error;
  auto atlas = RigAtlas::FromJson("Skins/Bad", nlohmann::json::parse(R"({"pieces": {
      "Head": {"shapes": [{"type": "circle", "radius": 0.5}]}, "Torso": 12}})"),
                                  error);
  ASSERT_NE(atlas, nullptr) << error;
  EXPECT_NE(atlas->Find("Head"), nullptr);
  EXPECT_EQ(atlas->Find("Torso"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Rigs/Skins/Bad: pieces.Torso: ")) << log.lines().size();
  for (const char* json : {R"({"pieces": []})", R"([1, 2])", R"({"pieces": "Head"})"}) {
    EXPECT_EQ(RigAtlas::FromJson("Skins/Bad", nlohmann::json::parse(json), error), nullptr) << json;
    EXPECT_NE(error.find("Rigs/Skins/Bad"), std::string::npos) << error;
  }
}

TEST_F(RigTest, BonesInACycleAreLeftOutAndReported) {
  // Each names the other as parent: there is no root to hang them from.
  RigDescription desc;
  desc.name = "Loop";
  // The description is filled in by hand, so Build cannot count on the checks made while reading
  // JSON. A and B each wait for the other to be placed and are both left out, which leaves a bone
  // count of 1.
  desc.bones = {{"Root", "", {}, 0, {1, 1}, 0, ""}, {"A", "B", {}, 0, {1, 1}, 0, ""}, {"B", "A", {}, 0, {1, 1}, 0, ""}};
  auto* rig = GameObject::Create("Character")->AddComponent<Rig>();
  LogCapture log;
  EXPECT_TRUE(rig->Build(desc, nullptr));
  EXPECT_EQ(rig->boneCount(), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "bone 'A' has no parent"));
}

TEST_F(RigTest, HumanoidControllersBindToTheRigAndPlayEveryState) {
  for (const char* controller : {"Player", "Enemy"}) {
    Rig* rig = BuildHumanoid();
    auto* animator = rig->gameObject()->AddComponent<Animator>();
    ASSERT_TRUE(animator->SetController(controller));
    // Captured anew for each controller, after SetController, so the lines belong to playing the
    // states. A clip that animates a bone path missing from the rig would show up here as a
    // warning.
    LogCapture log;
    for (const auto& state : animator->controller()->states) {
      animator->Play(state.name);
      Frames(3);
    }
    for (const auto& line : log.lines()) EXPECT_NE(line.level, LogLevel::Warning) << controller << ": " << line.text;
    // The character is removed and a frame run, so the second controller is tested without the
    // first one's animator at work.
    Destroy(rig->gameObject());
    Frames(1);
  }
}

// Build replaces the bone objects the animator was driving, so it has to find the new ones by
// path. The capture starts after the rebuild, and a warning about a target "not below it" would
// mean it still held the old bones.
TEST_F(RigTest, AnimatorFollowsARebuiltRig) {
  Rig* rig = BuildHumanoid();
  auto* animator = rig->gameObject()->AddComponent<Animator>();
  ASSERT_TRUE(animator->SetController("Player"));
  Frames(2);
  ASSERT_TRUE(rig->Build("Humanoid", "EnemyAtlas"));
  LogCapture log;
  Frames(2);
  // The new torso bends with the idle clip again (its rest is 0, the clip leans it slightly).
  Seconds(0.8);
  // The exact angle depends on the moment in the clip, so only a departure from the rest value of
  // 0 is checked. A new torso that nobody animates would stay at exactly 0.
  EXPECT_NE(rig->Bone("Torso")->localRotation(), 0.0f);
  EXPECT_FALSE(log.Contains(LogLevel::Warning, "not below it"));
}

TEST_F(RigTest, FidgetReturnsToIdleAndAimFollowsTheBool) {
  Rig* rig = BuildHumanoid();
  auto* animator = rig->gameObject()->AddComponent<Animator>();
  ASSERT_TRUE(animator->SetController("Player"));
  Frames(1);
  animator->SetTrigger("Fidget");
  Frames(1);
  // One frame after the trigger the transition is still under way, so Fidget is the next state and
  // not yet the current one. Two seconds are enough to play it and return to Idle without another
  // trigger.
  EXPECT_EQ(animator->nextStateName(), "Fidget");
  Seconds(2.0);
  EXPECT_EQ(animator->currentStateName(), "Idle");
  animator->SetBool("Aim", true);
  Seconds(0.2);
  EXPECT_EQ(animator->currentStateName(), "Aim");
  // The Aim bool is not cleared before this, so Dash and then Land must be taken while it is still
  // true.
  animator->SetTrigger("Dash");
  Seconds(0.1);
  EXPECT_EQ(animator->currentStateName(), "anim_main_flyingIdle");
  animator->SetTrigger("Land");
  Seconds(0.1);
  EXPECT_EQ(animator->currentStateName(), "Land");
}

}  // namespace
