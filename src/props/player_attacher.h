#pragma once
// Marks a surface that carries the player along when the player lands on it (a moving
// platform, a crate). The surface drops the player by raising OnDetach.
#include "engine/core/event.h"
#include "engine/object/component.h"

class PlayerAttacher : public engine::Component {
 public:
  engine::Event<> OnAttach;
  engine::Event<PlayerAttacher*> OnDetach;

  void Attach() { OnAttach.Raise(); }
  void Detach() { OnDetach.Raise(this); }
  void ChangeState(bool attach) { attach ? Attach() : Detach(); }
};
