/*
 * Switches a humanoid's ragdoll on and off and checks the bodies and hinges its limbs gain, the
 * collapse, and the return to the standing pose. MakeCharacter fills in the bone settings and then
 * calls CollectBones, which makes the bones that EnableRagdoll and DisableRagdoll work on. It also
 * sets the fixture's raw pointers, so each test calls it first. Ragdoll2D is driven directly,
 * without an NPC, so tests that need a dynamic root switch it themselves.
 */
#include <cmath>

#include "enemies/ragdoll_2d.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/shapes.h"
#include "engine/render/animator.h"
#include "engine/render/rig.h"
#include "support/game_fixture.h"

using engine::Vec2;
using testing_support::GameTest;

namespace {

const char* kLimbs[] = {"Hips",      "Torso",    "Head",   "UpperArmL", "ForearmL",
                        "UpperArmR", "ForearmR", "ThighL", "ShinL",     "ThighR"};

class RagdollTest : public GameTest {
 protected:
  // A humanoid standing on a floor: a root body with its living collider and ten limbs.
  Ragdoll2D* MakeCharacter() {
    engine::GameObject* floor = engine::GameObject::Create("Floor");
    // The floor box is 1 high and centred at -0.5, so its top lies at y = 0, just under the root
    // at 0.05.
    floor->transform()->SetPosition({0, -0.5f});
    floor->AddComponent<engine::BoxCollider2D>()->SetSize({20, 1});

    root_ = engine::GameObject::Create("Enemy");
    root_->transform()->SetPosition({0, 0.05f});
    body_ = root_->AddComponent<engine::Rigidbody2D>();
    body_->SetIsKinematic(true);
    main_ = root_->AddComponent<engine::BoxCollider2D>();
    main_->SetSize({0.8f, 1.9f});
    // A height of 1.9 with an offset of 0.95 puts the bottom of the box at the root's own
    // position, so it stands on the feet and does not sink into the floor.
    main_->SetOffset({0, 0.95f});
    rig_ = root_->AddComponent<engine::Rig>();
    rig_->Build("Humanoid");
    auto* ragdoll = root_->AddComponent<Ragdoll2D>();
    for (const char* limb : kLimbs) {
      RagdollBoneSettings s;
      s.bone = limb;
      ragdoll->boneSettings.push_back(s);
    }
    ragdoll->MainCollider = main_;
    ragdoll->CollectBones();
    return ragdoll;
  }
  engine::GameObject* root_ = nullptr;
  engine::Rigidbody2D* body_ = nullptr;
  engine::BoxCollider2D* main_ = nullptr;
  engine::Rig* rig_ = nullptr;
};

TEST_F(RagdollTest, TenLimbsOfTenAndARootOfOneWeighOneHundredAndOne) {
  Ragdoll2D* ragdoll = MakeCharacter();
  ASSERT_EQ(ragdoll->ragdollBones.size(), 10u);
  // The ragdoll is still off here, so the total must include the limbs before they have bodies: 10
  // x 10 + 1.
  EXPECT_FLOAT_EQ(ragdoll->TotalMass(), 101.0f);
}

TEST_F(RagdollTest, TurningOnGivesEachLimbABodyAndAHingeToTheLimbAbove) {
  Ragdoll2D* ragdoll = MakeCharacter();
  body_->SetIsKinematic(false);
  ragdoll->EnableRagdoll();
  EXPECT_TRUE(ragdoll->RagdollEnabled());
  // The living collider must go off, or its upright box would keep holding the character up among
  // the loose limbs.
  EXPECT_FALSE(main_->enabled());
  for (const auto& bone : ragdoll->ragdollBones) {
    SCOPED_TRACE(bone->gameObject()->name());
    auto* body = bone->gameObject()->GetComponent<engine::Rigidbody2D>();
    ASSERT_NE(body, nullptr);
    EXPECT_FLOAT_EQ(body->mass(), 10.0f);
    auto* hinge = bone->gameObject()->GetComponent<engine::HingeJoint2D>();
    ASSERT_NE(hinge, nullptr);
    EXPECT_TRUE(hinge->useLimits());
    EXPECT_FLOAT_EQ(hinge->limits().min, -35.0f);
    EXPECT_FLOAT_EQ(hinge->limits().max, 35.0f);
    // Each hinge must hold on to the body of the parent transform. Linked to any other body, the
    // limbs would not hang together in the order of the skeleton.
    auto* parentBody = bone->transform()->parent()->gameObject()->GetComponent<engine::Rigidbody2D>();
    EXPECT_EQ(hinge->connectedBody(), parentBody);
  }
  // A second call changes nothing: no second set of hinges.
  ragdoll->EnableRagdoll();
  std::vector<engine::HingeJoint2D*> hinges;
  root_->GetComponentsInChildren(hinges);
  EXPECT_EQ(hinges.size(), 10u);
}

TEST_F(RagdollTest, TheBodyFallsApartAndOffPutsThePoseBack) {
  Ragdoll2D* ragdoll = MakeCharacter();
  engine::Transform* head = rig_->Bone("Head");
  engine::Transform* forearm = rig_->Bone("ForearmL");
  // The rest pose is read before the ragdoll starts, as the simulation then moves these
  // transforms.
  Vec2 headRest = head->localPosition();
  float forearmRest = forearm->localRotation();
  float headHeight = head->position().y;

  // A kinematic root is not pulled down by gravity, so the limbs hinged to it would hang from it
  // and not collapse.
  body_->SetIsKinematic(false);
  ragdoll->EnableRagdoll();
  ragdoll->ApplyRootVelocity({3, 0});
  Frames(100);
  EXPECT_LT(head->position().y, headHeight - 0.5f) << "the head should have dropped as the body collapsed";
  EXPECT_GT(head->position().y, -0.5f) << "the limbs rest on the floor";

  ragdoll->DisableRagdoll();
  EXPECT_FALSE(ragdoll->RagdollEnabled());
  EXPECT_TRUE(main_->enabled());
  EXPECT_NEAR(head->localPosition().x, headRest.x, 1e-4f);
  EXPECT_NEAR(head->localPosition().y, headRest.y, 1e-4f);
  EXPECT_NEAR(forearm->localRotation(), forearmRest, 1e-3f);
  // Removed hinges and bodies are gone by the next frame, so one is run before looking for
  // leftovers.
  Frames(1);
  std::vector<engine::HingeJoint2D*> hinges;
  root_->GetComponentsInChildren(hinges);
  EXPECT_TRUE(hinges.empty());
  EXPECT_EQ(rig_->BoneObject("Torso")->GetComponent<engine::Rigidbody2D>(), nullptr);

  // On again in the same state works as the first time.
  ragdoll->EnableRagdoll();
  EXPECT_NE(rig_->BoneObject("Torso")->GetComponent<engine::Rigidbody2D>(), nullptr);
  Frames(20);
  // Joints or poses left over from the first run could throw the simulation off; a position that
  // is no longer finite would show it.
  EXPECT_TRUE(std::isfinite(head->position().y));
}

TEST_F(RagdollTest, OffAndOnInOneFrameLeavesOneBodyPerLimb) {
  Ragdoll2D* ragdoll = MakeCharacter();
  // No frame runs between these calls, so the removal asked for by the second may still be pending
  // when the third needs bodies again. The count after two frames shows that neither a doubled
  // body remains nor a new one was swept away with the old.
  ragdoll->EnableRagdoll();
  ragdoll->DisableRagdoll();
  ragdoll->EnableRagdoll();
  Frames(2);
  std::vector<engine::Rigidbody2D*> bodies;
  rig_->BoneObject("Torso")->GetComponents(bodies);
  EXPECT_EQ(bodies.size(), 1u);
  std::vector<engine::HingeJoint2D*> hinges;
  root_->GetComponentsInChildren(hinges);
  EXPECT_EQ(hinges.size(), 10u);
}

TEST_F(RagdollTest, AFreePieceGetsNoHingeAndTurnsKinematicWhenOff) {
  Ragdoll2D* ragdoll = MakeCharacter();
  RagdollBone* weapon = rig_->BoneObject("Weapon")->AddComponent<RagdollBone>();
  // Both the flag and the entry in ragdollBones have to be set before EnableRagdoll, since that is
  // when hinges are made.
  weapon->hasNoJoint = true;
  ragdoll->ragdollBones.emplace_back(weapon);
  ragdoll->EnableRagdoll();
  EXPECT_EQ(weapon->Joint(), nullptr);
  ASSERT_NE(weapon->boneRigidBody.get(), nullptr);
  EXPECT_FALSE(weapon->boneRigidBody->isKinematic());
  ragdoll->DisableRagdoll();
  // A limb with a hinge loses its body when the ragdoll goes off, but a free piece keeps it and is
  // only made kinematic, so it stops falling.
  ASSERT_NE(weapon->boneRigidBody.get(), nullptr);
  EXPECT_TRUE(weapon->boneRigidBody->isKinematic());
}

}  // namespace
