/*
 * Binds text names to the members of seven component types, so that code holding only a name can
 * reach them. Each chain starts with the type's name and adds its data as fields, its
 * notifications as events and its callable methods as operations. The chains don't depend on one
 * another. What is left out of a chain is not reachable through the names given here.
 */
#include "engine/assets/component_registration.h"
#include "engine/audio/audio_source.h"
#include "engine/render/sprite_renderer.h"
#include "props/appearing_physical_object.h"
#include "props/button_behaviour.h"
#include "props/destructable_button.h"
#include "props/on_collision_event.h"
#include "props/physical_object_audio.h"
#include "props/props_registry.h"
#include "props/props_time_trigger.h"
#include "props/timed_button.h"

// Buttons, timers, contact events, appearing surfaces and impact sounds.
void RegisterSwitchComponents() {
  using namespace engine;
  // The quoted name and the member pointer are independent. Renaming the member stops this from
  // compiling, but changing only the string compiles and leaves anything that uses the old name
  // without a match.
  RegisterComponent<ButtonBehaviour>("ButtonBehaviour")
      .Event("linkedAction", &ButtonBehaviour::linkedAction)
      .Field("changeSpriteAfterPressed", &ButtonBehaviour::changeSpriteAfterPressed)
      .Field("pressedSprite", &ButtonBehaviour::pressedSprite)
      .Field("buttonSprite", &ButtonBehaviour::buttonSprite)
      .Field("buttonActivationSound", &ButtonBehaviour::buttonActivationSound)
      .Field("pushOffset", &ButtonBehaviour::pushOffset)
      .Operation("PressButton", &ButtonBehaviour::PressButton);
  // No operation is listed, so unlike the other two buttons this one offers no press by name, just
  // the event it raises.
  RegisterComponent<DestructableButton>("DestructableButton")
      .Field("pushObject", &DestructableButton::pushObject)
      .Event("OnPressed", &DestructableButton::OnPressed);
  // PressButton is also registered for ButtonBehaviour; the two don't clash because each belongs
  // to its own component's chain. The pressed state is private and not listed, so it can't be set
  // as data.
  RegisterComponent<TimedButton>("TimedButton")
      .Field("timeToUnpress", &TimedButton::timeToUnpress)
      .Field("unpressAnimationTime", &TimedButton::unpressAnimationTime)
      .Field("pushTransform", &TimedButton::pushTransform)
      .Field("pressedOffset", &TimedButton::pressedOffset)
      .Field("arrowTransform", &TimedButton::arrowTransform)
      .Field("arrowRotationMinMax", &TimedButton::arrowRotationMinMax)
      .Event("OnPressed", &TimedButton::OnPressed)
      .Event("OnUnpressed", &TimedButton::OnUnpressed)
      .Operation("PressButton", &TimedButton::PressButton);
  RegisterComponent<PropsTimeTrigger>("PropsTimeTrigger")
      .Event("timeTriggerEvent", &PropsTimeTrigger::timeTriggerEvent)
      .Field("startOnAwake", &PropsTimeTrigger::startOnAwake)
      .Field("startDelay", &PropsTimeTrigger::startDelay)
      .Field("intervalTime", &PropsTimeTrigger::intervalTime)
      .Operation("StartTriggering", &PropsTimeTrigger::StartTriggering)
      .Operation("StopTriggering", &PropsTimeTrigger::StopTriggering)
      .Operation("ResetTriggering", &PropsTimeTrigger::ResetTriggering);
  // The mask and the event go together: the first is data to fill in, the second is what listeners
  // attach to.
  RegisterComponent<OnCollisionEvent>("OnCollisionEvent")
      .Field("collisionMask", &OnCollisionEvent::collisionMask)
      .Event("onCollision", &OnCollisionEvent::onCollision);
  // SetAppear is the one operation here with a parameter, and its name is given explicitly because
  // a member pointer carries types but no parameter names. The strings repeat the members' exact
  // spelling, disappeardSpriteMaterial included, so data has to use that spelling as well.
  RegisterComponent<AppearingPhysicalObject>("AppearingPhysicalObject")
      .Field("appearedSpriteMaterial", &AppearingPhysicalObject::appearedSpriteMaterial)
      .Field("disappeardSpriteMaterial", &AppearingPhysicalObject::disappeardSpriteMaterial)
      .Field("startAppeared", &AppearingPhysicalObject::startAppeared)
      .Event("onStateChanged", &AppearingPhysicalObject::onStateChanged)
      .Operation("ToggleAppear", &AppearingPhysicalObject::ToggleAppear)
      .Operation("SetAppear", &AppearingPhysicalObject::SetAppear, {Param("appear")});
  RegisterComponent<PhysicalObjectAudio>("PhysicalObjectAudio")
      .Field("AudioCollisionMask", &PhysicalObjectAudio::AudioCollisionMask)
      .Field("source", &PhysicalObjectAudio::source)
      .Field("clip", &PhysicalObjectAudio::clip);
}
