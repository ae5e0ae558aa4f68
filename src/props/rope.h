#pragma once
// Rope: a chain of jointed segment bodies, the root's direct children, laid out when the level
// was built (tools/lay_chain.py). At run time it watches the bodies it hangs from outside the
// chain; when one of them goes (an enemy killed, a crate broken) the whole chain fades out in
// 0.15 s and its segments are removed. The root stays.
#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"

namespace engine {
class Joint2D;
class Rigidbody2D;
class Transform;
}  // namespace engine

class Rope : public engine::Component {
 public:
  static constexpr float kFadeTime = 0.15f;

  bool HangFirstSegment = false;  // shows "FirstPin" on the first segment
  bool HangLastSegment = false;   // shows "LastPin" on the last segment

  void Awake() override;
  void Update() override;
  bool fadingOutRope() const { return fadingOutRope_; }
  int anchorCount() const { return static_cast<int>(objectAnchors_.size()); }

 private:
  struct Anchor {
    engine::Ref<engine::Joint2D> joint;
    engine::Ref<engine::Rigidbody2D> body;  // the outside body, watched for removal
  };
  void FadeOut();
  void SetSegmentsAlpha(float alpha);
  void RemoveSegments();

  std::vector<engine::Ref<engine::Transform>> ropeSegments_;
  std::vector<Anchor> objectAnchors_;
  bool fadingOutRope_ = false;
};
