#include "ui/pop_up_panel_animator.h"

#include <algorithm>

#include "engine/object/engine.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace {

engine::CanvasGroup* GroupOf(engine::RectTransform* element) {
  return element ? element->gameObject()->GetComponent<engine::CanvasGroup>() : nullptr;
}

}  // namespace

void PopUpPanelAnimator::SetStartingValues() {
  backgroundGroup_ = GroupOf(backgroundTransform.get());
  exitButtonGroup_ = GroupOf(exitButtonTransform.get());
  if (backgroundGroup_) backgroundGroup_->alpha = 0.0f;
  if (exitButtonGroup_) exitButtonGroup_->alpha = 0.0f;
  if (engine::RectTransform* content = panelContentTransform.get()) {
    panelContentFinishingHeight_ = content->sizeDelta.y;
    content->sizeDelta.y = panelContentStartingHeight_;
  }
  if (engine::RectTransform* panel = panelTransform.get()) {
    panelFinishingPos_ = panel->anchoredPosition;
    panel->anchoredPosition = panelStartingPos;
  }
}

void PopUpPanelAnimator::SetExitButtonValue(float value) {
  engine::RectTransform* button = exitButtonTransform.get();
  if (!button) return;
  if (exitButtonGroup_) exitButtonGroup_->alpha = std::clamp(2.0f * value, 0.0f, 1.0f);
  button->transform()->SetLocalScale({value, value});
}

void PopUpPanelAnimator::AppearPopUp() {
  using engine::Ease;
  using engine::Tweens::To;
  if (backgroundGroup_) {
    engine::CanvasGroup* g = backgroundGroup_;
    To(g->alpha, 1.0f, 0.5f, [g](float v) { g->alpha = v; }).SetEase(Ease::Linear).SetLink(g);
  }
  if (engine::RectTransform* panel = panelTransform.get()) {
    const engine::Vec2 from = panelStartingPos, to = panelFinishingPos_;
    To(0.0f, 1.0f, 0.3f, [panel, from, to](float v) { panel->anchoredPosition = from + (to - from) * v; })
        .SetEase(Ease::OutBack)
        .SetLink(panel);
  }
  if (engine::RectTransform* content = panelContentTransform.get()) {
    To(0.0f, panelContentFinishingHeight_, 0.4f, [content](float v) { content->sizeDelta.y = v; })
        .SetDelay(0.15f)
        .SetEase(Ease::OutBack)
        .SetLink(content);
  }
  if (exitButtonTransform) {
    To(0.0f, 1.0f, 0.3f, [this](float v) { SetExitButtonValue(v); })
        .SetDelay(0.4f)
        .SetEase(Ease::OutBack)
        .SetLink(this);
  }
}

void PopUpPanelAnimator::DisappearPopUp() {
  using engine::Ease;
  using engine::Tweens::To;
  if (backgroundGroup_) {
    engine::CanvasGroup* g = backgroundGroup_;
    To(g->alpha, 0.0f, 0.7f, [g](float v) { g->alpha = v; }).SetEase(Ease::Linear).SetLink(g);
  }
  if (engine::RectTransform* panel = panelTransform.get()) {
    const engine::Vec2 from = panel->anchoredPosition, to = panelStartingPos;
    To(0.0f, 1.0f, 0.3f, [panel, from, to](float v) { panel->anchoredPosition = from + (to - from) * v; })
        .SetDelay(0.2f)
        .SetEase(Ease::OutBack)
        .SetLink(panel);
  }
  if (engine::RectTransform* content = panelContentTransform.get()) {
    To(content->sizeDelta.y, panelContentStartingHeight_, 0.3f, [content](float v) { content->sizeDelta.y = v; })
        .SetDelay(0.1f)
        .SetEase(Ease::OutBack)
        .SetLink(content);
  }
  if (exitButtonTransform) {
    To(1.0f, 0.0f, 0.3f, [this](float v) { SetExitButtonValue(v); }).SetEase(Ease::OutBack).SetLink(this);
  }
  engine::Destroy(gameObject(), 0.7f);
}
