/*
 * Publishes the moving props to the component registry, pairing each type, field, event and
 * operation with a string name. Code can then reach them without knowing the class, as
 * MoleController does when it finds its timer and calls the reset by name. The helpers are private
 * to this unit and run through RegisterMovingPropComponents. Names and member pointers are paired
 * by hand: renaming a member leaves its string working, while changing a string breaks whatever
 * looks it up by the old one.
 */
#include "props/moving_props_registry.h"

#include "engine/assets/component_registration.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "props/drone_behaviour.h"
#include "props/guideway.h"
#include "props/guideway_animation.h"
#include "props/guideway_walker.h"
#include "props/mole_controller.h"
#include "props/mole_receiver.h"
#include "props/portal_behaviour.h"
#include "props/portal_visuals.h"
#include "props/teleportation_receiver.h"

namespace {

void RegisterPortals() {
  using namespace engine;
  // Teleport takes two arguments, so both parameters are named here; neither is given a default.
  RegisterComponent<TeleportationReceiver>("TeleportationReceiver")
      .Event("onTeleportation", &TeleportationReceiver::onTeleportation)
      .Operation("Teleport", &TeleportationReceiver::Teleport, {Param("position"), Param("direction")});
  RegisterComponent<PortalVisuals>("PortalVisuals")
      .Field("teleportParticles", &PortalVisuals::teleportParticles)
      .Field("drawGizmos", &PortalVisuals::drawGizmos)
      .Field("gizmosCapsuleHeight", &PortalVisuals::gizmosCapsuleHeight)
      .Field("gizmosRadius", &PortalVisuals::gizmosRadius)
      .Operation("SpawnTeleportParticles", &PortalVisuals::SpawnTeleportParticles);
  RegisterComponent<PortalBehaviour>("PortalBehaviour")
      .Field("teleportationDelay", &PortalBehaviour::teleportationDelay)
      .Field("otherPortal", &PortalBehaviour::otherPortal)
      .Field("portalSound", &PortalBehaviour::portalSound);
}

void RegisterGuideways() {
  using namespace engine;
  // The numbers repeat the enum's values by hand, so a change in the enum has to be made here too.
  RegisterEnumValues<WalkerMoveType>("WalkerMoveType", {{"OneShot", 0}, {"Reverse", 1}, {"Loop", 2}});
  // These values also serve as the walker's direction factor: Start casts the enum to int and the
  // distance step is multiplied by it, so -1 moves it back along the track.
  RegisterEnumValues<WalkerMoveDirection>("WalkerMoveDirection", {{"Forward", 1}, {"Stop", 0}, {"Backwards", -1}});
  RegisterComponent<Guideway>("Guideway")
      .Field("points", &Guideway::points)
      .Field("closedLoop", &Guideway::closedLoop)
      .Field("lineHolder", &Guideway::lineHolder)
      .Operation("CalculateDistances", &Guideway::CalculateDistances);
  // Only the settings are fields; the current speed, direction and distance are running state and
  // stay unregistered. MoveForward, MoveBackwards and SetSpeed all go through ApplyMovement, so a
  // call by name obeys the same startDelay rule. SetSpeed on a stopped walker just stores the
  // speed until a move call gives a direction.
  RegisterComponent<GuidewayWalker>("GuidewayWalker")
      .Field("guideway", &GuidewayWalker::guideway)
      .Field("moveType", &GuidewayWalker::moveType)
      .Field("speed", &GuidewayWalker::speed)
      .Field("startDelay", &GuidewayWalker::startDelay)
      .Field("startMoveDirection", &GuidewayWalker::startMoveDirection)
      .Field("startPosition", &GuidewayWalker::startPosition)
      .Field("moveSmoothing", &GuidewayWalker::moveSmoothing)
      .Field("smoothTime", &GuidewayWalker::smoothTime)
      .Event("WalkerMoved", &GuidewayWalker::WalkerMoved)
      .Operation("MoveForward", &GuidewayWalker::MoveForward)
      .Operation("MoveBackwards", &GuidewayWalker::MoveBackwards)
      .Operation("StopMove", &GuidewayWalker::StopMove)
      .Operation("SetSpeed", &GuidewayWalker::SetSpeed, {Param("speed")})
      .Operation("UpdateStartPosition", &GuidewayWalker::UpdateStartPosition);
  // This lineHolder is separate from the Guideway's field of the same name; left unset here, no
  // gear turns.
  RegisterComponent<GuidewayAnimation>("GuidewayAnimation")
      .Field("rotationSpeed", &GuidewayAnimation::rotationSpeed)
      .Field("lineHolder", &GuidewayAnimation::lineHolder);
}

void RegisterDronesAndMoles() {
  using namespace engine;
  RegisterComponent<DroneBehaviour>("DroneBehaviour")
      .Field("balloonVelocity", &DroneBehaviour::balloonVelocity)
      .Field("droneDestroyVelocityThreshold", &DroneBehaviour::droneDestroyVelocityThreshold)
      .Field("destroyObjectParticles", &DroneBehaviour::destroyObjectParticles)
      .Field("droneHitSound", &DroneBehaviour::droneHitSound)
      .Operation("DestroyBalloon", &DroneBehaviour::DestroyBalloon)
      .Operation("SetVelocityX", &DroneBehaviour::SetVelocityX, {Param("x")})
      .Operation("SetVelocityY", &DroneBehaviour::SetVelocityY, {Param("y")});
  // Rise only raises onMoleHit, so calling it by name sets off the same reaction as a real hit.
  RegisterComponent<MoleReceiver>("MoleReceiver")
      .Event("onMoleHit", &MoleReceiver::onMoleHit)
      .Operation("Rise", &MoleReceiver::Rise);
  // The strings follow the members' exact spelling, capitals included. HideMole and OnMoleHit have
  // default arguments, so a connection need not supply a value, and both methods ignore the one
  // they get.
  RegisterComponent<MoleController>("MoleController")
      .Field("body", &MoleController::body)
      .Field("head", &MoleController::head)
      .Field("normalSprite", &MoleController::normalSprite)
      .Field("damagedSprite", &MoleController::damagedSprite)
      .Field("collisionLayer", &MoleController::collisionLayer)
      .Field("targetSize", &MoleController::targetSize)
      .Field("appearanceTween", &MoleController::appearanceTween)
      .Field("hideTween", &MoleController::hideTween)
      .Field("appearParticles", &MoleController::appearParticles)
      .Field("hitParticles", &MoleController::hitParticles)
      .Field("HitSound", &MoleController::HitSound)
      .Field("HideSound", &MoleController::HideSound)
      .Field("AppearSound", &MoleController::AppearSound)
      .Operation("ToggleMole", &MoleController::ToggleMole)
      .Operation("AppearMole", &MoleController::AppearMole)
      .Operation("HideMole", &MoleController::HideMole, {Param("wasHit", false)})
      .Operation("OnMoleHit", &MoleController::OnMoleHit, {Param("hitDirection", engine::Vec2{})});
}

}  // namespace

// The only function here visible to other units. A group not called from it would leave its types
// unknown to the registry, so a new moving prop needs an entry in one of the three.
void RegisterMovingPropComponents() {
  RegisterPortals();
  RegisterGuideways();
  RegisterDronesAndMoles();
}
