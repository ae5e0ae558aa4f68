/*
 * Collects the posts below this object once, lays each one's arc towards the next, and in each
 * physics step sweeps a circle along the live arcs to kill any Destructible it finds. Each post is
 * given its index and a pointer to the wall, and calls UpdateSegmentAt with that index when it
 * needs re-laying. Neighbours wrap around the post count, so an open wall relies on its last post
 * being marked dark, not on a shorter loop.
 */
#include "props/electric_wall.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "props/destructible.h"
#include "props/electric_wall_segment.h"

void ElectricWall::Awake() { CollectSegments(); }

void ElectricWall::CollectSegments() {
  if (collected_) return;
  collected_ = true;
  std::vector<ElectricWallSegment*> found;
  gameObject()->GetComponentsInChildren<ElectricWallSegment>(found, true);
  segments_.clear();
  for (ElectricWallSegment* s : found) segments_.emplace_back(s);
  const int n = SegmentCount();
  for (int i = 0; i < n; ++i) {
    ElectricWallSegment* segment = segments_[static_cast<size_t>(i)].get();
    segment->segmentIndex = i;
    segment->SetWall(this);
    // The last post wraps to the first. On an open wall that arc is laid too, then switched off
    // below.
    ElectricWallSegment* next = segments_[static_cast<size_t>((i + 1) % n)].get();
    segment->UpdateElectricity(segment->transform()->position(), next->transform()->position());
    segment->UpdateShaderValues();
  }
  if (!closed && n > 0) segments_.back()->MarkLastOnOpenPath();
}

ElectricWallSegment* ElectricWall::SegmentAt(int index) const {
  const int n = SegmentCount();
  if (n == 0) return nullptr;
  // The second modulo handles negative indices: with 4 posts, -1 stays -1, becomes 3 after adding
  // 4, and remains 3.
  return segments_[static_cast<size_t>(((index % n) + n) % n)].get();
}

void ElectricWall::UpdateSegmentAt(int index) {
  const int n = SegmentCount();
  if (n < 2 || index < 0 || index >= n) return;
  ElectricWallSegment* self = SegmentAt(index);
  ElectricWallSegment* prev = SegmentAt(index - 1);
  ElectricWallSegment* next = SegmentAt(index + 1);
  if (!self || !prev || !next) return;
  const engine::Vec2 at = self->transform()->position();
  const engine::Vec2 toNext = (next->transform()->position() - at).Normalized();
  const engine::Vec2 toPrev = (prev->transform()->position() - at).Normalized();
  // Two unit vectors add up to their bisector, and the -90 puts the post's up axis on it.
  // Neighbours to the right and above give 45 degrees, so the post turns to -45.
  const engine::Vec2 sum = toNext + toPrev;
  // Straight walls have opposite neighbours: the post keeps its turn then.
  if (sum.SqrLength() > 1e-8f) self->transform()->SetRotation(std::atan2(sum.y, sum.x) * engine::kRad2Deg - 90.0f);
  self->UpdateElectricity(at, next->transform()->position());
  // The arc arriving at this post belongs to the previous one, so both must follow the move.
  prev->UpdateElectricity(prev->transform()->position(), at);
  self->UpdateShaderValues();
  prev->UpdateShaderValues();
}

void ElectricWall::FixedUpdate() {
  const int n = SegmentCount();
  for (int i = 0; i < n; ++i) {
    ElectricWallSegment* segment = SegmentAt(i);
    ElectricWallSegment* next = SegmentAt(i + 1);
    if (!segment || !next || !segment->IsActive()) continue;
    const engine::Vec2 from = segment->transform()->position();
    const engine::Vec2 delta = next->transform()->position() - from;
    const float distance = delta.Length();
    // Posts on the same spot give no direction, and the division below would fail.
    if (distance <= 0.0f) continue;
    const int count = engine::Physics2D::CircleCastAll(from, killAreaSize, delta / distance, hits_, distance, killMask);
    for (int h = 0; h < count; ++h) {
      engine::Collider2D* shape = hits_[static_cast<size_t>(h)].collider;
      if (!shape) continue;
      Destructible* victim = Destructible::FindVictim(shape);
      if (!victim) continue;
      victim->CallDestruction(DeathCause::TAZER);
      // A body lying in the arc is hit every step: let the zap finish instead of restarting it.
      if (onKillAudio && !onKillAudio->isPlaying()) onKillAudio->Play();
    }
  }
}
