#pragma once
// The hostage's speech bubble: it pops up a moment after the level starts, turning upright as it
// grows, holds for a second and shrinks away.
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class GameObject;
class TextMesh;
}  // namespace engine

class HostageBubble : public engine::Component {
 public:
  static constexpr const char* TEXT_KEY = "GameRoom_HostageText";
  engine::Ref<engine::GameObject> SpeechBubble;
  engine::Ref<engine::TextMesh> BubbleText;
  float StartingRotation = 90.0f;  // degrees about z at size 0

  void Awake() override;
  void Start() override;
  // Grows (0 to 1) and turns upright together.
  void BubbleTween(float value);
  void HideBuble();

  float value() const { return value_; }

 private:
  float value_ = 0.0f;
};
