/*
 * Opens and closes a small panel by tweening its background's alpha and its body's scale. Being
 * open also means being registered with the back manager, so Open registers and both Close and
 * OnDestroy unregister. Every tween has the panel as its target, which is how KillTweens finds
 * them.
 */
#include "ui/small_panel_behavior.h"

#include "audio/audio_controller.h"
#include "engine/object/engine.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "ui/back_manager.h"

namespace {

void PlayButtonSound() {
  if (AudioController* audio = AudioController::instance) audio->PlayButtonSound();
}

}  // namespace

// Hides both parts until Open brings them in.
void SmallPanelBehavior::Start() {
  SetBackgroundAlpha(0.0f);
  SetBodyScale(0.0f);
}

void SmallPanelBehavior::OnDestroy() {
  // Covers a panel destroyed without Close, which would otherwise leave the manager holding a dead
  // object.
  if (BackManager* manager = BackManager::Existing()) manager->UnregisterObject(this);
}

void SmallPanelBehavior::SetBackgroundAlpha(float alpha) {
  if (engine::Image* image = backgroundImage.get()) image->color.a = alpha;
}

void SmallPanelBehavior::SetBodyScale(float scale) {
  if (engine::Transform* body = panelTransform.get()) body->SetLocalScale({scale, scale});
}

void SmallPanelBehavior::KillTweens() { engine::Tweens::KillTweensOf(this); }

void SmallPanelBehavior::Open() {
  PlayButtonSound();
  gameObject()->SetActive(true);
  // A closing animation may still be running; its completion would disable or destroy the panel
  // just reopened.
  KillTweens();
  engine::Tweens::To(0.0f, 0.8f, 0.2f, [this](float a) { SetBackgroundAlpha(a); }).SetTarget(this).SetLink(this);
  engine::Tweens::To(0.0f, 1.0f, 0.3f, [this](float s) { SetBodyScale(s); })
      .SetEase(engine::Ease::OutBack)
      .SetTarget(this)
      .SetLink(this);
  if (BackManager* manager = BackManager::instance()) manager->RegisterObject(this);
}

void SmallPanelBehavior::Close() {
  PlayButtonSound();
  // Unregistered before the animation starts, so a back press during the 0.2 seconds doesn't close
  // the panel again.
  if (BackManager* manager = BackManager::Existing()) manager->UnregisterObject(this);
  KillTweens();
  engine::Tweens::To(0.8f, 0.0f, 0.2f, [this](float a) { SetBackgroundAlpha(a); }).SetTarget(this).SetLink(this);
  engine::Tweens::To(1.0f, 0.0f, 0.2f, [this](float s) { SetBodyScale(s); })
      .SetEase(engine::Ease::InOutQuad)
      .SetTarget(this)
      .SetLink(this)
      .OnComplete([this] {
        // Runs on the scale tween, which lasts as long as the fade, so both are finished by now.
        if (closeType == CloseType::Disable)
          gameObject()->SetActive(false);
        else
          engine::Destroy(gameObject());
      });
}
