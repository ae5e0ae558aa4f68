#include "engine/render/rig.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/render/animator.h"
#include "engine/render/rig_piece_renderer.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

class RigTest : public testing_support::EngineTest {
 protected:
  Rig* BuildHumanoid(const char* atlas = "NinjaAtlas") {
    auto* root = GameObject::Create("Character");
    auto* rig = root->AddComponent<Rig>();
    EXPECT_TRUE(rig->Build("Humanoid", atlas));
    return rig;
  }
  static std::shared_ptr<const RigAtlas> InlineAtlas(const char* json) {
    std::string error;
    auto atlas = RigAtlas::FromJson("Inline", nlohmann::json::parse(json), error);
    EXPECT_NE(atlas, nullptr) << error;
    return atlas;
  }
};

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
  EXPECT_NEAR(ankle.y, 0.21f, 0.05f);
}

TEST_F(RigTest, EveryBoneDrawsItsPieceInDrawOrder) {
  Rig* rig = BuildHumanoid();
  for (int i = 0; i < rig->boneCount(); ++i) {
    RigPieceRenderer* r = rig->PieceRenderer(rig->BoneName(i));
    ASSERT_NE(r, nullptr) << rig->BoneName(i);
    EXPECT_NE(r->piece(), nullptr) << rig->BoneName(i);
    EXPECT_EQ(r->sortingLayerName(), "Characters");
  }
  EXPECT_EQ(rig->PieceRenderer("Weapon")->pieceName(), "Katana");
  EXPECT_LT(rig->PieceRenderer("UpperArmL")->sortingOrder, rig->PieceRenderer("Torso")->sortingOrder);
  EXPECT_GT(rig->PieceRenderer("HandR")->sortingOrder, rig->PieceRenderer("Head")->sortingOrder);
}

TEST_F(RigTest, DressingSwapsPiecesByNameAndKeepsMissingOnes) {
  Rig* rig = BuildHumanoid();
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
  EXPECT_FALSE(rig->SetPiece("Head", enemy, "NoSuchPiece"));
  EXPECT_FALSE(rig->SetPiece("Tail", enemy, "Head"));
  EXPECT_EQ(enemy->Find("head"), nullptr);  // names match exactly
  EXPECT_EQ(rig->PieceRenderer("Head")->piece(), enemy->Find("HeadScared"));
}

TEST_F(RigTest, RebuildReplacesTheBones) {
  Rig* rig = BuildHumanoid();
  ASSERT_TRUE(rig->Build("Humanoid", "EnemyAtlas"));
  EXPECT_EQ(rig->transform()->childCount(), 1);  // one Hips, not two
  EXPECT_EQ(rig->PieceRenderer("Head")->piece(), RigAtlas::Load("EnemyAtlas")->Find("Head"));
}

TEST_F(RigTest, BadDescriptionsAreRejectedWithTheReason) {
  struct Case {
    const char* json;
    const char* reason;
  } cases[] = {
      {R"({})", "'bones' list"},
      {R"({"bones": [{"name": "A"}, {"name": "A"}]})", "declared twice"},
      {R"({"bones": [{"name": "A", "parent": "Ghost"}]})", "parent 'Ghost'"},
      {R"({"bones": [{"name": "A/B"}]})", "without '/'"},
      {R"({"bones": [{"name": "A", "position": [1]}]})", "malformed position"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_EQ(RigDescription::FromJson("Bad", nlohmann::json::parse(c.json), error), nullptr) << c.json;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

TEST_F(RigTest, BonesInACycleAreLeftOutAndReported) {
  // Each names the other as parent: there is no root to hang them from.
  RigDescription desc;
  desc.name = "Loop";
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
    LogCapture log;
    for (const auto& state : animator->controller()->states) {
      animator->Play(state.name);
      Frames(3);
    }
    for (const auto& line : log.lines()) EXPECT_NE(line.level, LogLevel::Warning) << controller << ": " << line.text;
    Destroy(rig->gameObject());
    Frames(1);
  }
}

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
  EXPECT_EQ(animator->nextStateName(), "Fidget");
  Seconds(2.0);
  EXPECT_EQ(animator->currentStateName(), "Idle");
  animator->SetBool("Aim", true);
  Seconds(0.2);
  EXPECT_EQ(animator->currentStateName(), "Aim");
  animator->SetTrigger("Dash");
  Seconds(0.1);
  EXPECT_EQ(animator->currentStateName(), "anim_main_flyingIdle");
  animator->SetTrigger("Land");
  Seconds(0.1);
  EXPECT_EQ(animator->currentStateName(), "Land");
}

}  // namespace
