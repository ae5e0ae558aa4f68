/*
 * Fits the sprites and collider to one clamped width, and answers landings in two independent
 * steps: feedback for any hard enough impact, then a bounce for a receiver on the player layer.
 * The delay between bounces limits just the second step.
 */
#include "props/trampoline_behaviour.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/shapes.h"
#include "engine/render/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "props/trampoline_receiver.h"

namespace {

void SetWidth(engine::SpriteRenderer* sprite, float width) {
  if (sprite) sprite->size.x = width;
}

}  // namespace

void TrampolineBehaviour::Start() { SetSize(trampolineSize); }

void TrampolineBehaviour::SetSize(float newSize) {
  // The upper bound is raised to the minimum if set below it, because std::clamp needs ordered
  // bounds. With the defaults, a size of 1.2 becomes 2.
  trampolineSize = std::clamp(newSize, minTrampolineSize, std::max(minTrampolineSize, maxTrampolineSize));
  SetWidth(topSpriteRenderer.get(), trampolineSize + topSpriteSizeOffset);
  SetWidth(frameSpriteRenderer.get(), trampolineSize);
  SetWidth(springSpriteRenderer.get(), trampolineSize + springSpriteSizeOffset);
  if (bouncyCollider) bouncyCollider->SetSize({trampolineSize, bouncyCollider->size().y});
}

void TrampolineBehaviour::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (collision.relativeVelocity.Length() > kAnimationVelocityThreshold) {
    if (animator) animator->SetTrigger(BOUNCE_TRIGGER);
    if (trampolineSound) trampolineSound->Play();
  }
  // Unscaled time keeps the delay in real seconds when the game runs slowed down.
  const double now = engine::Time::unscaledTimeAsDouble();
  if (now - lastPlayerBounce_ <= playerBounceDelay) return;
  if (!collision.collider) return;
  engine::GameObject* other = collision.collider->gameObject();
  if (!playerLayer.Contains(other->layer())) return;
  auto* receiver = other->GetComponentInParent<TrampolineReceiver>();
  if (!receiver) return;
  receiver->Rise(transform()->up().Normalized());
  // Stamped only after a bounce, so contacts by other objects don't delay the player's next one.
  lastPlayerBounce_ = now;
}
