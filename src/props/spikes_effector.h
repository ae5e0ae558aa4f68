#pragma once
// SpikesEffector: a marker on a body that wants to know it is over spikes. Spikes raise
// onSpikeEnter every physics step while the body stays in their area.
#include "engine/core/event.h"
#include "engine/object/component.h"

class SpikesEffector : public engine::Component {
 public:
  engine::Event<> onSpikeEnter;

  // Public so that other events can be bound to it.
  void OnSpikeEnter() { onSpikeEnter.Raise(); }
};
