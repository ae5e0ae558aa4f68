#pragma once
// The kunai: flies straight at a constant speed, kills every destructible thing it passes
// through, and stops at the first solid body, where it sticks (surfaces whose tag is listed) or
// vanishes. It counts itself among the projectiles in flight until it stops or is destroyed.
#include <array>
#include <vector>

#include "enemies/tags_list.h"
#include "engine/assets/template_ref.h"
#include "engine/audio/audio_clip.h"
#include "engine/object/object.h"
#include "player/death_particles.h"
#include "player/i_bullet.h"

class AppearingPhysicalObject;

namespace engine {
class AudioSource;
class Camera;
class Collider2D;
class ParticleSystem;
class Rigidbody2D;
}  // namespace engine

class BulletBehaviour : public IBullet {
 public:
  static inline float BULLET_SPEED = 25.0f;
  static constexpr int OVERLAP_SLOTS = 10;
  // Lifetime of the hit and death effects.
  static constexpr float PARTICLES_LIFETIME = 2.0f;
  // The push that starts a loose kunai falling, per unit of mass and fixed step.
  static constexpr float DETACH_FORCE = 5000.0f;
  // How long a kunai that came loose falls before it is removed.
  static constexpr float LOOSE_LIFETIME = 3.0f;

  // Authored.
  engine::TemplateRef bulletHitParticles;
  DeathParticles destroyParticles;
  TagsList stackingTags;
  float penetrateDistance = 0.2f;
  engine::Ref<engine::ParticleSystem> trailParticles;
  std::vector<engine::ClipRef> hitAudioClips;
  engine::Ref<engine::AudioSource> hitAudioSource;

  // Found at creation.
  engine::Ref<engine::Rigidbody2D> physicalBody;
  engine::Ref<engine::Collider2D> bodyCollider;
  engine::Ref<engine::Camera> mainCamera;
  std::array<engine::Collider2D*, OVERLAP_SLOTS> overlapResult{};
  engine::Vec2 shootDirection;

  // Still flying: the body has not been stopped.
  bool IsActive() const;
  // Whether the kunai is still among the projectiles in flight.
  bool IsCounted() const { return counted_; }

  void Awake() override;
  void FixedUpdate() override;
  void Update() override;
  void OnDestroy() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

  void Shoot(engine::Vec2 direction) override;
  void DestroyBullet();
  void SpawnDeathParticles(DeathCause cause);
  void OnTeleportation(engine::Vec2 position, engine::Vec2 direction);
  // The surface the kunai is stuck in changed state: it comes loose and falls.
  void Detach(bool state);

  // Outside the area kunais may fly in: the visible rectangle enlarged by 1 / aspect.
  static bool IsOutOfBounds(engine::Vec2 position, float orthographicSize, float aspect);

 private:
  void LeaveFlightCount();
  void KillOverlapped();
  void Stop();
  // It now rides with the surface it hit.
  void StickInto(engine::Collider2D* surface);

  void LetGoOfSurface();

  bool counted_ = false;
  bool stopped_ = false;
  // The appearing surface it is stuck in, whose changes it listens to.
  engine::Ref<AppearingPhysicalObject> stuckIn_;
};
