/*
 * Drives the switch between the animated rig and its physics limbs. CollectBones sets up
 * RagdollBone components from the settings and fills ragdollBones; EnableRagdoll and
 * DisableRagdoll then walk that list, and each bone creates or removes its own physics parts. The
 * ragdollEnabled flag turns a repeated switch into a no-op. Forces, velocity resets and the
 * simulation switch go through the same list, and a bone without a live body ignores them. The
 * root body is handled beside the list, through rootBone.
 */
#include "enemies/ragdoll_2d.h"

#include "engine/core/log.h"
#include "engine/object/engine.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/joints.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/shapes.h"
#include "engine/render/animator.h"
#include "engine/render/rig.h"

using engine::Vec2;

namespace {

// A component leaves at the end of the frame; switching it off first makes it let go now.
void RemoveNow(engine::Component* component) {
  // DisableBone passes its hinge and body without checking them, so null has to be accepted here.
  if (!component) return;
  component->SetEnabled(false);
  engine::Destroy(component);
}

}  // namespace

// --- RagdollBone ---

void RagdollBone::Awake() {
  startingPos = transform()->localPosition();
  startingRot = transform()->localRotation();
  // References that are already set win; the lookup only fills gaps. A limb that still has no body
  // or collider gets them in EnableBone.
  if (!boneRigidBody) boneRigidBody = gameObject()->GetComponent<engine::Rigidbody2D>();
  if (!boneCollider) boneCollider = gameObject()->GetComponent<engine::Collider2D>();
}

// Only an enabled body counts, so when the ragdoll goes off and on within one frame the hinge
// attaches to the parent's new body and not to the one awaiting destruction.
engine::Rigidbody2D* RagdollBone::ParentBody() const {
  engine::GameObject* parent = ParentRig.get();
  if (!parent && transform()->parent()) parent = transform()->parent()->gameObject();
  if (!parent) return nullptr;
  std::vector<engine::Rigidbody2D*> bodies;
  parent->GetComponents(bodies);
  for (engine::Rigidbody2D* b : bodies)
    if (b->enabled()) return b;  // a body on its way out is switched off already
  return nullptr;
}

// A limb must be enabled after the limb it hangs from, because the hinge is made only if the
// parent's body exists at this moment. Ragdoll2D relies on the hierarchy order of its list for
// this.
void RagdollBone::EnableBone(float gravityScale) {
  engine::Rigidbody2D* body = boneRigidBody.get();
  // A body already handed to RemoveNow counts as missing, so a fresh one is added below.
  if (body && body == retiredBody_.get()) body = nullptr;
  if (body) {
    body->SetEnabled(true);
    body->SetIsKinematic(false);
  } else {
    body = gameObject()->AddComponent<engine::Rigidbody2D>();
    boneRigidBody = body;
    ownsBody_ = true;
  }
  body->SetMass(boneMass);
  body->SetGravityScale(gravityScale);

  // The box is made once: DisableBone only switches the collider off, and later calls find it here
  // and switch it on again.
  if (!boneCollider) {
    auto* box = gameObject()->AddComponent<engine::BoxCollider2D>();
    box->SetSize(boneSize);
    box->SetOffset(boneOffset);
    boneCollider = box;
    ownCollider_ = box;
  }
  boneCollider->SetEnabled(true);
  body->SetMass(boneMass);  // the collider's shapes reset the mass from their density

  if (!hasNoJoint) {
    // Without a body above, a hinge would pin the limb to a point of the world in mid-air.
    if (engine::Rigidbody2D* parentBody = ParentBody()) {
      auto* hinge = gameObject()->AddComponent<engine::HingeJoint2D>();
      hinge->SetUseLimits(true);
      hinge->SetLimits({boneAngleLimitMin, boneAngleLimitMax});
      hinge->SetConnectedBody(parentBody);
      joint_ = hinge;
    }
  }
  boneEnabled_ = true;
}

void RagdollBone::DisableBone() {
  transform()->SetLocalPosition(startingPos);
  transform()->SetLocalRotation(startingRot);
  engine::Rigidbody2D* body = boneRigidBody.get();
  // A free piece keeps its body, stopped and kinematic, and its collider stays on. EnableBone
  // later makes the same body dynamic again.
  if (hasNoJoint) {
    if (body) {
      body->SetVelocity({});
      body->SetAngularVelocity(0.0f);
      body->SetIsKinematic(true);
    }
  } else {
    if (boneCollider) boneCollider->SetEnabled(false);
    RemoveNow(joint_.get());
    joint_.Reset();
    RemoveNow(body);
    // The force and velocity methods compare against this reference to leave a departing body
    // alone.
    retiredBody_ = body;
    boneRigidBody.Reset();
    ownsBody_ = false;
  }
  boneEnabled_ = false;
}

void RagdollBone::AddForce(Vec2 force, engine::ForceMode2D mode) {
  if (boneRigidBody && boneRigidBody != retiredBody_) boneRigidBody->AddForce(force, mode);
}

void RagdollBone::AddForceOnPosition(Vec2 force, Vec2 position, engine::ForceMode2D mode) {
  if (boneRigidBody && boneRigidBody != retiredBody_) boneRigidBody->AddForceAtPosition(force, position, mode);
}

void RagdollBone::ResetVelocity() {
  if (!boneRigidBody || boneRigidBody == retiredBody_) return;
  boneRigidBody->SetVelocity({});
  boneRigidBody->SetAngularVelocity(0.0f);
}

bool RagdollBone::Simulated() const { return boneRigidBody && boneRigidBody->simulated(); }

void RagdollBone::SetSimulated(bool simulated) {
  if (boneRigidBody && boneRigidBody != retiredBody_) boneRigidBody->SetSimulated(simulated);
}

// --- Ragdoll2D ---

void Ragdoll2D::Awake() {
  if (!rootBone) rootBone = gameObject()->GetComponent<engine::Rigidbody2D>();
  if (!collected_) CollectBones();
}

void Ragdoll2D::Start() {
  if (!collected_) CollectBones();
  if (enableOnStart) EnableRagdoll();
}

void Ragdoll2D::CollectBones() {
  engine::Rig* rig = gameObject()->GetComponent<engine::Rig>();
  // With no settings this block is skipped, and the RagdollBone components already on the limbs
  // are collected as they are.
  if (!boneSettings.empty()) {
    if (!rig || rig->boneCount() == 0) return;  // the rig builds later; try again at Start
    // A layer of -1 means the limbs keep theirs; an unknown name ends up the same way, after a
    // warning.
    int layer = boneLayer.empty() ? -1 : engine::LayerMask::NameToLayer(boneLayer);
    if (!boneLayer.empty() && layer < 0)
      engine::Log::Warning("Ragdoll2D on '{}': unknown bone layer '{}'", gameObject()->name(), boneLayer);
    for (const RagdollBoneSettings& s : boneSettings) {
      engine::GameObject* boneObject = rig->BoneObject(s.bone);
      if (!boneObject) {
        engine::Log::Warning("Ragdoll2D on '{}': the rig has no bone '{}'", gameObject()->name(), s.bone);
        continue;
      }
      if (layer >= 0) boneObject->SetLayer(layer);
      // Reusing the component lets CollectBones run again after a change of settings without
      // putting two bones on one limb.
      RagdollBone* bone = boneObject->GetComponent<RagdollBone>();
      if (!bone) bone = boneObject->AddComponent<RagdollBone>();
      bone->boneMass = s.mass;
      bone->boneAngleLimitMin = s.angleMin;
      bone->boneAngleLimitMax = s.angleMax;
      bone->hasNoJoint = s.hasNoJoint;
      bone->boneSize = s.size;
      bone->boneOffset = s.offset;
      if (!s.parent.empty()) {
        bone->ParentRig = rig->BoneObject(s.parent);
        if (!bone->ParentRig)
          engine::Log::Warning("Ragdoll2D on '{}': the rig has no bone '{}' for '{}' to hang from",
                               gameObject()->name(), s.parent, s.bone);
      }
    }
  }
  std::vector<RagdollBone*> found;
  gameObject()->GetComponentsInChildren(found);
  ragdollBones.clear();
  for (RagdollBone* b : found)
    if (b->enabled()) ragdollBones.emplace_back(b);
  collected_ = true;
}

void Ragdoll2D::EnableRagdoll() {
  if (ragdollEnabled) return;
  if (!collected_) CollectBones();
  if (IKTransform) IKTransform->SetActive(false);
  if (MainCollider) MainCollider->SetEnabled(false);
  if (Animator) Animator->SetEnabled(false);
  // The limbs take the root's gravity scale so that they fall as the character did; without a root
  // body the scale is 1.
  float gravity = rootBone ? rootBone->gravityScale() : 1.0f;
  for (const auto& bone : ragdollBones)
    if (bone) bone->EnableBone(gravity);
  ragdollEnabled = true;
}

void Ragdoll2D::DisableRagdoll() {
  if (!ragdollEnabled) return;
  // The limbs return to their pose and lose their bodies before the animator comes back on, so
  // physics and animation don't both move them.
  for (const auto& bone : ragdollBones)
    if (bone) bone->DisableBone();
  ragdollEnabled = false;
  if (IKTransform) IKTransform->SetActive(true);
  if (MainCollider) MainCollider->SetEnabled(true);
  if (Animator) Animator->SetEnabled(true);
}

void Ragdoll2D::SetSimulationActive(bool active) {
  if (rootBone) rootBone->SetSimulated(active);
  for (const auto& bone : ragdollBones)
    if (bone) bone->SetSimulated(active);
}

// The factor applies to the current mass, so calls compound: 10 times 1.5 gives 15, and a second
// call gives 22.5. boneMass is untouched, so the next EnableBone starts from the authored mass
// again.
void Ragdoll2D::ExpandMass(float multiply) {
  std::vector<engine::Rigidbody2D*> bodies;
  gameObject()->GetComponentsInChildren(bodies, true);
  for (engine::Rigidbody2D* b : bodies)
    if (b->enabled()) b->SetMass(b->mass() * multiply);
}

// The limbs keep their bodies and fall apart as loose pieces; ragdollEnabled stays as it was.
void Ragdoll2D::DisconnectBody() {
  std::vector<engine::HingeJoint2D*> hinges;
  gameObject()->GetComponentsInChildren(hinges, true);
  for (engine::HingeJoint2D* h : hinges) RemoveNow(h);
}

void Ragdoll2D::ApplyRootVelocity(Vec2 velocity) {
  if (rootBone) rootBone->SetVelocity(velocity);
}

// Each bone gets the full force, not a share: a force of 5 on six live bones adds up to 30.
void Ragdoll2D::AddForce(Vec2 force, engine::ForceMode2D mode) {
  for (const auto& bone : ragdollBones)
    if (bone) bone->AddForce(force, mode);
}

void Ragdoll2D::AddForceAtPosition(Vec2 force, Vec2 position, engine::ForceMode2D mode) {
  for (const auto& bone : ragdollBones)
    if (bone) bone->AddForceOnPosition(force, position, mode);
}

void Ragdoll2D::ResetVelocity() {
  if (rootBone) {
    rootBone->SetVelocity({});
    rootBone->SetAngularVelocity(0.0f);
  }
  for (const auto& bone : ragdollBones)
    if (bone) bone->ResetVelocity();
}

Vec2 Ragdoll2D::Velocity() const { return rootBone ? rootBone->velocity() : Vec2{}; }

// Bones count with their authored boneMass, whether or not they have a body now. A root of 5 and
// three bones of 10 give 35.
float Ragdoll2D::TotalMass() const {
  float total = rootBone ? rootBone->mass() : 0.0f;
  for (const auto& bone : ragdollBones)
    if (bone) total += bone->boneMass;
  return total;
}
