#pragma once
// Runs every tween once per frame, after LateUpdate. Get it with
// Engine::Current().GetSystem<TweenSystem>(), or use the Tweens shorthands.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/object/system.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"

namespace engine {

class Transform;

class TweenSystem : public System {
 public:
  ValueTween& To(float from, float to, float duration, std::function<void(float)> setter);
  ValueTween& To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration);
  Sequence& NewSequence();

  // Kills the tweens made with this target; returns how many.
  int KillTweensOf(const void* target, bool complete = false);
  bool IsTweening(const void* target) const;
  void KillAll();
  // Tweens running on their own (a sequence counts once).
  int ActiveCount() const;

  void AfterLateUpdate() override;

 private:
  template <class T>
  T& Track(std::shared_ptr<T> tween);
  void Step(Tween& tween);

  std::vector<std::shared_ptr<Tween>> tweens_;
};

}  // namespace engine
