#pragma once
// A marker that a level template may carry: who built the level. The debug overlay shows it.
#include <string>

#include "engine/object/component.h"

class LevelCreatorMark : public engine::Component {
 public:
  std::string creatorName;
};
