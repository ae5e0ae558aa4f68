#pragma once
// Turns each lethal event into the player's death: a look by cause (beaten, burned,
// electrocuted), an optional staged sequence (an electric shock, a hugger's crushing hand), the
// switch to a ragdoll and the one report that the player died. A character that leaves the
// play area dies at once.
#include "engine/assets/template_ref.h"
#include "engine/core/event.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/time/coroutine.h"
#include "props/death_cause.h"

namespace engine {
class Animator;
class Camera;
}  // namespace engine

class CharacterSkin;
class PlayerController;
class Ragdoll2D;

class PlayerDeathManager : public engine::Component {
 public:
  static constexpr int kShockPeriods = 5;
  static constexpr float kShockPeriodSeconds = 0.2f;
  static constexpr float kCrushSeconds = 1.5f;
  static constexpr float kAreaFactor = 1.5f;  // the play area, in camera half-sizes

  engine::Ref<engine::Camera> camera;
  engine::Ref<PlayerController> playerController;
  engine::Ref<engine::Animator> animator;
  engine::Ref<CharacterSkin> skin;
  engine::TemplateRef tazerParicles;
  bool isDead = false;
  engine::Event<DeathCause> onDead;

  // Reactions, connected to the character's Destructible by cause.
  void DefaultDeath();
  void LaserDeath();
  void SpikesDeath();
  void SawDeath();
  void TazerDeath();
  // A hugger holds the character in its hand for a while, then it dies.
  void CrushDeath(engine::Transform* hand);

  void OnDeath(engine::Vec2 hitForce, engine::Vec2 hitPoint);
  Ragdoll2D* CreateRagdoll(engine::Vec2 hitForce, engine::Vec2 hitPoint);
  void ToggleMovement(bool enabled);

  // A shock or a crush has begun and has not yet ended in death.
  bool IsDying() const { return dying_; }
  // The character's position is outside the play area of the camera.
  bool IsOutsideArea() const;
  // The ragdoll on the character's object, else the one on its rig below.
  Ragdoll2D* FindRagdoll() const;

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  engine::Coroutine ShockSequence();
  engine::Coroutine CrushSequence();
  void PlayState(const char* state);
  engine::Vec2 TrackedPosition() const;

  bool dying_ = false;
  bool removed_ = false;
};
