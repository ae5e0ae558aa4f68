#pragma once
// Tweens: values animated over time by the TweenSystem, after every LateUpdate.
//
//   Tweens::To(0.0f, 1.0f, 0.3f, [this](float v) { SetAlpha(v); })
//       .SetDelay(0.1f).SetEase(Ease::OutBack).SetLink(this).OnComplete([this] { Hide(); });
//
// A tween counts from the frame it was made in: made during a frame, it shows its start value
// in that frame; made between frames, the next frame already moves it. It runs on game time
// unless SetIgnoreTimeScale is set (menus that animate while the game is paused), and ends once
// complete, when killed, or when the component or object it is linked to is destroyed.
// The setters return the tween so they chain; keep a TweenHandle to reach it later.
#include <functional>
#include <memory>
#include <string>

#include "engine/object/object.h"
#include "engine/tween/ease.h"

namespace engine {

class TweenSystem;
class Sequence;
class Tween;

enum class LoopType { Restart, Yoyo };

// A weak reference to a tween: empty once the tween has ended.
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::weak_ptr<Tween> tween) : tween_(std::move(tween)) {}
  bool IsActive() const;
  void Kill(bool complete = false);
  Tween* get() const { return tween_.lock().get(); }

 private:
  std::weak_ptr<Tween> tween_;
};

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;
  virtual ~Tween() = default;

  Tween& SetDelay(float seconds);
  Tween& SetEase(EaseCurve ease);
  // loops < 0: forever (not inside a sequence). Each loop lasts the tween's duration.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetIgnoreTimeScale(bool realTime = true);
  // The key KillTweensOf finds it by.
  Tween& SetTarget(const void* target);
  // The tween dies, without completing, when this component or object is destroyed.
  Tween& SetLink(const Object* owner);
  Tween& OnComplete(std::function<void()> callback);

  // Ends the tween; with complete, it first jumps to its end and raises its completion.
  void Kill(bool complete = false);

  bool IsActive() const { return !killed_ && !completed_; }
  bool IsComplete() const { return completed_; }
  float delay() const { return delay_; }
  float duration() const { return duration_; }  // one loop, delay excluded
  // Delay plus every loop (one loop when it loops forever).
  float FullDuration() const;
  float elapsed() const { return elapsed_; }
  const void* target() const { return target_; }
  bool ignoresTimeScale() const { return realTime_; }
  TweenHandle handle() { return TweenHandle(weak_from_this()); }

 protected:
  explicit Tween(float duration) : duration_(duration) {}
  // Shows the tween at `loopTime` seconds into a loop, 0 … duration.
  virtual void Apply(float loopTime) = 0;
  // Once, when the delay is over (tweens from "the current value" read it here).
  virtual void Begin() {}
  float Eased(float loopTime) const;

  float duration_;
  EaseCurve ease_;

 private:
  friend class TweenSystem;
  friend class Sequence;

  // Moves to `elapsed` seconds since the tween began, delay included; true once it has ended.
  bool Goto(float elapsed);
  void Complete();
  bool LinkDead() const { return linked_ && link_.expired(); }

  float delay_ = 0.0f;
  float elapsed_ = 0.0f;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  bool realTime_ = false;
  const void* target_ = nullptr;
  std::weak_ptr<char> link_;
  bool linked_ = false;
  std::function<void()> onComplete_;
  bool begun_ = false;
  bool killed_ = false;
  bool completed_ = false;
  bool nested_ = false;  // driven by a sequence, not by the system
  long long createdFrame_ = 0;
};

// A float from `from` to `to`; each step hands the eased value to the setter.
class ValueTween : public Tween {
 public:
  ValueTween(float from, float to, float duration, std::function<void(float)> setter);
  // From the getter's value when the delay is over.
  ValueTween(std::function<float()> getter, float to, float duration, std::function<void(float)> setter);

  float from() const { return from_; }
  float to() const { return to_; }

 protected:
  void Apply(float loopTime) override;
  void Begin() override;

 private:
  float from_;
  float to_;
  std::function<float()> getter_;
  std::function<void(float)> setter_;
};

}  // namespace engine
