#pragma once
// Stand-ins for the level's characters in scenario tests: they raise the GameActions events the
// real characters raise, when a test tells them to.
#include "engine/object/component.h"

class NPCEntity;

// On an object with an NPCEntity (which announces it): Die() reports its death.
class StandInEnemy : public engine::Component {
 public:
  void Die();
};

// Die() reports a hostage's death.
class StandInHostage : public engine::Component {
 public:
  void Die();
};

// Reports the player's death once its object is out of the main camera's view, as the player
// does when it falls out of the play area.
class StandInPlayer : public engine::Component {
 public:
  void Update() override;

 private:
  bool reported_ = false;
};

// Registers the stand-ins for templates (once).
void RegisterStandIns();
