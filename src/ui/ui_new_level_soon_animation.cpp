/*
 * Plays the entrance and exit of a pop-up that exists once at a time. Awake claims g_alive and
 * hides the pieces, and Start runs FadeIn. FadeOut loads the menu when that scene is not active;
 * otherwise it plays the exit and destroys the object.
 */
#include "ui/ui_new_level_soon_animation.h"

#include "core/loading_canvas_controller.h"
#include "core/scenes.h"
#include "engine/object/engine.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "ui/ui_tweens.h"

namespace {
// Not reset by hand: the check in Awake relies on the reference testing false once its pop-up is
// gone.
engine::Ref<UI_NewLevelSoonAnimation> g_alive;

void SetScale(engine::RectTransform* rect, float scale) {
  if (rect) rect->transform()->SetLocalScale({scale, scale});
}
}  // namespace

void UI_NewLevelSoonAnimation::Awake() {
  if (g_alive && g_alive.get() != this) {
    // Start can still run before the destruction takes effect; the flag keeps the duplicate from
    // fading in.
    duplicate_ = true;
    engine::Destroy(gameObject());
    return;
  }
  g_alive = this;
  if (alphaCanvasGroup) alphaCanvasGroup->alpha = 0.0f;
  SetScale(contractRectTransform.get(), 0.0f);
  SetScale(closeButtonRectTransform.get(), 0.0f);
}

void UI_NewLevelSoonAnimation::Start() {
  if (!duplicate_) FadeIn();
}

void UI_NewLevelSoonAnimation::FadeIn() {
  // The steps overlap: the backdrop runs from 0 to 0.35 s, the contract from 0.2 to 0.55 s and the
  // close button from 0.35 to 0.7 s.
  engine::Sequence& s = engine::Tweens::NewSequence();
  s.SetLink(this);
  if (alphaCanvasGroup) s.Insert(0.0f, UiTweens::Alpha(alphaCanvasGroup.get(), 1.0f, 0.35f, this));
  if (contractRectTransform)
    s.Insert(0.2f, engine::Tweens::Scale(contractRectTransform->transform(), {1, 1}, 0.35f));
  if (closeButtonRectTransform)
    s.Insert(0.35f, engine::Tweens::Scale(closeButtonRectTransform->transform(), {1, 1}, 0.35f));
}

void UI_NewLevelSoonAnimation::FadeOut() {
  // Shown in the game room after the last level: closing it goes back to the menu.
  if (!LoadingCanvasController::IsActive(Scenes::MAIN_MENU)) {
    LoadingCanvasController::LoadScene(Scenes::MAIN_MENU);
    return;
  }
  // A second press would start a rival sequence on the same pieces.
  if (closing_) return;
  closing_ = true;
  // With all pieces set, the backdrop ends last, at 0.2 + 0.3 = 0.5 s, and the object is destroyed
  // then.
  engine::Sequence& s = engine::Tweens::NewSequence();
  s.SetLink(this);
  if (contractRectTransform)
    s.Insert(0.0f, engine::Tweens::Scale(contractRectTransform->transform(), {0, 0}, 0.3f));
  if (closeButtonRectTransform)
    s.Insert(0.1f, engine::Tweens::Scale(closeButtonRectTransform->transform(), {0, 0}, 0.25f));
  if (alphaCanvasGroup) s.Insert(0.2f, UiTweens::Alpha(alphaCanvasGroup.get(), 0.0f, 0.3f, this));
  // The callback holds a reference and not a raw pointer, so it can tell if the object has gone by
  // other means.
  engine::Ref<engine::GameObject> self(gameObject());
  s.OnComplete([self] {
    if (self) engine::Destroy(self.get());
  });
}
