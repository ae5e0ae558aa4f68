/*
 * Handles two separate contacts with the strip. Each physics step a box query notifies the
 * effectors found in the area, while a trigger entry either kills a destructible victim or pins a
 * ragdoll limb with a joint. Pins are recorded per ragdoll, and that record enforces the limit on
 * later entries. Awake has to run before trigger entries count, because it builds the attacher
 * they depend on.
 */
#include "props/spikes.h"

#include <algorithm>

#include "enemies/ragdoll_2d.h"
#include "engine/audio/audio_source.h"
#include "engine/object/engine.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/joints.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/shapes.h"
#include "engine/render/sprite_renderer.h"
#include "props/destructible.h"
#include "props/spikes_effector.h"

namespace {

constexpr float kMaxJointDistance = 0.75f;
constexpr float kJointDistanceScale = 1.5f;

// Edges count as touching: a rectangle ending at x = 2 meets bounds starting at x = 2.
bool Intersects(const engine::Rect& a, const engine::Bounds& b) {
  const engine::Vec2 lo = b.min();
  const engine::Vec2 hi = b.max();
  return a.x <= hi.x && a.x + a.width >= lo.x && a.y <= hi.y && a.y + a.height >= lo.y;
}

}  // namespace

void Spikes::Awake() {
  jointAttacher_ = std::make_unique<JointsAttacher>(kMaxJointDistance, kJointDistanceScale, connectBody.get());
}

void Spikes::FixedUpdate() {
  engine::BoxCollider2D* area = overlapingCollider.get();
  if (!area) return;
  engine::Transform* t = area->transform();
  const engine::Vec2 center = t->TransformPoint(area->offset());
  const engine::Vec2 scale = t->lossyScale();
  // A mirrored object has a negative scale, and the query needs a positive size: width 3 at scale
  // -2 gives 6.
  const engine::Vec2 size{area->size().x * std::fabs(scale.x), area->size().y * std::fabs(scale.y)};
  const int count = engine::Physics2D::OverlapBoxAll(center, size, 0.0f, overlapColliders_, overlapingLayer);
  for (int i = 0; i < count; ++i) {
    // The loop goes by collider, not by body, so a body with two colliders in the area is notified
    // twice in the same step.
    engine::Rigidbody2D* body = overlapColliders_[static_cast<size_t>(i)]->attachedRigidbody();
    if (!body) continue;
    if (auto* effector = body->gameObject()->GetComponent<SpikesEffector>()) effector->OnSpikeEnter();
  }
}

void Spikes::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!other || !jointAttacher_) return;
  engine::GameObject* touched = other->gameObject();
  // Tested before the ragdoll path, so a limb that belongs to a destructible victim is killed and
  // never pinned.
  if (Destructible* victim = Destructible::FindVictim(other)) {
    victim->CallDestruction(DeathCause::SPIKES);
    PlaySpikeSound();
    return;
  }
  Ragdoll2D* ragdoll = touched->GetComponentInParent<Ragdoll2D>();
  engine::Rigidbody2D* limb = touched->GetComponent<engine::Rigidbody2D>();
  if (!ragdoll || !limb) return;

  Pins& pins = PinsFor(ragdoll);
  // Checked before attaching, so with four joints recorded a fifth limb gets no joint and keeps
  // its collider.
  if (static_cast<int>(pins.joints.size()) >= kMaxPinsPerRagdoll) return;
  engine::DistanceJoint2D* joint = jointAttacher_->AttachBody(limb, other);
  if (!joint) return;
  pins.joints.emplace_back(joint);
  // The pinned limb stops colliding so it hangs on the spikes instead of resting on them.
  other->SetEnabled(false);
  BleedOn(other);
  PlaySpikeSound();
}

int Spikes::PinnedLimbs(const Ragdoll2D* ragdoll) const {
  for (const Pins& p : attachedOpponents_)
    if (p.ragdoll.get() == ragdoll) return static_cast<int>(p.joints.size());
  return 0;
}

Spikes::Pins& Spikes::PinsFor(Ragdoll2D* ragdoll) {
  // Dead ragdolls go first, which stops the list growing and keeps a new ragdoll from inheriting
  // the pins of an old one. The returned reference points into the vector, so it must not be held
  // across another call, which may erase or reallocate entries.
  std::erase_if(attachedOpponents_, [](const Pins& p) { return !p.ragdoll; });
  for (Pins& p : attachedOpponents_)
    if (p.ragdoll.get() == ragdoll) return p;
  attachedOpponents_.push_back(Pins{engine::Ref<Ragdoll2D>(ragdoll), {}});
  return attachedOpponents_.back();
}

void Spikes::BleedOn(const engine::Collider2D* limb) {
  const engine::Bounds limbBounds = limb->bounds();
  for (const auto& spikeRef : spawnedSpikes) {
    engine::SpriteRenderer* spike = spikeRef.get();
    if (!spike) continue;
    const engine::Rect spikeBounds = spike->bounds();
    // Every spike the limb overlaps is bloodied, so one wide limb can mark several and spawn an
    // effect on each.
    if (!Intersects(spikeBounds, limbBounds)) continue;
    engine::Transform* t = spike->transform();
    if (t->childCount() > 0) t->GetChild(0)->gameObject()->SetActive(true);
    if (bloodParticlesPrefab) {
      if (engine::GameObject* blood = bloodParticlesPrefab.Instantiate(nullptr, spikeBounds.Center(), 0.0f))
        engine::Destroy(blood, kBloodLifetime);
    }
  }
}

void Spikes::PlaySpikeSound() {
  if (spikeAudio) spikeAudio->Play();
}
