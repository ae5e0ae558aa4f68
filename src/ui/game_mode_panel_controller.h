#pragma once
// The mode panel: a list of mode buttons sliding in from the right over a darkening backdrop.
// Choosing an open mode starts it at its last unlocked level.
#include "core/game_mode.h"
#include "engine/assets/template_ref.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

class GameModePanelController : public engine::Component {
 public:
  static constexpr float kDestroyDelay = 0.32f;

  engine::Ref<engine::CanvasGroup> ShadowPanel;
  engine::Ref<engine::RectTransform> ScalableContent;
  engine::TemplateRef newLevelsSoonAsset;
  float screeWidth = 1080.0f;

  void Start() override;
  void OnModeSelected(GameMode mode);
  // Slides the panel out and destroys it.
  void OnBackAction();

 private:
  bool closing_ = false;
};
