#include "enemies/enemy_force_interactor.h"

#include "enemies/npc_entity.h"
#include "enemies/ragdoll_2d.h"
#include "engine/object/game_object.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/rig.h"

void EnemyForceInteractor::Awake() {
  entity_ = gameObject()->GetComponent<NPCEntity>();
  ragdoll_ = gameObject()->GetComponent<Ragdoll2D>();
}

// The entity's event calls back here, so a grab of a living enemy finishes once it is a ragdoll.
void EnemyForceInteractor::OnEnable() {
  if (entity_) entity_->onRagdollEnabled.Subscribe(this, &EnemyForceInteractor::OnRagdollEnabled);
}

void EnemyForceInteractor::OnDisable() {
  if (entity_) entity_->onRagdollEnabled.Unsubscribe(this, &EnemyForceInteractor::OnRagdollEnabled);
}

RagdollBone* EnemyForceInteractor::MainBone() {
  if (!mainRagdollBone && !mainBoneName.empty())
    if (auto* rig = gameObject()->GetComponent<engine::Rig>())
      if (engine::GameObject* bone = rig->BoneObject(mainBoneName)) mainRagdollBone = bone->GetComponent<RagdollBone>();
  return mainRagdollBone.get();
}

void EnemyForceInteractor::OnForceInfluenced() {
  isFroceInfluenced = true;
  if (ragdoll_ && ragdoll_->RagdollEnabled()) {
    RagdollBone* bone = MainBone();
    if (!bone) return;
    if (bone->boneRigidBody) bone->boneRigidBody->SetFreezeRotation(true);
    if (engine::HingeJoint2D* hinge = bone->Joint()) {
      hinge->SetAutoConfigureConnectedAnchor(false);
      hinge->SetAnchor({0, 0});
      hinge->SetConnectedAnchor({0, 0});
    }
    return;
  }
  // Alive: the grab kills it, launched by its own position; the ragdoll it turns into raises
  // onRagdollEnabled, which brings us back into the branch above.
  if (entity_) entity_->Kill(transform()->position(), {0, 0});
}

void EnemyForceInteractor::OnForceReleased() {
  isFroceInfluenced = false;
  if (ragdoll_ && ragdoll_->RagdollEnabled())
    if (RagdollBone* bone = MainBone(); bone && bone->boneRigidBody) bone->boneRigidBody->SetFreezeRotation(false);
}

void EnemyForceInteractor::OnRagdollEnabled() {
  if (isFroceInfluenced) OnForceInfluenced();
}
