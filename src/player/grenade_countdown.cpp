/*
 * Keeps a number placed over a grenade and rewrites it each frame from the fuse time left. Nothing
 * moves or changes until SetConnections has supplied a grenade that carries a GrenadeBehaviour.
 */
#include "player/grenade_countdown.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/object/game_object.h"
#include "engine/render/text_mesh.h"
#include "player/grenade_behaviour.h"

int GrenadeCountdown::SecondsShown(float timeLeft) {
  // The cap comes before the cast because converting a float too large for int is undefined. 2.1
  // gives 3, and 0 or less gives 1.
  return std::max(1, static_cast<int>(std::ceil(std::min(timeLeft, 1e6f))));
}

void GrenadeCountdown::Awake() {
  text = gameObject()->GetComponentInChildren<engine::TextMesh>(true);
  if (text) text->sortingOrder = kSortingOrder;
}

void GrenadeCountdown::SetConnections(engine::GameObject* grenade) {
  grenadeTransform = grenade ? grenade->transform() : nullptr;
  grenadeController = grenade ? grenade->GetComponent<GrenadeBehaviour>() : nullptr;
  Update();  // the first number shows at once, in place
}

void GrenadeCountdown::Update() {
  if (!grenadeTransform || !grenadeController) return;
  transform()->SetPosition(grenadeTransform->position() + offset);
  if (text) text->text = std::to_string(SecondsShown(grenadeController->TimeLeftToExplode()));
}
