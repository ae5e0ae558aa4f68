#pragma once
// The component registration function of each engine module. Each is defined in its own module
// (physics: physics/physics_registry.cpp) and is called once at start-up, before any template is
// built. Explicit calls rather than static registrar objects: the linker drops unreferenced
// objects of a static library, and with them their registrars.
namespace engine {

// Rigidbody2D, the colliders, joints and PointEffector2D with their authored fields and enums;
// also makes template "layer" names use the physics layer table.
void RegisterPhysicsComponents();

}  // namespace engine
