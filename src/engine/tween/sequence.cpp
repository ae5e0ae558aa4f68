/*
 * Plays tweens and callbacks along one timeline that is itself a tween. The adding methods place
 * items by start time and stretch duration_; during play, Apply moves each tween reached to its
 * own local time and fires each callback reached once. A tween's length is read when it is added,
 * so its delay and loops have to be set before that.
 */
#include "engine/tween/sequence.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"

namespace engine {

bool Sequence::Adopt(Tween& tween) {
  if (&tween == this || tween.nested_ || tween.begun_ || !tween.IsActive()) {
    Log::Error("A tween that already runs, ended or belongs to a sequence can't be added to a sequence");
    return false;
  }
  // An endless tween has no end to place later items after.
  if (tween.loops_ < 0) {
    Log::Warning("A tween that loops forever plays one loop inside a sequence");
    tween.loops_ = 1;
  }
  tween.nested_ = true;  // the system lets go of it
  return true;
}

void Sequence::Add(Item item) {
  // upper_bound puts an item behind those with the same start, which keeps the order of adding.
  auto at = std::upper_bound(items_.begin(), items_.end(), item.start,
                             [](float start, const Item& other) { return start < other.start; });
  items_.insert(at, std::move(item));
}

Sequence& Sequence::Append(Tween& tween) { return Insert(duration_, tween); }

// Intervals and callbacks don't move lastStart_: after a tween at 0 and an interval, Join still
// starts at 0.
Sequence& Sequence::Join(Tween& tween) { return Insert(lastStart_, tween); }

Sequence& Sequence::Insert(float time, Tween& tween) {
  if (!Adopt(tween)) return *this;
  time = std::max(0.0f, time);
  lastStart_ = time;
  duration_ = std::max(duration_, time + tween.FullDuration());
  Add({time, tween.shared_from_this(), nullptr});
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  duration_ += std::max(0.0f, seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  return InsertCallback(duration_, std::move(callback));
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
  time = std::max(0.0f, time);
  duration_ = std::max(duration_, time);
  Add({time, nullptr, std::move(callback)});
  return *this;
}

void Sequence::Apply(float loopTime) {
  // At the end every tween finishes, whatever single-precision sums of starts and durations say.
  bool atEnd = loopTime >= duration_;
  // Items are visited in time order, so a callback sees the tweens before it already moved.
  for (size_t i = 0; i < items_.size() && IsActive(); ++i) {
    Item& item = items_[i];
    if (!atEnd && loopTime < item.start) break;
    if (item.tween) {
      // Infinity lies past any delay and finite loop count, so it takes the tween to its end.
      item.tween->Goto(atEnd ? std::numeric_limits<float>::infinity() : loopTime - item.start);
    } else if (!item.fired) {
      // Set before the call, so a callback that completes this sequence isn't fired again from
      // within itself.
      item.fired = true;
      if (item.callback) item.callback();
    }
  }
}

}  // namespace engine
