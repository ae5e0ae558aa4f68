#pragma once
// Marks the player character of a level. Others find it by searching the scene once.
#include "engine/object/component.h"

class IAimInput;

class MainCharacter : public engine::Component {
 public:
  // The aim input on the same object (null when it carries none).
  IAimInput* Input() const { return input_; }

  // The level's character, or null.
  static MainCharacter* Find();

  void Awake() override;

 private:
  IAimInput* input_ = nullptr;
};
