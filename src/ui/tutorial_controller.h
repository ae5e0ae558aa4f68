#pragma once
// A tutorial card over the level: the background darkens and the card flies in from below;
// OK sends it off upwards and removes it.
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

class TutorialController : public engine::Component {
 public:
  static constexpr float kShownAlpha = 0.8f;
  static constexpr float kOffsetY = 2000.0f;

  engine::Ref<engine::Image> backgroundImage;
  engine::Ref<engine::RectTransform> tutorialPanel;

  void Awake() override;
  void OnOkButtonPressed();

 private:
  void FadeBackground(float from, float to);
  bool closing_ = false;
};
