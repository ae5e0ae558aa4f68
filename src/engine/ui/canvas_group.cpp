/*
 * Combines the enabled groups from an object up to its root; a null object gets the defaults,
 * fully opaque and interactive.
 */
#include "engine/ui/canvas_group.h"

#include "engine/object/game_object.h"

namespace engine {

GroupState ResolveGroups(const GameObject* object) {
  GroupState s;
  for (const Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) {
    const CanvasGroup* g = t->gameObject()->GetComponent<CanvasGroup>();
    if (!g || !g->enabled()) continue;
    s.alpha *= Clamp01(g->alpha);
    s.interactable = s.interactable && g->interactable;
    s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
    // Breaks only after this group's own values are in.
    if (g->ignoreParentGroups) break;
  }
  return s;
}

}  // namespace engine
