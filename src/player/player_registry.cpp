/*
 * Makes the player's components known to the engine under text names, so that authored data can
 * create them and reach their members. Each chain ties a string to a member pointer: fields hold
 * authored values, events can be listened to, and operations can be called by name with the listed
 * parameters. The strings are a contract of their own, separate from the C++ names they repeat.
 * Members left out of a chain keep their in-class defaults or are filled in by the component's own
 * code.
 */
#include "player/player_registry.h"

#include "engine/assets/component_registration.h"
#include "engine/audio/audio_source.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/rig.h"
#include "player/animation_events.h"
#include "player/direction_aimer.h"
#include "player/direction_input.h"
#include "player/look_at_aimer.h"
#include "player/main_character.h"
#include "player/player_audio.h"
#include "player/player_controller.h"
#include "player/player_dash_trajectory.h"
#include "player/player_death_manager.h"
#include "player/refused_release.h"
#include "player/throwing_input.h"
#include "props/player_attacher.h"
#include "skins/character_skin.h"

// A new authored member needs an entry here besides its declaration. The compiler checks the
// member pointer but not the string, so a mistyped name still builds. Renaming a member in C++
// needs no change to its string, while changing the string cuts off data that uses the old one.
void RegisterPlayerComponents() {
  using namespace engine;
  // Ammunition, grenades and kunai keep their chains in functions of their own; calling them here
  // lets one call cover the whole group.
  RegisterAmmunitionComponents();
  RegisterGrenadeComponents();
  RegisterKunaiComponents();
  // Registered by name alone: it can be placed on an object, but this chain offers nothing to set
  // or call.
  RegisterComponent<MainCharacter>("MainCharacter");
  RegisterComponent<RefusedRelease>("RefusedRelease")
      .Field("refusedAudio", &RefusedRelease::refusedAudio)
      .Field("refusedParticles", &RefusedRelease::refusedParticles)
      .Field("puffPoint", &RefusedRelease::puffPoint);
  RegisterComponent<DirectionInput>("DirectionInput")
      .Field("aimOrigin", &DirectionInput::aimOrigin)
      .Field("inputEnabled", &DirectionInput::inputEnabled);
  // The switch is spelled inputEnable here and inputEnabled on DirectionInput. Each string follows
  // its own member, so the two are not interchangeable in data.
  RegisterComponent<ThrowingInput>("ThrowingInput")
      .Field("inputSize", &ThrowingInput::inputSize)
      .Field("inputModifier", &ThrowingInput::inputModifier)
      .Field("inputEnable", &ThrowingInput::inputEnable);
  RegisterComponent<DirectionAimer>("DirectionAimer")
      .Field("lineRenderer", &DirectionAimer::lineRenderer)
      .Field("lineLength", &DirectionAimer::lineLength)
      .Field("aimTransform", &DirectionAimer::aimTransform);
  RegisterComponent<LookAtAimer>("LookAtAimer")
      .Field("rotateTransform", &LookAtAimer::rotateTransform)
      .Field("animate", &LookAtAimer::animate)
      .Field("rig", &LookAtAimer::rig)
      .Field("boneName", &LookAtAimer::boneName)
      .Field("angleOffset", &LookAtAimer::angleOffset);

  // A record, not a component: it is a plain value that lives inside another component's field,
  // here the elements of PlayerController::angleRanges. The order of those elements matters,
  // because the first range that covers a tilt wins.
  RegisterRecord<AngleDependantAnimation>("AngleDependantAnimation")
      .Field("AngleRange", &AngleDependantAnimation::AngleRange)
      .Field("AnimationOffset", &AngleDependantAnimation::AnimationOffset)
      .Field("WideAnimationName", &AngleDependantAnimation::WideAnimationName)
      .Field("NarrowAnimationName", &AngleDependantAnimation::NarrowAnimationName)
      .Field("BoredAnimations", &AngleDependantAnimation::BoredAnimations);
  // Only the authored half of the controller is exposed; run-time state such as inputDisabled or
  // dashVelocity stays out. OnDash called with a direction alone gets distance 0, which means a
  // clear line, so minimalDashDistance does not hold it back. OnExplosion without a vector gets
  // zero, the same call OnMoleHit makes. ToggleInput takes true to block, the reverse of canShoot
  // on the trajectory component. Attaching to ground and ground contact take engine objects and
  // are reached from code only.
  RegisterComponent<PlayerController>("PlayerController")
      .Field("playerAudio", &PlayerController::playerAudio)
      .Field("CenterPoint", &PlayerController::CenterPoint)
      .Field("StaticCollider", &PlayerController::StaticCollider)
      .Field("DynamicCollider", &PlayerController::DynamicCollider)
      .Field("TarvekAnimator", &PlayerController::TarvekAnimator)
      .Field("AnimatorContainer", &PlayerController::AnimatorContainer)
      .Field("PlayerVelocity", &PlayerController::PlayerVelocity)
      .Field("StopLayers", &PlayerController::StopLayers)
      .Field("collisionLayer", &PlayerController::collisionLayer)
      .Field("detectionWidth", &PlayerController::detectionWidth)
      .Field("detectionPrecision", &PlayerController::detectionPrecision)
      .Field("minimalDashDistance", &PlayerController::minimalDashDistance)
      .Field("angleRanges", &PlayerController::angleRanges)
      .Field("SlashParticles", &PlayerController::SlashParticles)
      .Field("DustParticles", &PlayerController::DustParticles)
      .Field("TrailParticles", &PlayerController::TrailParticles)
      .Event("onDash", &PlayerController::onDash)
      .Event("onLand", &PlayerController::onLand)
      .Operation("OnDash", &PlayerController::OnDash, {Param("shootDirection"), Param("distance", 0.0f)})
      .Operation("OnExplosion", &PlayerController::OnExplosion, {Param("explosionVector", Vec2{})})
      .Operation("OnMoleHit", &PlayerController::OnMoleHit)
      .Operation("OnTrampolineBounce", &PlayerController::OnTrampolineBounce, {Param("reflectDirection")})
      .Operation("OnTeleportation", &PlayerController::OnTeleportation, {Param("position"), Param("direction")})
      .Operation("OnDeath", &PlayerController::OnDeath)
      .Operation("ToggleInput", &PlayerController::ToggleInput, {Param("blockInput")});

  // mainCamera is left out because Awake overwrites it. An unset player or TrajectoryStartingPoint
  // is filled from the component's own object, but lineRenderer has no such fallback: without it
  // no line ever counts as shown, so a release over UI is ignored. raycastLayer is separate from
  // the controller's collisionLayer and has to be set on its own.
  RegisterComponent<PlayerDashTrajectory>("PlayerDashTrajectory")
      .Field("player", &PlayerDashTrajectory::player)
      .Field("TrajectoryStartingPoint", &PlayerDashTrajectory::TrajectoryStartingPoint)
      .Field("lineRenderer", &PlayerDashTrajectory::lineRenderer)
      .Field("raycastLayer", &PlayerDashTrajectory::raycastLayer)
      .Field("canShoot", &PlayerDashTrajectory::canShoot);
  // The cause has a default, so OnPlayerDeath can also be called where no cause is known;
  // PlayerDeathManager::onDead carries a value of the same type.
  RegisterComponent<PlayerAudio>("PlayerAudio")
      .Field("movingAudioClips", &PlayerAudio::movingAudioClips)
      .Field("shoutAudioClips", &PlayerAudio::shoutAudioClips)
      .Field("landingAudioClips", &PlayerAudio::landingAudioClips)
      .Field("deathAudioClips", &PlayerAudio::deathAudioClips)
      .Field("landingMask", &PlayerAudio::landingMask)
      .Field("playerAudioSource", &PlayerAudio::playerAudioSource)
      .Operation("OnPlayerStartMoving", &PlayerAudio::OnPlayerStartMoving)
      .Operation("OnPlayerDeath", &PlayerAudio::OnPlayerDeath, {Param("cause", DeathCause::DEFAULT)});
  RegisterComponent<PlayerAttacher>("PlayerAttacher")
      .Event("OnAttach", &PlayerAttacher::OnAttach)
      .Event("OnDetach", &PlayerAttacher::OnDetach)
      .Operation("Attach", &PlayerAttacher::Attach)
      .Operation("Detach", &PlayerAttacher::Detach)
      .Operation("ChangeState", &PlayerAttacher::ChangeState, {Param("attach")});

  RegisterComponent<AnimationEvents>("AnimationEvents")
      .Field("animator", &AnimationEvents::animator)
      .Event("firstEvent", &AnimationEvents::firstEvent)
      .Event("secondEvent", &AnimationEvents::secondEvent)
      .Operation("InvokeEvent", &AnimationEvents::InvokeEvent)
      .Operation("InvokeSecondEvent", &AnimationEvents::InvokeSecondEvent);
  RegisterComponent<SelectRandomAnimation>("SelectRandomAnimation")
      .Field("stateName", &SelectRandomAnimation::stateName)
      .Field("paramName", &SelectRandomAnimation::paramName)
      .Field("animationsAmount", &SelectRandomAnimation::animationsAmount)
      .Field("animator", &SelectRandomAnimation::animator)
      .Operation("OnStateEnter", &SelectRandomAnimation::OnStateEnter);

  // The reactions without parameters are listed so that each cause can be connected by name.
  // CrushDeath is absent: it needs the hand's transform and is called from code. The controller
  // and camera are looked up in Awake, and the shock and crush timings are compile-time constants,
  // so none of these can be authored. The string tazerParicles repeats the member's spelling and
  // must stay in step with the data.
  RegisterComponent<PlayerDeathManager>("PlayerDeathManager")
      .Field("animator", &PlayerDeathManager::animator)
      .Field("skin", &PlayerDeathManager::skin)
      .Field("tazerParicles", &PlayerDeathManager::tazerParicles)
      .Event("onDead", &PlayerDeathManager::onDead)
      .Operation("DefaultDeath", &PlayerDeathManager::DefaultDeath)
      .Operation("LaserDeath", &PlayerDeathManager::LaserDeath)
      .Operation("SpikesDeath", &PlayerDeathManager::SpikesDeath)
      .Operation("SawDeath", &PlayerDeathManager::SawDeath)
      .Operation("TazerDeath", &PlayerDeathManager::TazerDeath)
      .Operation("ToggleMovement", &PlayerDeathManager::ToggleMovement, {Param("enabled")});
}
