#include "engine/tween/tween_system.h"

#include <algorithm>

#include "engine/time/time.h"

namespace engine {

template <class T>
T& TweenSystem::Track(std::shared_ptr<T> tween) {
  tween->createdFrame_ = Time::frameCount();
  T& ref = *tween;
  tweens_.push_back(std::move(tween));
  return ref;
}

ValueTween& TweenSystem::To(float from, float to, float duration, std::function<void(float)> setter) {
  return Track(std::make_shared<ValueTween>(from, to, duration, std::move(setter)));
}

ValueTween& TweenSystem::To(std::function<float()> getter, std::function<void(float)> setter, float to,
                            float duration) {
  return Track(std::make_shared<ValueTween>(std::move(getter), to, duration, std::move(setter)));
}

Sequence& TweenSystem::NewSequence() { return Track(std::make_shared<Sequence>()); }

int TweenSystem::KillTweensOf(const void* target, bool complete) {
  if (!target) return 0;
  int killed = 0;
  // Completion callbacks may make new tweens: walk the ones that stood at the call.
  std::vector<std::shared_ptr<Tween>> standing = tweens_;
  for (auto& t : standing) {
    if (t->nested_ || !t->IsActive() || t->target_ != target) continue;
    t->Kill(complete);
    ++killed;
  }
  return killed;
}

bool TweenSystem::IsTweening(const void* target) const {
  for (const auto& t : tweens_)
    if (!t->nested_ && t->IsActive() && target && t->target_ == target) return true;
  return false;
}

void TweenSystem::KillAll() {
  std::vector<std::shared_ptr<Tween>> standing = tweens_;
  for (auto& t : standing)
    if (!t->nested_) t->Kill(false);
}

int TweenSystem::ActiveCount() const {
  int n = 0;
  for (const auto& t : tweens_) n += (!t->nested_ && t->IsActive()) ? 1 : 0;
  return n;
}

void TweenSystem::Step(Tween& tween) {
  if (tween.LinkDead()) {
    tween.Kill(false);
    return;
  }
  // Made in this frame: show the start, move from the next frame on.
  float dt = 0.0f;
  if (tween.createdFrame_ != Time::frameCount()) dt = tween.realTime_ ? Time::unscaledDeltaTime() : Time::deltaTime();
  tween.Goto(tween.elapsed_ + dt);
}

void TweenSystem::AfterLateUpdate() {
  // Tweens made by callbacks during this walk are stepped in it too (the list may grow).
  for (size_t i = 0; i < tweens_.size(); ++i) {
    std::shared_ptr<Tween> t = tweens_[i];
    if (t->nested_ || !t->IsActive()) continue;
    Step(*t);
  }
  std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) { return t->nested_ || !t->IsActive(); });
}

}  // namespace engine
