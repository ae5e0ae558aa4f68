#include "enemies/enemies_registry.h"

#include "enemies/ragdoll_2d.h"
#include "engine/assets/component_registration.h"
#include "engine/physics/collider2d.h"
#include "engine/render/animator.h"

namespace {

void RegisterRagdoll() {
  using namespace engine;
  RegisterRecord<RagdollBoneSettings>("RagdollBoneSettings")
      .Field("bone", &RagdollBoneSettings::bone)
      .Field("mass", &RagdollBoneSettings::mass)
      .Field("angleMin", &RagdollBoneSettings::angleMin)
      .Field("angleMax", &RagdollBoneSettings::angleMax)
      .Field("hasNoJoint", &RagdollBoneSettings::hasNoJoint)
      .Field("parent", &RagdollBoneSettings::parent)
      .Field("size", &RagdollBoneSettings::size)
      .Field("offset", &RagdollBoneSettings::offset);
  RegisterComponent<RagdollBone>("RagdollBone")
      .Field("boneMass", &RagdollBone::boneMass)
      .Field("boneAngleLimitMin", &RagdollBone::boneAngleLimitMin)
      .Field("boneAngleLimitMax", &RagdollBone::boneAngleLimitMax)
      .Field("ParentRig", &RagdollBone::ParentRig)
      .Field("hasNoJoint", &RagdollBone::hasNoJoint)
      .Field("boneCollider", &RagdollBone::boneCollider)
      .Field("boneSize", &RagdollBone::boneSize)
      .Field("boneOffset", &RagdollBone::boneOffset)
      .Operation("EnableBone", &RagdollBone::EnableBone, {Param("gravityScale", 1.0f)})
      .Operation("DisableBone", &RagdollBone::DisableBone)
      .Operation("ResetVelocity", &RagdollBone::ResetVelocity);
  RegisterComponent<Ragdoll2D>("Ragdoll2D")
      .Field("IKTransform", &Ragdoll2D::IKTransform)
      .Field("MainCollider", &Ragdoll2D::MainCollider)
      .Field("Animator", &Ragdoll2D::Animator)
      .Field("enableOnStart", &Ragdoll2D::enableOnStart)
      .Field("boneSettings", &Ragdoll2D::boneSettings)
      .Field("boneLayer", &Ragdoll2D::boneLayer)
      .Operation("EnableRagdoll", &Ragdoll2D::EnableRagdoll)
      .Operation("DisableRagdoll", &Ragdoll2D::DisableRagdoll)
      .Operation("SetSimulationActive", &Ragdoll2D::SetSimulationActive, {Param("active", true)})
      .Operation("ExpandMass", &Ragdoll2D::ExpandMass, {Param("multiply", 1.0f)})
      .Operation("DisconnectBody", &Ragdoll2D::DisconnectBody)
      .Operation("ApplyRootVelocity", &Ragdoll2D::ApplyRootVelocity, {"velocity"})
      .Operation("ResetVelocity", &Ragdoll2D::ResetVelocity);
}

}  // namespace

void RegisterEnemyComponents() {
  static bool done = false;
  if (done) return;
  done = true;
  RegisterRagdoll();
}
