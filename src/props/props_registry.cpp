/*
 * Describes the prop classes to the component registry by pairing text names with member pointers.
 * RegisterPropComponents calls the blast group first, then registers the death causes, the record
 * that uses them and the components of this folder, and ends with the chain, switch and moving
 * groups. The names are separate from the C++ identifiers, so renaming a member leaves its
 * registered name unchanged until the string is edited too.
 */
#include "props/props_registry.h"

#include "engine/assets/component_registration.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/shapes.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "props/destructible.h"
#include "props/electric_wall.h"
#include "props/electric_wall_segment.h"
#include "props/laser_behaviour.h"
#include "props/laser_particles.h"
#include "props/laser_switch.h"
#include "props/moving_props_registry.h"
#include "props/saw.h"
#include "props/spikes.h"
#include "props/spikes_effector.h"

void RegisterPropComponents() {
  using namespace engine;
  // The group functions are already called from here, so a start-up that also called one directly
  // would register its types twice.
  RegisterBlastPropComponents();
  // The numbers are written out here and not taken from the C++ enumerators, so a change to the
  // values of DeathCause has to be repeated in this list by hand.
  RegisterEnumValues<DeathCause>("DeathCause", {{"DEFAULT", 0},
                                                {"SAW", 1},
                                                {"SPIKES", 2},
                                                {"TAZER", 3},
                                                {"LASER", 4},
                                                {"COLLISION", 5},
                                                {"EXPLOSION", 6},
                                                {"KATANA", 7},
                                                {"KUNAI", 8}});
  // A record carries fields only. It follows the enum because its deathCause field is a cause, and
  // it comes before Destructible, whose deathEvents table is built from such entries.
  RegisterRecord<DeathCauseEvent>("DeathCauseEvent")
      .Field("deathCause", &DeathCauseEvent::deathCause)
      .Field("deathEvent", &DeathCauseEvent::deathEvent);
  // CallDestruction takes an argument, so it is registered with a Param naming it; operations
  // without arguments leave that list out.
  RegisterComponent<Destructible>("Destructible")
      .Field("DestroyOnCollison", &Destructible::DestroyOnCollison)
      .Field("deathEvents", &Destructible::deathEvents)
      .Event("onDeath", &Destructible::onDeath)
      .Operation("CallDestruction", &Destructible::CallDestruction, {Param("deathCause")});

  // Saw exposes settings only, with no event or operation to reach by name.
  RegisterComponent<Saw>("Saw")
      .Field("rotationTransform", &Saw::rotationTransform)
      .Field("rotationSpeed", &Saw::rotationSpeed)
      .Field("sawAudio", &Saw::sawAudio);

  // The two names differ only in the case of the first letter: lower case is the event member,
  // upper case is the method. Both strings must keep their case to stay distinct.
  RegisterComponent<SpikesEffector>("SpikesEffector")
      .Event("onSpikeEnter", &SpikesEffector::onSpikeEnter)
      .Operation("OnSpikeEnter", &SpikesEffector::OnSpikeEnter);
  RegisterComponent<Spikes>("Spikes")
      .Field("spawnedSpikes", &Spikes::spawnedSpikes)
      .Field("connectBody", &Spikes::connectBody)
      .Field("bloodParticlesPrefab", &Spikes::bloodParticlesPrefab)
      .Field("overlapingCollider", &Spikes::overlapingCollider)
      .Field("overlapingLayer", &Spikes::overlapingLayer)
      .Field("spikeAudio", &Spikes::spikeAudio);

  // The strings repeat the method names letter for letter, EnablePartciles included.
  RegisterComponent<LaserParticles>("LaserParticles")
      .Field("particles", &LaserParticles::particles)
      .Operation("EnablePartciles", &LaserParticles::EnablePartciles)
      .Operation("DisableParticles", &LaserParticles::DisableParticles);
  // On and off are two operations without arguments here, unlike SetElectricityActive on the wall
  // segment below, which takes the state as its parameter.
  RegisterComponent<LaserBehaviour>("LaserBehaviour")
      .Field("particles", &LaserBehaviour::particles)
      .Field("beamTransform", &LaserBehaviour::beamTransform)
      .Field("beamSpriteRenderer", &LaserBehaviour::beamSpriteRenderer)
      .Field("shineSpriteRenderer", &LaserBehaviour::shineSpriteRenderer)
      .Field("beamCollider", &LaserBehaviour::beamCollider)
      .Field("laserEndParticles", &LaserBehaviour::laserEndParticles)
      .Field("maxBeamSize", &LaserBehaviour::maxBeamSize)
      .Field("startDelay", &LaserBehaviour::startDelay)
      .Field("beamLayerMask", &LaserBehaviour::beamLayerMask)
      .Field("dontTryToDestroyMask", &LaserBehaviour::dontTryToDestroyMask)
      .Field("deathAudio", &LaserBehaviour::deathAudio)
      .Operation("EnableLaser", &LaserBehaviour::EnableLaser)
      .Operation("DisableLaser", &LaserBehaviour::DisableLaser);
  // Only the timing and the laser reference are registered; the switch offers no operation of its
  // own.
  RegisterComponent<LaserSwitch>("LaserSwitch")
      .Field("laser", &LaserSwitch::laser)
      .Field("startInterval", &LaserSwitch::startInterval)
      .Field("activeTime", &LaserSwitch::activeTime)
      .Field("inactiveTime", &LaserSwitch::inactiveTime)
      .Field("enableOnStart", &LaserSwitch::enableOnStart);

  RegisterComponent<ElectricWall>("ElectricWall")
      .Field("closed", &ElectricWall::closed)
      .Field("killMask", &ElectricWall::killMask)
      .Field("killAreaSize", &ElectricWall::killAreaSize)
      .Field("onKillAudio", &ElectricWall::onKillAudio)
      .Operation("UpdateSegmentAt", &ElectricWall::UpdateSegmentAt, {Param("index")});
  // Each segment carries its own timing fields, so segments of one wall can be given different
  // rhythms.
  RegisterComponent<ElectricWallSegment>("ElectricWallSegment")
      .Field("startDisabled", &ElectricWallSegment::startDisabled)
      .Field("changeActiveState", &ElectricWallSegment::changeActiveState)
      .Field("startWait", &ElectricWallSegment::startWait)
      .Field("activeTime", &ElectricWallSegment::activeTime)
      .Field("inactiveTime", &ElectricWallSegment::inactiveTime)
      .Field("segmentRenderer", &ElectricWallSegment::segmentRenderer)
      .Field("activeSprite", &ElectricWallSegment::activeSprite)
      .Field("disabledSprite", &ElectricWallSegment::disabledSprite)
      .Field("electricity", &ElectricWallSegment::electricity)
      .Field("sparkParticles", &ElectricWallSegment::sparkParticles)
      .Field("electricityGfxOffset", &ElectricWallSegment::electricityGfxOffset)
      .Operation("SetElectricityActive", &ElectricWallSegment::SetElectricityActive, {Param("active")})
      .Operation("RequestUpdateTransform", &ElectricWallSegment::RequestUpdateTransform);

  RegisterChainComponents();
  RegisterSwitchComponents();
  RegisterMovingPropComponents();
}
