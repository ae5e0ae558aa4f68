#pragma once
// The number that floats above a fused grenade: the whole seconds left, never below 1.
#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class GameObject;
class TextMesh;
class Transform;
}  // namespace engine
class GrenadeBehaviour;

class GrenadeCountdown : public engine::Component {
 public:
  static constexpr int kSortingOrder = 1200;  // above the scenery

  engine::Vec2 offset{0.0f, 0.5f};
  engine::Ref<engine::Transform> grenadeTransform;
  engine::Ref<GrenadeBehaviour> grenadeController;
  engine::Ref<engine::TextMesh> text;  // found among the children

  // The number shown for that much fuse left: 3, 2, 1 with the default fuse, then still 1.
  static int SecondsShown(float timeLeft);

  void Awake() override;
  void Update() override;
  void SetConnections(engine::GameObject* grenade);
};
