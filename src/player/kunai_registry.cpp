/*
 * Exposes the kunai projectile, the component that shoots it and the death-particle records by
 * string name, so that settings and methods can be reached without their C++ types. IBullet is
 * registered ahead of BulletBehaviour, which names it as its base.
 */
#include "engine/assets/component_registration.h"
#include "engine/audio/audio_source.h"
#include "engine/render/animator.h"
#include "engine/render/particle_system.h"
#include "player/bullet_behaviour.h"
#include "player/character_bullet_shoot.h"
#include "player/player_registry.h"
#include "skins/character_skin.h"

void RegisterKunaiComponents() {
  using namespace engine;
  RegisterRecord<DeathParticle>("DeathParticle")
      .Field("cause", &DeathParticle::cause)
      .Field("particlesPrefab", &DeathParticle::particlesPrefab);
  RegisterRecord<DeathParticles>("DeathParticles").Field("particles", &DeathParticles::particles);
  // Has no fields of its own; it gives the Base link of BulletBehaviour a registered type to refer
  // to, so it has to stay above it.
  RegisterComponent<IBullet>("IBullet");
  // SpawnDeathParticles and Detach carry defaults, DeathCause::DEFAULT and false, for their
  // arguments. Shoot and OnTeleportation declare none.
  RegisterComponent<BulletBehaviour>("BulletBehaviour")
      .Base<IBullet>()
      .Field("bulletHitParticles", &BulletBehaviour::bulletHitParticles)
      .Field("destroyParticles", &BulletBehaviour::destroyParticles)
      .Field("stackingTags", &BulletBehaviour::stackingTags)
      .Field("penetrateDistance", &BulletBehaviour::penetrateDistance)
      .Field("trailParticles", &BulletBehaviour::trailParticles)
      .Field("hitAudioClips", &BulletBehaviour::hitAudioClips)
      .Field("hitAudioSource", &BulletBehaviour::hitAudioSource)
      .Operation("Shoot", &BulletBehaviour::Shoot, {Param("direction")})
      .Operation("DestroyBullet", &BulletBehaviour::DestroyBullet)
      .Operation("SpawnDeathParticles", &BulletBehaviour::SpawnDeathParticles, {Param("cause", DeathCause::DEFAULT)})
      .Operation("OnTeleportation", &BulletBehaviour::OnTeleportation, {Param("position"), Param("direction")})
      .Operation("Detach", &BulletBehaviour::Detach, {Param("state", false)});
  // The names follow the members letter for letter: ThrowAudio starts with a capital here, unlike
  // throwAudio of GrenadeThrower, so settings cannot be carried over between the two by name.
  RegisterComponent<CharacterBulletShoot>("CharacterBulletShoot")
      .Field("skin", &CharacterBulletShoot::skin)
      .Field("bulletPrefab", &CharacterBulletShoot::bulletPrefab)
      .Field("shootPoint", &CharacterBulletShoot::shootPoint)
      .Field("animator", &CharacterBulletShoot::animator)
      .Field("borringTrigger", &CharacterBulletShoot::borringTrigger)
      .Field("idleState", &CharacterBulletShoot::idleState)
      .Field("borringDelay", &CharacterBulletShoot::borringDelay)
      .Field("ThrowAudio", &CharacterBulletShoot::ThrowAudio);
}
