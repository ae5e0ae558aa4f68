#pragma once
// What a blast reaches: grenades and explosive boxes call OnExplosion with the blast's force on
// every object in range that carries one, and the object's template connects its reactions
// (an enemy's OnExplosionDeath, the player's OnExplosion, a grenade going off) to the event.
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/object/component.h"

class Explodable : public engine::Component {
 public:
  engine::Event<engine::Vec2> OnExplosionEvent;

  void OnExplosion(engine::Vec2 explosionForce) { OnExplosionEvent.Raise(explosionForce); }
};
