/*
 * Drives the mole's height with two tweens that both feed ApplyHeight, so body and head move
 * together. AppearMole and HideMole start the runs and flip isVisible_ at once, so ToggleMole
 * follows the intended state, not the drawn height. A hit on an accepted layer raises the hitter's
 * receiver, hides the mole, swaps its head and resets the timer. Awake has to subscribe the
 * handlers before a tween runs, or its height changes would go nowhere.
 */
#include "props/mole_controller.h"

#include "engine/assets/component_registry.h"
#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "props/mole_receiver.h"

namespace {

void PlaySound(engine::AudioSource* sound) {
  if (sound) sound->Play();
}

// The timer that toggles the mole, reached by its registered name so the mole needs no more
// than the timer's ResetTriggering operation.
constexpr const char* kTimerType = "PropsTimeTrigger";
constexpr const char* kTimerReset = "ResetTriggering";

}  // namespace

void MoleController::Awake() {
  appearanceTween.update.Subscribe(this, &MoleController::ApplyHeight);
  hideTween.update.Subscribe(this, &MoleController::ApplyHeight);
  hideTween.completed.Subscribe(this, &MoleController::OnHideCompleted);
  const engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
  for (const auto& c : gameObject()->components()) {
    const engine::ComponentType* type = registry.TypeOf(c.get());
    // If the object holds several such timers, the last one found is kept.
    if (type && type->name == kTimerType) timeTrigger_.Reset(c.get());
  }
  ApplyHeight(0.0f);
}

void MoleController::ApplyHeight(float factor) {
  // With targetSize 2, a factor of 0.5 draws the body 1 high and puts the head at y 1.
  const float height = targetSize * factor;
  if (engine::SpriteRenderer* b = body.get()) b->size.y = height;
  if (engine::SpriteRenderer* h = head.get()) {
    engine::Transform* t = h->transform();
    t->SetLocalPosition({t->localPosition().x, height});
  }
}

void MoleController::AppearMole() {
  PlaySound(AppearSound.get());
  appearanceTween.Start(this);
  isVisible_ = true;
  if (engine::ParticleSystem* p = appearParticles.get()) p->Play();
}

void MoleController::HideMole(bool /*wasHit*/) {
  PlaySound(HideSound.get());
  isVisible_ = false;
  // A mole still coming up gives way at once, or the rising run would fight the sinking one.
  appearanceTween.Stop(this);
  // A mole already sinking is left alone: restarting the run from 1 would make it jump back to
  // full height.
  if (!hideTween.isBusy) hideTween.Start(this);
}

void MoleController::OnHideCompleted() {
  // The damaged head stays on until the mole is down, so the next rise shows the normal one.
  SetHeadSprite(normalSprite);
  if (engine::ParticleSystem* p = appearParticles.get()) p->Stop();
}

void MoleController::ToggleMole() {
  if (isVisible_)
    HideMole(false);
  else
    AppearMole();
}

void MoleController::OnCollisionEnter2D(const engine::Collision2D& collision) {
  engine::Collider2D* other = collision.collider;
  if (!other || !collisionLayer.Contains(other->gameObject()->layer())) return;
  if (auto* receiver = other->gameObject()->GetComponentInParent<MoleReceiver>()) receiver->Rise();
  OnMoleHit(collision.relativeVelocity);
  if (engine::ParticleSystem* p = hitParticles.get()) {
    // Without a contact point the effect plays wherever it was last.
    if (collision.contactCount > 0) p->transform()->SetPosition(collision.GetContact(0).point);
    p->Play();
  }
}

void MoleController::OnMoleHit(engine::Vec2 /*hitDirection*/) {
  PlaySound(HitSound.get());
  HideMole(false);
  SetHeadSprite(damagedSprite);
  ResetTimer();
}

void MoleController::SetHeadSprite(const std::string& sprite) {
  // An empty name keeps the present sprite.
  if (engine::SpriteRenderer* h = head.get(); h && !sprite.empty()) h->SetSprite(sprite);
}

void MoleController::ResetTimer() {
  engine::Component* timer = timeTrigger_.get();
  if (!timer) return;
  const engine::ComponentType* type = engine::ComponentRegistry::Instance().TypeOf(timer);
  // If the type or operation is not registered, the timer simply keeps its cycle.
  if (const engine::OperationInfo* op = type ? type->FindOperation(kTimerReset) : nullptr) op->Call(timer, {});
}
