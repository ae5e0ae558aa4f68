#pragma once
// The katana dash. The character stands on a floor, wall or ceiling; on release it dashes along
// the aim with gravity off, cutting every destructible it touches, until it meets a surface of
// the stop layers. There it sticks with its feet on the surface, in a pose picked by the
// surface's tilt and by whether both feet have ground. Surfaces with a PlayerAttacher carry it.
#include <vector>

#include "engine/assets/template_ref.h"
#include "engine/core/event.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/physics/layers.h"
#include "player/angle_dependant_animation.h"
#include "player/i_aim_listener.h"

namespace engine {
class Animator;
class Collider2D;
class ParticleSystem;
class Rigidbody2D;
struct Collision2D;
}  // namespace engine

class PlayerAttacher;
class PlayerAudio;

class PlayerController : public engine::Component, public IAimListener {
 public:
  // Authored.
  engine::Ref<PlayerAudio> playerAudio;
  engine::Ref<engine::Transform> CenterPoint;       // dash ray and foot rays start here
  engine::Ref<engine::GameObject> StaticCollider;   // on while standing
  engine::Ref<engine::GameObject> DynamicCollider;  // on while flying
  engine::Ref<engine::Animator> TarvekAnimator;
  engine::Ref<engine::GameObject> AnimatorContainer;  // holds the animated body; turned for poses
  float PlayerVelocity = 20.0f;                       // dash impulse per unit of direction
  engine::LayerMask StopLayers;                       // surfaces that end a dash
  engine::LayerMask collisionLayer;                   // what the aim ray can hit
  float detectionWidth = 1.0f;
  float detectionPrecision = 1.1f;
  float minimalDashDistance = 2.0f;
  std::vector<AngleDependantAnimation> angleRanges;
  engine::TemplateRef SlashParticles;
  engine::TemplateRef DustParticles;
  engine::Ref<engine::ParticleSystem> TrailParticles;
  engine::Event<engine::Vec2> onDash;         // the dash direction
  engine::Event<engine::Collider2D*> onLand;  // the surface landed on

  // State.
  engine::Ref<engine::Rigidbody2D> Rig;
  bool inputDisabled = true;  // the first dash waits for the first landing
  bool isAttachedToObject = false;
  engine::Vec2 childLocalPos;
  float childLocalRot = 0.0f;
  engine::Vec2 dashVelocity;
  float currentTimer = 0.0f;
  float animationDelay = 0.0f;
  engine::Ref<engine::Transform> originalParent;

  static constexpr float kDetachedMass = 20.0f;
  static constexpr float kDetachedGravityScale = 3.0f;

  // Aim: only the release acts.
  void OnAimBegin(engine::Vec2) override {}
  void OnAimUpdate(engine::Vec2) override {}
  void OnAimEnd(engine::Vec2 direction) override;

  // Dashes along the direction unless input is blocked or a surface on the line is nearer than
  // minimalDashDistance (distance 0: nothing on the line, which is allowed).
  void OnDash(engine::Vec2 shootDirection, float distance);
  void OnExplosion(engine::Vec2 explosionVector);
  void OnMoleHit() { OnExplosion({0, 0}); }
  void OnTrampolineBounce(engine::Vec2 reflectDirection);
  void OnTeleportation(engine::Vec2 position, engine::Vec2 direction);
  void OnDeath();
  void ToggleInput(bool blockInput);
  void AttachToGround(PlayerAttacher* attacher);
  void DetachFromGround(PlayerAttacher* attacher);
  void OnGroundEncounter(const engine::Collision2D& collision);

  // Both foot rays find ground.
  bool CheckGroundWidth() const;
  // Surface tilt of the character's current rotation, 0 … 180.
  float Tilt() const;
  // The first angleRanges entry covering the tilt, or an empty one.
  AngleDependantAnimation PoseForTilt(float tilt) const;
  void PlayAngleDependantAnimation(bool isWide);
  void PlayAngleDepentantBoredAnimation();
  void SetAnimationOffset(engine::Vec2 offset);
  void SwitchColliders(bool standing);

  bool IsStanding() const { return standing_; }
  PlayerAttacher* AttachedTo() const { return attachedTo_.get(); }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

 private:
  void Cut(engine::GameObject* other);
  void PlayState(const std::string& state);

  bool standing_ = false;  // stuck to a surface (a repeat contact with it is not a new landing)
  bool dead_ = false;
  engine::Ref<PlayerAttacher> attachedTo_;
};
