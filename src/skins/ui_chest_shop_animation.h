#pragma once
// The chest shop's entrance: the backdrop fades in, then the best prize, the chest row and the
// close button pop up one after another. FadeOut plays it backwards and removes the shop.
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

class UI_ChestShopAnimation : public engine::Component {
 public:
  static constexpr float STEP_TIME = 0.35f;

  engine::Ref<engine::CanvasGroup> fadeCanvasGroup;
  engine::Ref<engine::RectTransform> bestPrizeRect;
  engine::Ref<engine::RectTransform> chestsContentRect;
  engine::Ref<engine::RectTransform> closePanelRect;

  void Start() override;
  void FadeIn();
  void FadeOut();

 private:
  void Reset();
};
