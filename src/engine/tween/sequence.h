#pragma once
// A timeline of tweens and callbacks played as one tween.
//
//   Sequence& s = Tweens::NewSequence();
//   s.Append(Tweens::To(...));          // after everything so far
//   s.Join(Tweens::To(...));            // together with the previous item
//   s.Insert(0.35f, Tweens::To(...));   // at a time of its own
//   s.AppendInterval(2.0f).AppendCallback([] { ... });
//   s.OnComplete(...);
//
// The tweens added belong to the sequence from then on: it moves them along its own clock (with
// their own delays and eases) and the system no longer runs them on their own. A tween starts,
// and reads its "current value" start, when the sequence reaches it. Sequences do not loop.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace engine {

class Sequence : public Tween {
 public:
  Sequence() : Tween(0.0f) {}

  Sequence& Append(Tween& tween);
  Sequence& Join(Tween& tween);
  Sequence& Insert(float time, Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float time, std::function<void()> callback);

 protected:
  void Apply(float loopTime) override;

 private:
  struct Item {
    float start;
    std::shared_ptr<Tween> tween;  // or null for a callback
    std::function<void()> callback;
    bool fired = false;
  };
  bool Adopt(Tween& tween);
  void Add(Item item);

  std::vector<Item> items_;  // kept in order of start time, then of adding
  float lastStart_ = 0.0f;
};

}  // namespace engine
