/*
 * Keeps a list of distinct, non-null listeners and passes each aim call along it. The pointers are
 * not owned, so a listener must be removed before it is destroyed.
 */
#include "player/aim_listener_compact.h"

#include <algorithm>

#include "engine/object/game_object.h"

AimListenerCompact::AimListenerCompact(std::vector<IAimListener*> initial) {
  for (IAimListener* l : initial) Add(l);
}

AimListenerCompact AimListenerCompact::FromObject(const engine::GameObject* object) {
  AimListenerCompact compact;
  if (!object) return compact;
  // Components already being destroyed are left out, as their pointers would soon dangle.
  for (const auto& c : object->components())
    if (auto* l = dynamic_cast<IAimListener*>(c.get()); l && !c->IsBeingDestroyed()) compact.Add(l);
  return compact;
}

void AimListenerCompact::Add(IAimListener* listener) {
  // Holding itself would make every aim call recurse without end.
  if (!listener || listener == this) return;
  // A second entry would get each call twice, and Remove erases just one.
  if (std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end()) return;
  listeners_.push_back(listener);
}

void AimListenerCompact::Remove(IAimListener* listener) {
  auto it = std::find(listeners_.begin(), listeners_.end(), listener);
  if (it != listeners_.end()) listeners_.erase(it);
}

void AimListenerCompact::OnAimBegin(engine::Vec2 point) {
  // Adding or removing during this loop would invalidate its iterators.
  for (IAimListener* l : listeners_) l->OnAimBegin(point);
}

void AimListenerCompact::OnAimUpdate(engine::Vec2 point) {
  for (IAimListener* l : listeners_) l->OnAimUpdate(point);
}

void AimListenerCompact::OnAimEnd(engine::Vec2 point) {
  for (IAimListener* l : listeners_) l->OnAimEnd(point);
}
