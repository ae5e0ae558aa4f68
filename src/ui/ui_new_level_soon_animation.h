#pragma once
// The pop-up announcing that new levels are coming, when the player has beaten every level of
// a mode. Only one is alive at a time. Closing it in the game room leads to the menu.
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

class UI_NewLevelSoonAnimation : public engine::Component {
 public:
  engine::Ref<engine::CanvasGroup> alphaCanvasGroup;
  engine::Ref<engine::RectTransform> contractRectTransform;
  engine::Ref<engine::RectTransform> closeButtonRectTransform;

  void Awake() override;
  void Start() override;
  void FadeIn();
  void FadeOut();

 private:
  bool duplicate_ = false;
  bool closing_ = false;
};
