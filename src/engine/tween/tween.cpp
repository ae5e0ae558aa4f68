/*
 * Turns elapsed time into positions within a tween's loop. Goto takes off the delay, calls Begin
 * once, folds the remaining time into one loop, passes that to Apply and completes after the last
 * loop. ValueTween supplies the Apply that eases between two numbers and hands the result to its
 * setter. Begin, Apply and the callbacks can run outside code that kills the tween.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

bool TweenHandle::IsActive() const {
  auto t = tween_.lock();
  return t && t->IsActive();
}

void TweenHandle::Kill(bool complete) {
  if (auto t = tween_.lock()) t->Kill(complete);
}

Tween& Tween::SetDelay(float seconds) {
  delay_ = std::max(0.0f, seconds);
  return *this;
}

Tween& Tween::SetEase(EaseCurve ease) {
  ease_ = ease;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  // Zero counts as one loop; a negative count loops forever.
  loops_ = loops == 0 ? 1 : loops;
  loopType_ = type;
  return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool realTime) {
  realTime_ = realTime;
  return *this;
}

Tween& Tween::SetTarget(const void* target) {
  target_ = target;
  return *this;
}

Tween& Tween::SetLink(const Object* owner) {
  if (owner) {
    link_ = owner->LifeToken();
    linked_ = true;
  }
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  onComplete_ = std::move(callback);
  return *this;
}

// An endless tween counts as one loop. A delay of 0.5 and three loops of 2 give 6.5.
float Tween::FullDuration() const { return delay_ + duration_ * static_cast<float>(loops_ > 0 ? loops_ : 1); }

float Tween::Eased(float loopTime) const {
  float p = duration_ > 0.0f ? loopTime / duration_ : 1.0f;
  return ease_.Evaluate(p);
}

void Tween::Kill(bool complete) {
  if (!IsActive()) return;
  if (complete) {
    // Goto can't take infinity here: with no last loop, its loop arithmetic would give NaN. The
    // end is applied directly, after Begin if the tween hadn't started.
    if (loops_ < 0) {
      if (!begun_) {
        begun_ = true;
        Begin();
      }
      Apply(duration_);
      Complete();
    } else {
      Goto(std::numeric_limits<float>::infinity());
    }
  }
  killed_ = true;
}

void Tween::Complete() {
  completed_ = true;
  if (onComplete_) onComplete_();
}

bool Tween::Goto(float elapsed) {
  if (!IsActive()) return true;
  elapsed_ = elapsed;
  // Still in its delay: Begin hasn't run, so no start value has been read yet.
  if (elapsed < delay_) return false;
  if (!begun_) {
    begun_ = true;
    Begin();
    if (!IsActive()) return true;  // killed by its own start
  }
  float t = elapsed - delay_;
  // Handled before the division by duration_ below, and the loop count has no effect.
  if (duration_ <= 0.0f) {
    Apply(duration_);
    Complete();
    return true;
  }
  float loops = static_cast<float>(loops_);
  if (loops_ > 0 && t >= duration_ * loops) {
    // The last loop's end: a yoyo with an even count comes back to its start.
    bool backwards = loopType_ == LoopType::Yoyo && (loops_ % 2 == 0);
    Apply(backwards ? 0.0f : duration_);
    if (IsActive()) Complete();
    return true;
  }
  float loopIndex = std::floor(t / duration_);
  // With a duration of 2, t = 3.5 is loop 1 at 1.5; a yoyo runs odd loops backwards, which makes
  // it 0.5.
  float local = t - loopIndex * duration_;
  if (loopType_ == LoopType::Yoyo && static_cast<long long>(loopIndex) % 2 == 1) local = duration_ - local;
  Apply(local);
  return !IsActive();
}

ValueTween::ValueTween(float from, float to, float duration, std::function<void(float)> setter)
    : Tween(duration), from_(from), to_(to), setter_(std::move(setter)) {}

ValueTween::ValueTween(std::function<float()> getter, float to, float duration, std::function<void(float)> setter)
    : Tween(duration), from_(0.0f), to_(to), getter_(std::move(getter)), setter_(std::move(setter)) {}

void ValueTween::Begin() {
  // Read when the delay is over, so the tween starts from the value at that moment, not from the
  // one at creation.
  if (getter_) from_ = getter_();
}

void ValueTween::Apply(float loopTime) {
  // Exactly the end values at the ends, whatever the curve does in single precision.
  float value;
  // Tested first, so a tween of zero length, where both sides are 0, lands on to_ and not on
  // from_.
  if (loopTime >= duration_) {
    value = to_;
  } else if (loopTime <= 0.0f) {
    value = from_;
  } else {
    value = from_ + (to_ - from_) * Eased(loopTime);
  }
  if (setter_) setter_(value);
}

}  // namespace engine
