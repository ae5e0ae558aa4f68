/*
 * Binds members of three components to text names, so that data and commands can reach them
 * without C++ code. Field is given a data member, Property a setter, Operation a method with its
 * parameter names and defaults, and Event an event member. One call to RegisterAnimationComponents
 * makes the bindings for the particle system, the rig and the animator.
 */
#include "engine/render/animation_registry.h"

#include "engine/assets/component_registration.h"
#include "engine/render/animator.h"
#include "engine/render/particle_system.h"
#include "engine/render/rig.h"

namespace engine {

void RegisterAnimationComponents() {
  RegisterEnum<ParticleStopAction>("ParticleStopAction", {"None", "Disable", "Destroy"});
  // Stop below takes this enum as a parameter and names StopEmitting as its default.
  RegisterEnum<ParticleStopBehavior>("ParticleStopBehavior", {"StopEmitting", "StopEmittingAndClear"});

  // The preset carries the look; a template sets where and when it plays.
  RegisterComponent<ParticleSystem>("ParticleSystem")
      .Base<Renderer>()
      .Property("preset", &ParticleSystem::SetPreset)
      .Field("playOnAwake", &ParticleSystem::playOnAwake)
      .Property("looping", &ParticleSystem::SetLooping)
      .Property("duration", &ParticleSystem::SetDuration)
      .Property("stopAction", &ParticleSystem::SetStopAction)
      .Field("emissionEnabled", &ParticleSystem::emissionEnabled)
      .Operation("Play", &ParticleSystem::Play, {Param("withChildren", true)})
      .Operation("Stop", &ParticleSystem::Stop,
                 {Param("withChildren", true), Param("behavior", ParticleStopBehavior::StopEmitting)})
      .Operation("Clear", &ParticleSystem::Clear, {Param("withChildren", true)})
      .Operation("Pause", &ParticleSystem::Pause, {Param("withChildren", true)})
      .Operation("Emit", &ParticleSystem::Emit, {Param("count")});

  // These fields point straight at Rig's data members, so no Rig setter is named for them;
  // dressing and tinting are operations.
  RegisterComponent<Rig>("Rig")
      .Field("description", &Rig::description)
      .Field("atlas", &Rig::atlas)
      .Field("sortingLayer", &Rig::sortingLayer)
      .Field("sortingOrder", &Rig::sortingOrder)
      .Operation("DressWith", &Rig::DressWith, {Param("atlas")})
      .Operation("SetTint", &Rig::SetTint, {Param("tint")});

  // "controller" is bound to the name string only: Animator::Awake does the loading, and only if
  // no controller is set by then. A method pointer carries no default arguments, so the 0.0f
  // default of Play is repeated here and has to match the header by hand.
  RegisterComponent<Animator>("Animator")
      .Field("controller", &Animator::controllerName)
      .Field("speed", &Animator::speed)
      .Operation("SetTrigger", &Animator::SetTrigger, {Param("name")})
      .Operation("ResetTrigger", &Animator::ResetTrigger, {Param("name")})
      .Operation("SetBool", &Animator::SetBool, {Param("name"), Param("value")})
      .Operation("SetInteger", &Animator::SetInteger, {Param("name"), Param("value")})
      .Operation("SetFloat", &Animator::SetFloat, {Param("name"), Param("value")})
      .Operation("Play", &Animator::Play, {Param("stateName"), Param("normalizedTime", 0.0f)})
      .Operation("CrossFade", &Animator::CrossFade, {Param("stateName"), Param("duration")})
      .Event("onAnimationEvent", &Animator::onAnimationEvent)
      .Event("onStateEntered", &Animator::onStateEntered);
}

}  // namespace engine
