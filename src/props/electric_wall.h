#pragma once
// ElectricWall: posts joined by electric arcs, post i to post i+1, and the last back to the first
// when the wall is closed. Each physics step a circle is swept along every live arc and whatever
// it meets dies with TAZER. An open wall of n posts has n-1 arcs; a closed one n.
#include <array>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_types.h"

namespace engine {
class AudioSource;
}
class ElectricWallSegment;

class ElectricWall : public engine::Component {
 public:
  static constexpr int kHitBufferSize = 7;

  // Authored.
  bool closed = false;
  engine::LayerMask killMask;
  float killAreaSize = 0.2f;
  engine::Ref<engine::AudioSource> onKillAudio;

  // The posts among the wall's descendants, in hierarchy order, taken at creation.
  const std::vector<engine::Ref<ElectricWallSegment>>& segments() const { return segments_; }
  int SegmentCount() const { return static_cast<int>(segments_.size()); }

  // Turns the post at index towards the middle of its neighbours and re-lays its two arcs.
  void UpdateSegmentAt(int index);

  void Awake() override;
  void FixedUpdate() override;

 private:
  ElectricWallSegment* SegmentAt(int index) const;
  void CollectSegments();

  std::vector<engine::Ref<ElectricWallSegment>> segments_;
  std::array<engine::RaycastHit2D, kHitBufferSize> hits_{};
  bool collected_ = false;
};
