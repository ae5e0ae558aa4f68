#pragma once
// Connects a button (or any event) to the common button click.
#include "engine/object/component.h"

class PlayButtonSound : public engine::Component {
 public:
  void Play();
};
