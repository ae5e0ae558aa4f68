/*
 * Fills the entity reference on waking unless one is already set.
 */
#include "enemies/enemy_controller.h"

#include "enemies/npc_entity.h"
#include "engine/object/game_object.h"

void EnemyController::Awake() {
  if (!entity) entity = gameObject()->GetComponent<NPCEntity>();
}
