/*
 * Connects an animator's callbacks to the character. Both components find their animator and
 * subscribe in Awake, and drop the subscription in OnDestroy so the animator keeps no handler to a
 * destroyed component. A clip event is matched by name and raised again; an entered state is
 * compared with stateName before a random variant is set.
 */
#include "player/animation_events.h"

#include "engine/core/random.h"
#include "engine/object/game_object.h"
#include "engine/render/animator.h"

void AnimationEvents::Awake() {
  if (!animator) animator = gameObject()->GetComponent<engine::Animator>();
  if (animator) animator->onAnimationEvent.Subscribe(this, &AnimationEvents::OnAnimationEvent);
}

void AnimationEvents::OnDestroy() {
  if (animator) animator->onAnimationEvent.Unsubscribe(this, &AnimationEvents::OnAnimationEvent);
}

void AnimationEvents::OnAnimationEvent(const std::string& name) {
  if (name == "InvokeEvent") InvokeEvent();
  if (name == "InvokeSecondEvent") InvokeSecondEvent();
}

void SelectRandomAnimation::Awake() {
  if (!animator) animator = gameObject()->GetComponent<engine::Animator>();
  if (animator) animator->onStateEntered.Subscribe(this, &SelectRandomAnimation::OnStateEntered);
}

void SelectRandomAnimation::OnDestroy() {
  if (animator) animator->onStateEntered.Unsubscribe(this, &SelectRandomAnimation::OnStateEntered);
}

void SelectRandomAnimation::OnStateEntered(const std::string& state) {
  if (state == stateName) OnStateEnter();
}

void SelectRandomAnimation::OnStateEnter() {
  if (!animator || paramName.empty()) return;
  // The upper bound is exclusive: with animationsAmount 3 the value is 0, 1 or 2.
  animator->SetInteger(paramName, engine::Random::Range(0, animationsAmount));
}
