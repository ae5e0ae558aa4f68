/*
 * Moves a pop-up's parts between a hidden and a shown state. SetStartingValues records the layout
 * as the shown state and puts the parts into the hidden one; AppearPopUp and DisappearPopUp then
 * each fill in a Motion with targets and timings, and Animate turns it into one tween per part.
 * Parts that are absent are skipped one by one, so the others still move.
 */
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

// Call this once, before AppearPopUp, while the panel still has its template layout. A second call
// would record the hidden position and height as the finishing ones.
void PopUpPanelAnimator::SetStartingValues() {
  backgroundGroup_ = GroupOf(backgroundTransform.get());
  exitButtonGroup_ = GroupOf(exitButtonTransform.get());
  if (backgroundGroup_) backgroundGroup_->alpha = 0.0f;
  if (exitButtonGroup_) exitButtonGroup_->alpha = 0.0f;
  if (engine::RectTransform* content = panelContentTransform.get()) {
    // The full height must be read before it is overwritten on the next line; the panel's position
    // below follows the same order.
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
  // The alpha runs at double speed, so 0.25 gives 0.5 and anything from 0.5 up is opaque. The
  // easing overshoots both ends: above 1 the button briefly grows larger than its size, and below
  // 0 the clamp holds the alpha at 0.
  if (exitButtonGroup_) exitButtonGroup_->alpha = std::clamp(2.0f * value, 0.0f, 1.0f);
  button->transform()->SetLocalScale({value, value});
}

void PopUpPanelAnimator::Animate(const Motion& m) {
  using engine::Ease;
  using engine::Tweens::To;
  if (engine::CanvasGroup* g = backgroundGroup_)
    To(g->alpha, m.backgroundAlpha, m.backgroundTime, [g](float v) { g->alpha = v; }).SetEase(Ease::Linear).SetLink(g);
  if (engine::RectTransform* panel = panelTransform.get()) {
    // The path is fixed now, not when the delay ends. It is written out without a clamp so that
    // the easing's overshoot carries the panel a little past its target before it settles.
    const engine::Vec2 from = panel->anchoredPosition, to = m.panelTo;
    To(0.0f, 1.0f, 0.3f, [panel, from, to](float v) { panel->anchoredPosition = from + (to - from) * v; })
        .SetDelay(m.panelDelay)
        .SetEase(Ease::OutBack)
        .SetLink(panel);
  }
  if (engine::RectTransform* content = panelContentTransform.get()) {
    To(content->sizeDelta.y, m.contentHeight, m.contentTime, [content](float v) { content->sizeDelta.y = v; })
        .SetDelay(m.contentDelay)
        .SetEase(Ease::OutBack)
        .SetLink(content);
  }
  if (exitButtonTransform) {
    // The start is the opposite end of the target, 0 to 1 or 1 to 0, whatever the button's current
    // scale; the other parts start from where they are.
    To(1.0f - m.exitButtonTo, m.exitButtonTo, 0.3f, [this](float v) { SetExitButtonValue(v); })
        .SetDelay(m.exitButtonDelay)
        .SetEase(Ease::OutBack)
        .SetLink(this);
  }
}

// With delays added, the panel lands at 0.3 seconds, the background is done at 0.5, the content at
// 0.55 and the button last at 0.7.
void PopUpPanelAnimator::AppearPopUp() {
  Animate({.backgroundAlpha = 1.0f,
           .backgroundTime = 0.5f,
           .panelTo = panelFinishingPos_,
           .panelDelay = 0.0f,
           .contentHeight = panelContentFinishingHeight_,
           .contentTime = 0.4f,
           .contentDelay = 0.15f,
           .exitButtonTo = 1.0f,
           .exitButtonDelay = 0.4f});
}

void PopUpPanelAnimator::DisappearPopUp() {
  Animate({.backgroundAlpha = 0.0f,
           .backgroundTime = 0.7f,
           .panelTo = panelStartingPos,
           .panelDelay = 0.2f,
           .contentHeight = panelContentStartingHeight_,
           .contentTime = 0.3f,
           .contentDelay = 0.1f,
           .exitButtonTo = 0.0f,
           .exitButtonDelay = 0.0f});
  // Matches the longest motion, the background's 0.7 seconds; the panel is done at 0.2 + 0.3 =
  // 0.5. Lengthening a part beyond 0.7 means raising this too, or it is cut off.
  engine::Destroy(gameObject(), 0.7f);
}
