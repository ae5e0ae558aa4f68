#pragma once
// One star of the rate-us panel. A press announces its rank; every star then fills when its
// rank is at or below the rank pressed.
#include <string>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class Image;
}

class UI_RateUsStar : public engine::Component {
 public:
  static inline engine::Event<int> OnStarClicked;

  int id = 1;
  engine::Ref<engine::Image> starImg;
  std::string emptyStar = "Star";
  std::string clickedStar = "Star";
  engine::Color emptyColor{1, 1, 1, 0.35f};
  engine::Color clickedColor{1, 0.82f, 0.25f, 1};

  void OnEnable() override;
  void OnDisable() override;
  void OnPlayerClicked();

 private:
  void Show(int clickedRank);
};
