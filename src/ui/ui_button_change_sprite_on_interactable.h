#pragma once
// A button whose picture follows whether it can be pressed: the unlocked sprite while it is
// interactable, the locked one otherwise (names of vector sprites).
//   { "type": "UIButton_ChangeSpriteOnInteractable", "button": ".",
//     "sprites": { "unlocked": "PlayArrow", "locked": "Lock" } }
#include <string>

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class Button;
}

struct SpritesPair {
  std::string unlocked;
  std::string locked;
};

class UIButton_ChangeSpriteOnInteractable : public engine::Component {
 public:
  engine::Ref<engine::Button> button;
  SpritesPair sprites;

  void Update() override;
};
