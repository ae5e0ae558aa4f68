#pragma once
// Destructible: the one entry point of killing by touch. A hazard calls CallDestruction(cause);
// the object's template decides what that cause does by wiring one event per cause, with an
// entry for DEFAULT as the fallback. onDeath follows every time with the cause, for receivers
// that only care that it died (death sounds, particles).
//
//   Destructible* victim = Destructible::FindOn(other->gameObject());
//   if (victim) victim->CallDestruction(DeathCause::SAW);
//
// Nothing remembers an earlier death: every call dispatches again, so a receiver that must die
// once guards itself.
#include <list>

#include "engine/core/event.h"
#include "engine/object/component.h"
#include "props/death_cause.h"

namespace engine {
class GameObject;
}

// One authored row of a Destructible's table. Holds an Event, so lists of it never move.
struct DeathCauseEvent {
  DeathCause deathCause = DeathCause::DEFAULT;
  engine::Event<> deathEvent;
};

class Destructible : public engine::Component {
 public:
  // Any solid contact or trigger entry kills the object with COLLISION.
  bool DestroyOnCollison = false;
  // Per-cause events, in template order; the first matching row wins.
  std::list<DeathCauseEvent> deathEvents;
  // Raised after the per-cause event on every destruction ("Destructible.DeathEvent").
  engine::Event<DeathCause> onDeath;

  void CallDestruction(DeathCause deathCause);

  // The victim a hazard acts on: the first Destructible on the object or its descendants.
  static Destructible* FindOn(engine::GameObject* object);
  // The victim behind a touched shape: searched from the shape's object, then from its body's
  // object, since characters keep their shapes on children of the object that carries the body.
  static Destructible* FindVictim(const engine::Collider2D* shape);

  void Start() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void OnTriggerEnter2D(engine::Collider2D* other) override;

 private:
  void TakeFallback();

  // Position of the first DEFAULT row, taken once at start (-1: no fallback). A position and not
  // a pointer, so a table replaced later can't leave it dangling.
  int defaultDeathEvent_ = -1;
  bool fallbackTaken_ = false;
};
