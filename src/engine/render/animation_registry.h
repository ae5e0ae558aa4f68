#pragma once
// Registers ParticleSystem, Rig and Animator with their authored fields, operations and events,
// so templates and the console can use them. Called once at start-up with the other modules'
// registrations, before any template is built.
namespace engine {

void RegisterAnimationComponents();

}  // namespace engine
