#pragma once
// Ragdolls: a rig that switches from animation to physics. Ragdoll2D sits on the rig's root (the
// object with the character's main rigid body and the living body's collider); RagdollBone sits on
// each limb. When the ragdoll turns on, every limb gets a rigid body, its collider and a hinge
// with angle limits to the limb it hangs from; turning it off puts the limbs back in the pose
// they had at creation and takes the bodies and hinges away again.
//
// The limbs of an engine::Rig are built at run time, so a template cannot put RagdollBone
// components on them: it lists them in Ragdoll2D::boneSettings by bone name instead, and the
// ragdoll adds the components to the rig's bone objects before it collects its bones.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/physics/physics_types.h"

namespace engine {
class Animator;
class Collider2D;
class GameObject;
class HingeJoint2D;
class Rigidbody2D;
}  // namespace engine

class RagdollBone : public engine::Component {
 public:
  // Authored (or set by Ragdoll2D from its bone settings).
  float boneMass = 10.0f;
  float boneAngleLimitMin = -35.0f;  // degrees
  float boneAngleLimitMax = 35.0f;
  engine::Ref<engine::GameObject> ParentRig;  // what the limb hangs from; unset: the limb's parent
  bool hasNoJoint = false;                    // a free piece (a dropped weapon): no hinge
  // The limb's collider. When unset the limb gets a box of boneSize at boneOffset.
  engine::Ref<engine::Collider2D> boneCollider;
  engine::Vec2 boneSize{0.2f, 0.3f};
  engine::Vec2 boneOffset{};

  // The limb's body while the bone is on (or its own body when it had one from the start).
  engine::Ref<engine::Rigidbody2D> boneRigidBody;
  // Pose captured at creation, relative to the limb's parent, so the pose comes back where the
  // character is now and not where it stood when the level began.
  engine::Vec2 startingPos;
  float startingRot = 0.0f;

  void Awake() override;

  // Gives the limb its body (mass, gravity), collider and hinge.
  void EnableBone(float gravityScale);
  // Puts the limb back in its starting pose and takes its body and hinge away (a free piece
  // keeps a kinematic body).
  void DisableBone();
  void AddForce(engine::Vec2 force, engine::ForceMode2D mode = engine::ForceMode2D::Force);
  void AddForceOnPosition(engine::Vec2 force, engine::Vec2 position,
                          engine::ForceMode2D mode = engine::ForceMode2D::Force);
  void ResetVelocity();

  bool Simulated() const;
  void SetSimulated(bool simulated);
  bool IsEnabled() const { return boneEnabled_; }
  engine::HingeJoint2D* Joint() const { return joint_.get(); }
  // The body the hinge connects to: ParentRig's, else the limb parent's (null when it has none).
  engine::Rigidbody2D* ParentBody() const;

 private:
  engine::Ref<engine::HingeJoint2D> joint_;
  engine::Ref<engine::Rigidbody2D> retiredBody_;  // removed at the end of this frame
  engine::Ref<engine::Collider2D> ownCollider_;   // made by this bone
  bool ownsBody_ = false;
  bool boneEnabled_ = false;
};

// One limb of a rig as a template authors it for Ragdoll2D.
struct RagdollBoneSettings {
  std::string bone;  // the rig's bone name
  float mass = 10.0f;
  float angleMin = -35.0f;
  float angleMax = 35.0f;
  bool hasNoJoint = false;
  std::string parent;             // another bone to hang from; empty: the bone's own parent
  engine::Vec2 size{0.2f, 0.3f};  // the limb's box, in the bone's frame
  engine::Vec2 offset{};
};

class Ragdoll2D : public engine::Component {
 public:
  // Authored.
  engine::Ref<engine::GameObject> IKTransform;   // deactivated while the ragdoll is on
  engine::Ref<engine::Collider2D> MainCollider;  // the living body's collider; off while the ragdoll is on
  engine::Ref<engine::Animator> Animator;        // off while the ragdoll is on
  bool enableOnStart = false;
  std::vector<RagdollBoneSettings> boneSettings;
  // Layer given to the limbs when they are set up ("Ragdoll", "PlayerRagdoll"); empty: keep theirs.
  std::string boneLayer;

  // Collected at creation: every active RagdollBone below this object, in hierarchy order.
  std::vector<engine::Ref<RagdollBone>> ragdollBones;
  engine::Ref<engine::Rigidbody2D> rootBone;  // this object's own body
  bool ragdollEnabled = false;

  void Awake() override;
  void Start() override;

  void EnableRagdoll();
  void DisableRagdoll();
  void SetSimulationActive(bool active);
  void ExpandMass(float multiply);
  void DisconnectBody();
  void ApplyRootVelocity(engine::Vec2 velocity);
  void AddForce(engine::Vec2 force, engine::ForceMode2D mode = engine::ForceMode2D::Force);
  void AddForceAtPosition(engine::Vec2 force, engine::Vec2 position,
                          engine::ForceMode2D mode = engine::ForceMode2D::Force);
  void ResetVelocity();

  engine::Vec2 Velocity() const;
  bool RagdollEnabled() const { return ragdollEnabled; }
  void SetRagdollEnabled(bool value) { ragdollEnabled = value; }
  // Every bone's boneMass plus the root body's mass.
  float TotalMass() const;

  // Adds the RagdollBone components named in boneSettings to the rig's bones and collects the
  // bones, once the rig has been built. Runs by itself at Awake (or Start, when the rig is built
  // later); call it again after changing boneSettings from code.
  void CollectBones();

 private:
  bool collected_ = false;
};
