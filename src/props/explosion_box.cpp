/*
 * Leads from a hard enough collision, or a call to Explode, through a delayed coroutine to one
 * blast that ends with the box's own destruction. Awake looks up the body that Explode brings to
 * rest and the PlayerAttacher that the blast releases. The blast deals out its forces first, and
 * only then detaches the player, spawns the effect, announces the loss and starts the sound.
 */
#include "props/explosion_box.h"

#include <array>

#include "audio/audio_individual_player.h"
#include "audio/vibration_controller.h"
#include "core/game_actions.h"
#include "engine/object/engine.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "props/player_attacher.h"
#include "props/explodable.h"

using engine::Vec2;

void ExplosionBox::Awake() {
  physicalBody = gameObject()->GetComponent<engine::Rigidbody2D>();
  playerAttacher = gameObject()->GetComponent<PlayerAttacher>();
}

void ExplosionBox::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (!canExplodeByCollsion || !collision.collider) return;
  if (collisionIgnoreTags.Contains(collision.collider->gameObject()->tag())) return;
  if (collision.relativeVelocity.Length() >= explodingVelocityThreshold) Explode(0.0f);
}

void ExplosionBox::Explode(float delay) {
  if (physicalBody) {
    physicalBody->SetVelocity({0, 0});
    physicalBody->SetAngularVelocity(0.0f);
  }
  if (exploding) return;
  // Set before the coroutine starts, so that calls made during the delay, or by receivers inside
  // the blast, can't start a second one.
  exploding = true;
  StartCoroutine(BlastSequence(delay));
}

engine::Coroutine ExplosionBox::BlastSequence(float delay) {
  co_await engine::WaitForSeconds{delay};
  Blast();
}

void ExplosionBox::Blast() {
  if (VibrationController::Instance) VibrationController::Instance->ExplosionVibrate();

  const Vec2 centre = transform()->position();
  std::array<engine::Collider2D*, 128> found{};
  const int count = engine::Physics2D::OverlapCircleAll(centre, explosionRadius, found);
  for (int i = 0; i < count; ++i) {
    engine::GameObject* victim = found[static_cast<size_t>(i)]->gameObject();
    if (explostionExclusionMask.Contains(victim->layer())) continue;
    // Not normalised: the push grows with the distance, zero at the centre.
    const Vec2 force = (victim->transform()->position() - centre) * explosionPower;
    // Body and Explodable are both looked up on the object holding the shape, not on a parent
    // carrying the body. With a power of 5000, an object 1 unit to the right gets (5000, 0), and
    // one at 2 units gets twice that.
    if (auto* body = victim->GetComponent<engine::Rigidbody2D>()) body->AddForce(force, engine::ForceMode2D::Impulse);
    if (auto* receiver = victim->GetComponent<Explodable>()) receiver->OnExplosion(force);
  }

  if (playerAttacher) playerAttacher->Detach();
  if (explosionPrefab) {
    if (engine::GameObject* effect = explosionPrefab.Instantiate(nullptr, centre))
      engine::Destroy(effect, kEffectLifetime);
  }
  GameActions::OnExplosionBoxDestroyed.Raise();
  AudioIndividualPlayer::CreateIndividualPlayer(explosionAudio.get());
  engine::Destroy(gameObject());
}
