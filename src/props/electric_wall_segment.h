#pragma once
// ElectricWallSegment: one post of an electric wall and the arc that runs from it to the next
// post. While active the post spins and shows its lit sprite, the arc shows and sparks fly; the
// post can blink on and off by a timer. The last post of an open wall has no arc and is always
// dark.
//
// A post riding a guideway (a GuidewayWalker on the post's object) asks to be re-laid when the
// walker moves; from then on the wall re-lays the post and its arcs every frame.
#include <string>

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine
class ElectricWall;
class GuidewayWalker;

class ElectricWallSegment : public engine::Component {
 public:
  // Authored.
  bool startDisabled = false;
  bool changeActiveState = false;
  float startWait = 0.0f;
  float activeTime = 1.0f;
  float inactiveTime = 1.0f;
  // The post's drawing; on a child of the post, so its spin leaves the arc alone.
  engine::Ref<engine::SpriteRenderer> segmentRenderer;
  std::string activeSprite;
  std::string disabledSprite;
  engine::Ref<engine::SpriteRenderer> electricity;  // the arc, sliced; effect reads "_scale"
  engine::Ref<engine::ParticleSystem> sparkParticles;
  float electricityGfxOffset = 0.0f;

  // Set by the wall.
  int segmentIndex = 0;

  // Live and lethal: active, and not the dark last post of an open wall.
  bool IsActive() const { return isActive_ && !isLastOnOpenPath_; }
  bool isLastOnOpenPath() const { return isLastOnOpenPath_; }

  void SetElectricityActive(bool active);
  // Lays the arc from start to end (world points).
  void UpdateElectricity(engine::Vec2 start, engine::Vec2 end);
  // The arc's material gets "_scale" = its drawn width.
  void UpdateShaderValues();
  void RequestUpdateTransform() { requestUpdateTransform_ = true; }

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  friend class ElectricWall;
  void SetWall(ElectricWall* wall) { wall_.Reset(wall); }
  void MarkLastOnOpenPath();

  float timer_ = 0.0f;
  engine::Ref<ElectricWall> wall_;
  engine::Ref<GuidewayWalker> walker_;
  bool isActive_ = true;
  bool isLastOnOpenPath_ = false;
  bool requestUpdateTransform_ = false;
};
