#pragma once
// Lets a force tool hold an enemy by one limb: grabbing a living enemy kills it into a ragdoll,
// and the held limb is pinned at its joint, unable to turn, until it is let go.
#include <string>

#include "engine/object/component.h"
#include "engine/object/object.h"

class NPCEntity;
class Ragdoll2D;
class RagdollBone;

class EnemyForceInteractor : public engine::Component {
 public:
  // The limb held; it must have a hinge (not a free piece), since holding it edits the hinge.
  // Authored by the rig's bone name, since rig limbs are built at run time.
  engine::Ref<RagdollBone> mainRagdollBone;
  std::string mainBoneName = "Torso";
  bool isFroceInfluenced = false;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnForceInfluenced();
  void OnForceReleased();
  void OnRagdollEnabled();

 private:
  RagdollBone* MainBone();
  engine::Ref<NPCEntity> entity_;
  engine::Ref<Ragdoll2D> ragdoll_;
};
