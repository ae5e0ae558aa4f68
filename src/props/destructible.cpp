/*
 * Turns a cause of death into events: the touch handlers here, or a hazard, go through
 * CallDestruction, which raises at most one row's event and then onDeath. The fallback row's
 * position is settled once, at Start or at the first kill, whichever comes first. FindOn and
 * FindVictim take a caller from an object or a touched shape to the component to call.
 */
#include "props/destructible.h"

#include "engine/object/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"

const char* DeathCauseName(DeathCause cause) {
  switch (cause) {
    case DeathCause::DEFAULT:
      return "DEFAULT";
    case DeathCause::SAW:
      return "SAW";
    case DeathCause::SPIKES:
      return "SPIKES";
    case DeathCause::TAZER:
      return "TAZER";
    case DeathCause::LASER:
      return "LASER";
    case DeathCause::COLLISION:
      return "COLLISION";
    case DeathCause::EXPLOSION:
      return "EXPLOSION";
    case DeathCause::KATANA:
      return "KATANA";
    case DeathCause::KUNAI:
      return "KUNAI";
  }
  // Reached only by a value outside the enum, such as one cast from an integer.
  return "UNKNOWN";
}

void Destructible::Start() { TakeFallback(); }

void Destructible::TakeFallback() {
  if (fallbackTaken_) return;
  fallbackTaken_ = true;
  int index = 0;
  for (const DeathCauseEvent& entry : deathEvents) {
    // Rows are counted from 0: with SAW, DEFAULT, DEFAULT the position is 1 and the last row is
    // ignored.
    if (entry.deathCause == DeathCause::DEFAULT) {
      defaultDeathEvent_ = index;
      return;
    }
    ++index;
  }
}

void Destructible::CallDestruction(DeathCause deathCause) {
  // A kill in the first physics step can come before Start: fix the fallback now.
  TakeFallback();
  engine::Event<>* chosen = nullptr;
  engine::Event<>* fallback = nullptr;
  int index = 0;
  for (DeathCauseEvent& entry : deathEvents) {
    if (!chosen && entry.deathCause == deathCause) chosen = &entry.deathEvent;
    if (index == defaultDeathEvent_) fallback = &entry.deathEvent;
    ++index;
  }
  // With neither a matching row nor a fallback, only onDeath is raised.
  if (!chosen) chosen = fallback;
  if (chosen) chosen->Raise();
  onDeath.Raise(deathCause);
}

Destructible* Destructible::FindOn(engine::GameObject* object) {
  if (!object) return nullptr;
  return object->GetComponentInChildren<Destructible>(true);
}

Destructible* Destructible::FindVictim(const engine::Collider2D* shape) {
  if (!shape) return nullptr;
  if (Destructible* found = FindOn(shape->gameObject())) return found;
  engine::Rigidbody2D* body = shape->attachedRigidbody();
  // A body on the shape's own object was already covered by the search above.
  if (!body || body->gameObject() == shape->gameObject()) return nullptr;
  return FindOn(body->gameObject());
}

void Destructible::OnCollisionEnter2D(const engine::Collision2D& /*collision*/) {
  if (DestroyOnCollison) CallDestruction(DeathCause::COLLISION);
}

void Destructible::OnTriggerEnter2D(engine::Collider2D* /*other*/) {
  if (DestroyOnCollison) CallDestruction(DeathCause::COLLISION);
}
