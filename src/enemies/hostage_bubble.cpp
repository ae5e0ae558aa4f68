/*
 * Awake fills in the text and shrinks the bubble to nothing before Start queues the animation.
 * Both tweens drive BubbleTween, which ties size and angle to one value; delays included, the show
 * lasts about 2.3 seconds.
 */
#include "enemies/hostage_bubble.h"

#include "engine/object/game_object.h"
#include "engine/render/text_mesh.h"
#include "engine/tween/tweens.h"
#include "localisation/language_controller.h"

namespace {
constexpr float kShowDelay = 0.2f;
constexpr float kShowSeconds = 0.7f;
constexpr float kHoldSeconds = 1.0f;
constexpr float kHideSeconds = 0.4f;
}  // namespace

void HostageBubble::Awake() {
  if (BubbleText)
    if (LanguageController* texts = LanguageController::instance()) BubbleText->text = texts->GetRichString(TEXT_KEY);
  if (SpeechBubble) SpeechBubble->SetActive(true);
  BubbleTween(0.0f);
}

void HostageBubble::Start() {
  engine::Sequence& show = engine::Tweens::NewSequence();
  show.Append(engine::Tweens::To(0.0f, 1.0f, kShowSeconds, [this](float v) { BubbleTween(v); })
                  .SetDelay(kShowDelay)
                  .SetEase(engine::Ease::OutBack));
  show.Append(engine::Tweens::To(1.0f, 0.0f, kHideSeconds, [this](float v) { BubbleTween(v); })
                  .SetDelay(kHoldSeconds)
                  .SetEase(engine::Ease::InBack));
  // The tween callbacks capture this, so the sequence is tied to the component's life.
  show.SetLink(this);
}

void HostageBubble::BubbleTween(float value) {
  value_ = value;
  engine::Transform* t = SpeechBubble ? SpeechBubble->transform() : transform();
  t->SetLocalScale({value, value});
  // From 90 degrees, value 0.5 gives 45. The Back eases overshoot past 1: at 1.1 the bubble is
  // larger than full size and tilted to -9.
  t->SetRotation(StartingRotation * (1.0f - value));
}

void HostageBubble::HideBuble() {
  if (SpeechBubble) SpeechBubble->SetActive(false);
}
