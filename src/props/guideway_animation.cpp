/*
 * Collects the gears once at start, then turns each one that still exists by rotationSpeed times
 * the frame time; pieces added to the holder later are not picked up.
 */
#include "props/guideway_animation.h"

#include "engine/object/game_object.h"
#include "engine/time/time.h"

void GuidewayAnimation::Start() {
  gears_.clear();
  engine::Transform* holder = lineHolder.get();
  if (!holder) return;
  for (engine::Transform* piece : holder->children())
    if (engine::Transform* gear = piece->Find("Gear")) gears_.emplace_back(gear);
}

void GuidewayAnimation::Update() {
  const float turn = rotationSpeed * engine::Time::deltaTime();
  for (const auto& ref : gears_)
    if (engine::Transform* gear = ref.get()) gear->SetLocalRotation(gear->localRotation() + turn);
}
