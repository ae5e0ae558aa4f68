#pragma once
// The lose panel's entrance: the backdrop darkens, the title and level label grow in, and the
// character's picture grows to 0.8 of its size while the character falls. The buttons do not
// animate.
#include <string>
#include <vector>

#include "engine/assets/template_ref.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Transform;
}  // namespace engine

class UI_LosePanelAnimation : public engine::Component {
 public:
  static constexpr float PLAYER_RENDERER_SCALE = 0.8f;

  std::vector<std::string> LoseAnimationName;
  engine::Ref<engine::CanvasGroup> ShadowPanel;
  engine::Ref<engine::Transform> LoseLabel;
  engine::Ref<engine::Transform> LevelLabel;
  engine::Ref<engine::Transform> PlayerRenderer;
  float FadingTime = 0, FadingDelay = 0;
  float ScalingLabelTime = 0, ScalingLabelDelay = 0;
  float ScalingRendererTime = 0, ScalingRendererDelay = 0;
  std::vector<engine::TemplateRef> characterPrefabs;  // one is picked at random
  engine::Ref<engine::GameObject> characterRenderer;

  void Awake() override;
  void OnDestroy() override;

  void AnimateIN();
};
