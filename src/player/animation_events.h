#pragma once
// Lets animation clips call into the character: a clip event named "InvokeEvent" or
// "InvokeSecondEvent" raises the first or the second event, which the template connects.
#include <string>

#include "engine/core/event.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class Animator;
}

class AnimationEvents : public engine::Component {
 public:
  engine::Event<> firstEvent;
  engine::Event<> secondEvent;
  engine::Ref<engine::Animator> animator;  // the animator on this object when unset

  void InvokeEvent() { firstEvent.Raise(); }
  void InvokeSecondEvent() { secondEvent.Raise(); }

  void Awake() override;
  void OnDestroy() override;

 private:
  void OnAnimationEvent(const std::string& name);
};

// Sets an integer animation parameter to a random value in [0, animationsAmount) each time the
// animator enters a given state, so that state can branch into one of several variants.
class SelectRandomAnimation : public engine::Component {
 public:
  std::string stateName;  // the state this belongs to
  std::string paramName;
  int animationsAmount = 0;
  engine::Ref<engine::Animator> animator;  // the animator on this object when unset

  void Awake() override;
  void OnDestroy() override;
  void OnStateEnter();

 private:
  void OnStateEntered(const std::string& state);
};
