#pragma once
// A grenade: launched with an impulse and a spin, it bounces about and blows up when its fuse
// runs out (or, for a contact grenade, at its first contact once half a second old). The blast
// pushes bodies outward and hands its force to every Explodable in range; a cluster grenade
// also scatters fragments that go off on contact. Counted in flight from creation to removal.
#include "engine/assets/template_ref.h"
#include "engine/core/math.h"
#include "engine/object/object.h"
#include "engine/physics/layers.h"
#include "player/i_bullet.h"

namespace engine {
class AudioSource;
class Camera;
class GameObject;
class ParticleSystem;
class Rigidbody2D;
}  // namespace engine
class GrenadeCountdown;

class GrenadeBehaviour : public IBullet {
 public:
  static constexpr int kGroundLayer = 10;            // pushed by explosionPowerGround
  static constexpr float kContactArmingTime = 0.5f;  // a contact grenade's grace after launch
  static constexpr float kFragmentModifier = 0.3f;
  static constexpr float kFragmentPushFactor = 0.1f;  // of the parent's power
  static constexpr float kFragmentOffset = 0.5f;      // from the centre, along the fragment's right
  static constexpr float kEffectLifetime = 2.0f;

  float timeToExplode = 3.0f;
  float explosionRadius = 2.0f;
  float explosionPower = 5000.0f;
  float explosionPowerGround = 5000.0f;
  float throwRotationSpeed = 180.0f;  // degrees per second
  engine::TemplateRef explosionPrefab;
  engine::TemplateRef grenadeCountdownPrefab;
  engine::TemplateRef grenadePrefab;  // a cluster grenade's fragment
  engine::Ref<engine::ParticleSystem> trailParticles;
  bool explodeByCollsion = false;
  bool ClusterExplode = false;
  bool ClusterFragment = false;
  int ClusterNumber = 0;
  engine::Ref<engine::AudioSource> explosionAudio;  // outlives the grenade
  engine::Ref<engine::AudioSource> hitAudio;
  float audioCollisionVelocityThreshold = 0.5f;
  engine::LayerMask explosionLayerMask;

  // Run-time state.
  float timeLeftToExplode = 3.0f;
  bool exploding = false;
  engine::Ref<engine::Rigidbody2D> physicalBody;
  engine::Ref<engine::GameObject> counter;
  engine::Ref<GrenadeCountdown> grenadeCountdown;
  engine::Ref<engine::Camera> camera;

  float TimeLeftToExplode() const { return timeLeftToExplode; }
  engine::Rigidbody2D* PhysicalBody() const { return physicalBody.get(); }

  void Awake() override;
  void Update() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void OnDestroy() override;

  void Shoot(engine::Vec2 throwForce) override;
  void Explode();
  void OnAnotherGrenadeExplosion() { Explode(); }
  void SetCounterActive(bool active);
  void setAsFragment(const GrenadeBehaviour& parentGrenade, float modifier);
  void OnTeleportation(engine::Vec2 position, engine::Vec2 direction);

  // The whole-degree turn of fragment i of n (integer division, as the scatter has always been).
  static int FragmentAngle(int index, int count);

 private:
  bool OutOfBounds() const;
  void ScatterFragments();
  void Blast();
  void ApplyExplosionForce(engine::GameObject* target, float factor) const;
  void DetachParticles();
  void RemoveWithCounter();
  bool counted_ = false;
};
