/*
 * Gives a drawable element its rectangle when it awakes, adding a RectTransform if the object has
 * none.
 */
#include "engine/ui/graphic.h"

#include "engine/object/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Graphic::Awake() {
  rect_ = gameObject()->GetComponent<RectTransform>();
  if (!rect_) rect_ = gameObject()->AddComponent<RectTransform>();
}

}  // namespace engine
