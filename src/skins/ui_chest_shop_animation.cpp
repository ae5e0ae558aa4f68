/*
 * Plays the shop's entrance and exit as tween sequences over the same backdrop and three
 * rectangles. Start runs FadeIn, which hides everything through Reset and then brings it up in
 * overlapping steps. FadeOut first stops what FadeIn started, shrinks the parts in reverse order
 * and destroys the whole shop object at the end.
 */
#include "skins/ui_chest_shop_animation.h"

#include "engine/object/engine.h"
#include "engine/object/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace {
struct Step {
  // Seconds from the start of the sequence, not from the end of the step before.
  float at;
  engine::RectTransform* rect;  // null: the backdrop's alpha
};

void Scale(engine::RectTransform* rect, float value) {
  if (rect) rect->transform()->SetLocalScale({value, value});
}
}  // namespace

void UI_ChestShopAnimation::Start() { FadeIn(); }

void UI_ChestShopAnimation::Reset() {
  if (fadeCanvasGroup) fadeCanvasGroup->alpha = 0.0f;
  for (auto* rect : {bestPrizeRect.get(), chestsContentRect.get(), closePanelRect.get()}) Scale(rect, 0.0f);
}

void UI_ChestShopAnimation::FadeIn() {
  Reset();
  engine::Sequence& s = engine::Tweens::NewSequence();
  s.SetLink(this).SetTarget(this);
  if (engine::CanvasGroup* group = fadeCanvasGroup.get())
    s.Insert(0.0f, engine::Tweens::To(0.0f, 1.0f, STEP_TIME, [group](float a) { group->alpha = a; }).SetLink(group));
  // Steps overlap because each lasts STEP_TIME: the best prize runs from 0.2 to 0.55 s while the
  // chest row already starts at 0.35 s. The last one ends at 0.95 s.
  for (Step step : {Step{0.2f, bestPrizeRect.get()}, Step{0.35f, chestsContentRect.get()}, Step{0.6f, closePanelRect.get()}})
    if (step.rect) s.Insert(step.at, engine::Tweens::Scale(step.rect->transform(), {1, 1}, STEP_TIME));
}

void UI_ChestShopAnimation::FadeOut() {
  // An entrance still running has this same target; left alive, it would write the same scales and
  // alpha as the exit.
  engine::Tweens::KillTweensOf(this);
  engine::Sequence& s = engine::Tweens::NewSequence();
  s.SetLink(this).SetTarget(this);
  for (Step step : {Step{0.1f, closePanelRect.get()}, Step{0.2f, chestsContentRect.get()}, Step{0.3f, bestPrizeRect.get()}})
    if (step.rect) s.Insert(step.at, engine::Tweens::Scale(step.rect->transform(), {0, 0}, STEP_TIME));
  if (engine::CanvasGroup* group = fadeCanvasGroup.get())
    s.Insert(0.4f, engine::Tweens::To([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 0.0f,
                                      STEP_TIME).SetLink(group));
  engine::GameObject* shop = gameObject();
  s.OnComplete([shop] { engine::Destroy(shop); });
}
