/*
 * Collects the segments and outside anchors once in Awake, then polls the anchors each frame until
 * one is gone. That starts a fade whose end destroys the segments.
 */
#include "props/rope.h"

#include "engine/object/engine.h"
#include "engine/object/game_object.h"
#include "engine/physics/joints.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/renderer.h"
#include "engine/tween/tweens.h"

namespace {

void ShowPin(engine::Transform* segment, const char* name) {
  if (!segment) return;
  if (engine::Transform* pin = segment->Find(name)) pin->gameObject()->SetActive(true);
}

}  // namespace

void Rope::Awake() {
  engine::Transform* root = transform();
  for (engine::Transform* child : root->children()) ropeSegments_.emplace_back(child);
  for (engine::Transform* child : root->children()) {
    std::vector<engine::Joint2D*> joints;
    child->gameObject()->GetComponents(joints);
    for (engine::Joint2D* joint : joints) {
      engine::Rigidbody2D* other = joint->connectedBody();
      // A joint between two segments connects to a child of the root and is skipped, as is one
      // with no connected body; only bodies outside the chain are watched.
      if (other && other->transform()->parent() != root) objectAnchors_.push_back({joint, other});
    }
  }
  if (HangFirstSegment && !ropeSegments_.empty()) ShowPin(ropeSegments_.front().get(), "FirstPin");
  if (HangLastSegment && !ropeSegments_.empty()) ShowPin(ropeSegments_.back().get(), "LastPin");
}

void Rope::Update() {
  for (const Anchor& anchor : objectAnchors_) {
    if (!anchor.body) {
      FadeOut();
      // FadeOut has just emptied the list being looped over, so the loop must not go on.
      return;
    }
  }
}

void Rope::FadeOut() {
  // With no anchors left, later updates find nothing to check and the fade starts only once.
  objectAnchors_.clear();
  fadingOutRope_ = true;
  engine::Tweens::To(1.0f, 0.0f, kFadeTime, [this](float a) { SetSegmentsAlpha(a); }).SetLink(this).OnComplete([this] {
    RemoveSegments();
  });
}

void Rope::SetSegmentsAlpha(float alpha) {
  for (const auto& segment : ropeSegments_) {
    // A segment can be destroyed by something else before or during the fade.
    if (!segment) continue;
    std::vector<engine::Renderer*> sprites;
    segment->gameObject()->GetComponentsInChildren(sprites);
    for (engine::Renderer* r : sprites) r->color = r->color.WithAlpha(alpha);
  }
}

void Rope::RemoveSegments() {
  for (const auto& segment : ropeSegments_)
    if (segment) engine::Destroy(segment->gameObject());
  ropeSegments_.clear();
}
