#pragma once
// The in-level caption: the localised "Level" followed by the absolute level id.
#include <string>

#include "engine/object/component.h"

class UI_CurrentLevel : public engine::Component {
 public:
  void Start() override;

  // "{0} {1}": the translated word and the level id.
  static std::string Caption(const std::string& levelWord, int absoluteLevelId);
};
