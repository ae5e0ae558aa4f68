/*
 * Shows a tutorial card and removes it when the player confirms. The card rises into place from
 * below while the background fades in, and on dismissal it carries on upwards as the background
 * fades out, after which the object is destroyed.
 */
#include "ui/tutorial_controller.h"

#include "engine/object/engine.h"
#include "engine/object/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "ui/ui_tweens.h"

void TutorialController::Awake() {
  FadeBackground(0.0f, kShownAlpha);
  if (!tutorialPanel) return;
  // Set before the tween is created, so the card travels from here to 0 on the vertical axis.
  tutorialPanel->anchoredPosition.y = -kOffsetY;
  UiTweens::Anchored(tutorialPanel.get(), 1, 0.0f, 0.4f, this).SetEase(engine::Ease::OutBack);
}

void TutorialController::OnOkButtonPressed() {
  // A second press would start the closing tweens again.
  if (closing_) return;
  closing_ = true;
  // Once dismissed the card lets touches through, so the level answers the very next gesture.
  if (auto* group = gameObject()->GetComponent<engine::CanvasGroup>()) group->blocksRaycasts = false;
  FadeBackground(kShownAlpha, 0.0f);
  engine::Ref<engine::GameObject> self(gameObject());
  auto destroy = [self] {
    if (self) engine::Destroy(self.get());
  };
  // Without a card there is no slide to wait for, so the object goes at once.
  if (!tutorialPanel) {
    destroy();
    return;
  }
  UiTweens::Anchored(tutorialPanel.get(), 1, kOffsetY, 0.3f, this).SetEase(engine::Ease::InQuint).OnComplete(destroy);
}

void TutorialController::FadeBackground(float from, float to) {
  if (!backgroundImage) return;
  backgroundImage->color.a = from;
  engine::Tweens::To(from, to, 0.3f, [image = backgroundImage](float v) {
    if (image) image->color.a = v;
  }).SetLink(this);
}
