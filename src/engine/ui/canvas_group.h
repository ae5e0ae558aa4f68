#pragma once
// Fades and gates a whole subtree: alpha, interactable and blocksRaycasts multiply (and) down
// the tree, so a panel at alpha 0.5 inside a backdrop at alpha 0.5 draws at 0.25. A group with
// ignoreParentGroups starts afresh from its own values.
#include "engine/object/component.h"

namespace engine {

class CanvasGroup : public Component {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;
};

// The combined effect of every enabled group on an element and its ancestors.
struct GroupState {
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
};
class GameObject;
GroupState ResolveGroups(const GameObject* object);

}  // namespace engine
