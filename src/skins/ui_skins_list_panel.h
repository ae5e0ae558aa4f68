#pragma once
// The wardrobe of the main menu: one button per catalogue skin, in catalogue order, and the
// player's character in the worn skin. Pressing an owned skin wears it.
#include "engine/assets/template_ref.h"
#include "engine/core/event.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine
class CanvasPanelAnimation;
struct SkinData;

class UI_SkinsListPanel : public engine::Component {
 public:
  // Raised when the panel starts closing (the menu shows its buttons again).
  static engine::Event<> onPanelClosed;

  engine::Ref<engine::RectTransform> contentRect;
  engine::TemplateRef buttonPrefab;  // a UI_SkinButton
  engine::Ref<CanvasPanelAnimation> panelAnimation;
  engine::TemplateRef characterPreviewPrefab;  // a rigged character in the worn skin, drawn by the panel's picture

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void OnBackAction();

 private:
  void OnOutfitSelected(SkinData* skin);
  engine::Ref<engine::GameObject> character_;
};
