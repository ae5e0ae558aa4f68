/*
 * Describes the blast, magnet, trampoline, shake and force components to the component registry.
 * Each chain gives a type its name, then the fields it exposes by member pointer, its events, and
 * its operations with their parameters. No component is created here and no operation is run. A
 * member that is not listed in its chain is not made known by this function.
 */
#include "engine/assets/component_registration.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/point_effector2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/shapes.h"
#include "engine/render/animator.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "props/camera_shake.h"
#include "props/circle_path_creator.h"
#include "props/destructible_box.h"
#include "props/explodable.h"
#include "props/explosion_box.h"
#include "props/force_interactor.h"
#include "props/magnet_behaviour.h"
#include "props/props_registry.h"
#include "props/trampoline_behaviour.h"
#include "props/trampoline_receiver.h"
#include "util/particle_detacher.h"

// Each string is separate from the C++ identifier beside it: renaming a member in code leaves its
// registered name as it was, and changing the string changes the name for whoever looks it up.
void RegisterBlastPropComponents() {
  using namespace engine;
  // The operation is described with one named parameter, explosionForce, whose supplied value is
  // an empty Vec2.
  RegisterComponent<Explodable>("Explodable")
      .Event("OnExplosionEvent", &Explodable::OnExplosionEvent)
      .Operation("OnExplosion", &Explodable::OnExplosion, {Param("explosionForce", Vec2{})});
  // The strings canExplodeByCollsion and explostionExclusionMask follow their members letter for
  // letter; any other spelling would be a different name to the registry.
  RegisterComponent<ExplosionBox>("ExplosionBox")
      .Field("explosionRadius", &ExplosionBox::explosionRadius)
      .Field("explosionPower", &ExplosionBox::explosionPower)
      .Field("canExplodeByCollsion", &ExplosionBox::canExplodeByCollsion)
      .Field("explodingVelocityThreshold", &ExplosionBox::explodingVelocityThreshold)
      .Field("collisionIgnoreTags", &ExplosionBox::collisionIgnoreTags)
      .Field("explosionPrefab", &ExplosionBox::explosionPrefab)
      .Field("explostionExclusionMask", &ExplosionBox::explostionExclusionMask)
      .Field("explosionAudio", &ExplosionBox::explosionAudio)
      .Operation("Explode", &ExplosionBox::Explode, {Param("delay", 0.0f)});
  // Each chain lists its own fields, so collisionIgnoreTags is registered here as well as for
  // ExplosionBox. DestroyBox has no parameter list, whereas Explode above takes a delay.
  RegisterComponent<DestructibleBox>("DestructibleBox")
      .Field("destructionParticles", &DestructibleBox::destructionParticles)
      .Field("destroyVelocityThreshold", &DestructibleBox::destroyVelocityThreshold)
      .Field("collisionIgnoreTags", &DestructibleBox::collisionIgnoreTags)
      .Field("destroyBoxAudio", &DestructibleBox::destroyBoxAudio)
      .Operation("DestroyBox", &DestructibleBox::DestroyBox);
  // The fields are bound straight to the members, and nothing in this chain ties a change of
  // radius or resolution to a call of CreatePath.
  RegisterComponent<CirclePathCreator>("CirclePathCreator")
      .Field("arcAngle", &CirclePathCreator::arcAngle)
      .Field("startAngle", &CirclePathCreator::startAngle)
      .Field("radius", &CirclePathCreator::radius)
      .Field("resolution", &CirclePathCreator::resolution)
      .Field("col", &CirclePathCreator::col)
      .Field("isDisabled", &CirclePathCreator::isDisabled)
      .Operation("CreatePath", &CirclePathCreator::CreatePath);
  // Neither operation has a parameter, so a caller can ask for the change but cannot pass the
  // state or force it wants.
  RegisterComponent<MagnetBehaviour>("MagnetBehaviour")
      .Field("PointEffector", &MagnetBehaviour::PointEffector)
      .Field("force", &MagnetBehaviour::force)
      .Field("isPulling", &MagnetBehaviour::isPulling)
      .Field("toggleOnAwake", &MagnetBehaviour::toggleOnAwake)
      .Field("PullingParticlePrefab", &MagnetBehaviour::PullingParticlePrefab)
      .Field("PushingParticlePrefab", &MagnetBehaviour::PushingParticlePrefab)
      .Operation("ToggleMagnet", &MagnetBehaviour::ToggleMagnet)
      .Operation("SwapForce", &MagnetBehaviour::SwapForce);
  // The size can be approached in two ways: the trampolineSize field is bound to the member
  // itself, while SetSize runs a method with newSize, given here as 2.0.
  RegisterComponent<TrampolineBehaviour>("TrampolineBehaviour")
      .Field("minTrampolineSize", &TrampolineBehaviour::minTrampolineSize)
      .Field("maxTrampolineSize", &TrampolineBehaviour::maxTrampolineSize)
      .Field("trampolineSize", &TrampolineBehaviour::trampolineSize)
      .Field("topSpriteSizeOffset", &TrampolineBehaviour::topSpriteSizeOffset)
      .Field("springSpriteSizeOffset", &TrampolineBehaviour::springSpriteSizeOffset)
      .Field("bouncyCollider", &TrampolineBehaviour::bouncyCollider)
      .Field("topSpriteRenderer", &TrampolineBehaviour::topSpriteRenderer)
      .Field("frameSpriteRenderer", &TrampolineBehaviour::frameSpriteRenderer)
      .Field("springSpriteRenderer", &TrampolineBehaviour::springSpriteRenderer)
      .Field("animator", &TrampolineBehaviour::animator)
      .Field("playerLayer", &TrampolineBehaviour::playerLayer)
      .Field("playerBounceDelay", &TrampolineBehaviour::playerBounceDelay)
      .Field("trampolineSound", &TrampolineBehaviour::trampolineSound)
      .Operation("SetSize", &TrampolineBehaviour::SetSize, {Param("newSize", 2.0f)});
  // Vec2{0, 1} is the unit vector along positive y, so the value supplied for reflectDirection
  // points straight along that axis.
  RegisterComponent<TrampolineReceiver>("TrampolineReceiver")
      .Event("onTrapolineEnter", &TrampolineReceiver::onTrapolineEnter)
      .Operation("Rise", &TrampolineReceiver::Rise, {Param("reflectDirection", Vec2{0, 1})});
  // Shake is the same method that CameraShake subscribes to the box explosion event, so running it
  // by name also restarts a shake already under way from full range.
  RegisterComponent<CameraShake>("CameraShake")
      .Field("shakeRange", &CameraShake::shakeRange)
      .Field("shakeTime", &CameraShake::shakeTime)
      .Field("shakeSpeed", &CameraShake::shakeSpeed)
      .Field("backgroundTransform", &CameraShake::backgroundTransform)
      .Operation("Shake", &CameraShake::Shake);
  // Fields, events and operations can share one chain because each call returns something the next
  // call can extend.
  RegisterComponent<ForceInteractor>("ForceInteractor")
      .Field("targetBody", &ForceInteractor::targetBody)
      .Field("offset", &ForceInteractor::offset)
      .Field("overrideDefaultForce", &ForceInteractor::overrideDefaultForce)
      .Field("throwForce", &ForceInteractor::throwForce)
      .Event("onForceInfluence", &ForceInteractor::onForceInfluence)
      .Event("onForceReleased", &ForceInteractor::onForceReleased)
      .Operation("SaveDefaultData", &ForceInteractor::SaveDefaultData)
      .Operation("ResumeDefaultData", &ForceInteractor::ResumeDefaultData);
  // With no Field call, ParticleDetacher gets nothing to set here, only Detach to run.
  RegisterComponent<ParticleDetacher>("ParticleDetacher").Operation("Detach", &ParticleDetacher::Detach);
}
