/*
 * Exposes the grenade components by string name: a Field ties a name to a data member, and an
 * Operation ties a name to a method and its parameters. Members that the components fill in for
 * themselves at run time, such as the fuse time left or the grenade a countdown follows, are not
 * listed. The icon drawings are registered in the same call.
 */
#include "engine/assets/component_registration.h"
#include "engine/audio/audio_source.h"
#include "engine/render/animator.h"
#include "engine/render/particle_system.h"
#include "engine/render/text_mesh.h"
#include "player/grenade_behaviour.h"
#include "player/grenade_countdown.h"
#include "player/grenade_icon_sprites.h"
#include "player/grenade_thrower.h"
#include "player/player_registry.h"
#include "player/throw_trajectory.h"
#include "skins/character_skin.h"

// The compiler does not check these strings against the members, so renaming a member does not
// rename its field. Spellings such as borringDelay and explodeByCollsion must keep matching
// whatever refers to them by name.
void RegisterGrenadeComponents() {
  using namespace engine;
  RegisterComponent<ThrowTrajectory>("ThrowTrajectory")
      .Field("trajectorySimulationTime", &ThrowTrajectory::trajectorySimulationTime)
      .Field("trajectorySimulationDelta", &ThrowTrajectory::trajectorySimulationDelta)
      .Field("firstPointScale", &ThrowTrajectory::firstPointScale)
      .Field("lastPointScale", &ThrowTrajectory::lastPointScale)
      .Field("trajectoryPointPrefab", &ThrowTrajectory::trajectoryPointPrefab);
  // throwIndicator, grenadeMass and grenadeGravityScale are not fields: Awake looks up the first
  // on the object and reads the other two from bulletPrefab, so a value set from outside would be
  // overwritten.
  RegisterComponent<GrenadeThrower>("GrenadeThrower")
      .Field("skin", &GrenadeThrower::skin)
      .Field("bulletPrefab", &GrenadeThrower::bulletPrefab)
      .Field("throwPoint", &GrenadeThrower::throwPoint)
      .Field("throwForce", &GrenadeThrower::throwForce)
      .Field("animator", &GrenadeThrower::animator)
      .Field("borringTrigger", &GrenadeThrower::borringTrigger)
      .Field("idleState", &GrenadeThrower::idleState)
      .Field("borringDelay", &GrenadeThrower::borringDelay)
      .Field("throwAudio", &GrenadeThrower::throwAudio);
  // SetCounterActive carries a default of true for its argument, while both arguments of
  // OnTeleportation come without one. OnAnotherGrenadeExplosion leads to the same code as Explode.
  RegisterComponent<GrenadeBehaviour>("GrenadeBehaviour")
      .Field("timeToExplode", &GrenadeBehaviour::timeToExplode)
      .Field("explosionRadius", &GrenadeBehaviour::explosionRadius)
      .Field("explosionPower", &GrenadeBehaviour::explosionPower)
      .Field("explosionPowerGround", &GrenadeBehaviour::explosionPowerGround)
      .Field("throwRotationSpeed", &GrenadeBehaviour::throwRotationSpeed)
      .Field("explosionPrefab", &GrenadeBehaviour::explosionPrefab)
      .Field("grenadeCountdownPrefab", &GrenadeBehaviour::grenadeCountdownPrefab)
      .Field("grenadePrefab", &GrenadeBehaviour::grenadePrefab)
      .Field("trailParticles", &GrenadeBehaviour::trailParticles)
      .Field("explodeByCollsion", &GrenadeBehaviour::explodeByCollsion)
      .Field("ClusterExplode", &GrenadeBehaviour::ClusterExplode)
      .Field("ClusterNumber", &GrenadeBehaviour::ClusterNumber)
      .Field("explosionAudio", &GrenadeBehaviour::explosionAudio)
      .Field("hitAudio", &GrenadeBehaviour::hitAudio)
      .Field("audioCollisionVelocityThreshold", &GrenadeBehaviour::audioCollisionVelocityThreshold)
      .Field("explosionLayerMask", &GrenadeBehaviour::explosionLayerMask)
      .Operation("Explode", &GrenadeBehaviour::Explode)
      .Operation("OnAnotherGrenadeExplosion", &GrenadeBehaviour::OnAnotherGrenadeExplosion)
      .Operation("SetCounterActive", &GrenadeBehaviour::SetCounterActive, {Param("active", true)})
      .Operation("OnTeleportation", &GrenadeBehaviour::OnTeleportation, {Param("position"), Param("direction")});
  // Only offset is a setting; Awake finds the text, and SetConnections supplies both grenade
  // references.
  RegisterComponent<GrenadeCountdown>("GrenadeCountdown").Field("offset", &GrenadeCountdown::offset);
  RegisterGrenadeIconSprites();
}
