/*
 * Plays a controller's state machine and writes the resulting pose to bones. Evaluate moves the
 * playheads, tries one transition, samples the curves into one slot per binding, applies the slots
 * to the bones and then raises the queued clip events. One playhead holds the current state and a
 * second the target of a cross-fade; a state of -1 means the playhead is unused. Parameters of
 * every type are stored as floats at their index in the controller. State, parameter and binding
 * indices belong to one controller, so setting another resets them or has them rebuilt.
 */
#include "engine/render/animator.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/render/rig_piece_renderer.h"
#include "engine/time/time.h"

namespace engine {

namespace {
// The state name getters return references, so their empty result has to outlive the call.
const std::string kEmpty;
constexpr int kMaxPassesPerFrame = 64;  // a huge frame step still ends
}  // namespace

// The name is stored only once the load has succeeded, so a failure leaves the running controller
// in place.
bool Animator::SetController(const std::string& name) {
  auto loaded = AnimatorController::Load(name);
  if (!loaded) return false;
  controllerName = name;
  SetController(std::move(loaded));
  return true;
}

// Null is accepted: it clears the states and parameters, and Evaluate then returns at once.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  parameters_.clear();
  current_ = {};
  next_ = {};
  // The bones are looked up again on the next Evaluate, which also takes a new rest pose.
  bound_ = false;
  if (!controller_) return;
  // Slot i holds the controller's parameter i; conditions rely on the same numbering.
  for (const auto& p : controller_->parameters) parameters_.push_back(p.defaultValue);
  // Comes last because Enter raises onStateEntered, and the parameters must exist by then.
  Enter(current_, controller_->defaultState, 0.0f);
}

// A controller set in code before Awake wins over the authored name.
void Animator::Awake() {
  if (!controllerName.empty() && !controller_) {
    // SetController assigns controllerName while it still holds a reference to its argument, so it
    // gets a copy.
    std::string name = controllerName;
    SetController(name);
  }
}

void Animator::LateUpdate() { Evaluate(Time::deltaTime()); }

// ---- parameters ----

int Animator::ParameterIndex(const std::string& name, AnimatorParameterType type, const char* operation) const {
  // Without a controller there is no warning: setters do nothing and getters return false or 0.
  if (!controller_) return -1;
  int i = controller_->FindParameter(name);
  if (i < 0) {
    Log::Warning("Animator on '{}': parameter '{}' does not exist", gameObject() ? gameObject()->name() : "", name);
    return -1;
  }
  // Types must match exactly: SetFloat on an Int parameter is refused with a warning.
  if (controller_->parameters[static_cast<size_t>(i)].type != type) {
    Log::Warning("Animator on '{}': {} on parameter '{}' of another type", gameObject() ? gameObject()->name() : "",
                 operation, name);
    return -1;
  }
  return i;
}

// The trigger stays set until a transition that tests it fires or ResetTrigger clears it, so it
// can wait over many frames.
void Animator::SetTrigger(const std::string& name) {
  if (int i = ParameterIndex(name, AnimatorParameterType::Trigger, "SetTrigger"); i >= 0)
    parameters_[static_cast<size_t>(i)] = 1.0f;
}
void Animator::ResetTrigger(const std::string& name) {
  if (int i = ParameterIndex(name, AnimatorParameterType::Trigger, "ResetTrigger"); i >= 0)
    parameters_[static_cast<size_t>(i)] = 0.0f;
}
void Animator::SetBool(const std::string& name, bool value) {
  if (int i = ParameterIndex(name, AnimatorParameterType::Bool, "SetBool"); i >= 0)
    parameters_[static_cast<size_t>(i)] = value ? 1.0f : 0.0f;
}
// Stored as a float, which holds whole numbers exactly up to 16777216 either side of zero.
void Animator::SetInteger(const std::string& name, int value) {
  if (int i = ParameterIndex(name, AnimatorParameterType::Int, "SetInteger"); i >= 0)
    parameters_[static_cast<size_t>(i)] = static_cast<float>(value);
}
void Animator::SetFloat(const std::string& name, float value) {
  if (int i = ParameterIndex(name, AnimatorParameterType::Float, "SetFloat"); i >= 0)
    parameters_[static_cast<size_t>(i)] = value;
}
bool Animator::GetBool(const std::string& name) const {
  int i = ParameterIndex(name, AnimatorParameterType::Bool, "GetBool");
  return i >= 0 && parameters_[static_cast<size_t>(i)] != 0.0f;
}
int Animator::GetInteger(const std::string& name) const {
  int i = ParameterIndex(name, AnimatorParameterType::Int, "GetInteger");
  return i >= 0 ? static_cast<int>(parameters_[static_cast<size_t>(i)]) : 0;
}
float Animator::GetFloat(const std::string& name) const {
  int i = ParameterIndex(name, AnimatorParameterType::Float, "GetFloat");
  return i >= 0 ? parameters_[static_cast<size_t>(i)] : 0.0f;
}
// Checks the name whatever its type and logs nothing, so it suits asking about optional
// parameters.
bool Animator::HasParameter(const std::string& name) const {
  return controller_ && controller_->FindParameter(name) >= 0;
}

// ---- states ----

float Animator::ClipLength(int state) const {
  // A state without a clip counts as one second long, so normalised time and exit times still work
  // for it.
  const auto& clip = controller_->states[static_cast<size_t>(state)].clip;
  return clip ? clip->length : 1.0f;
}

bool Animator::ClipLoops(int state) const {
  const auto& clip = controller_->states[static_cast<size_t>(state)].clip;
  return clip ? clip->loop : false;
}

// The playhead is filled in before the event is raised, so a listener asking for the state name
// gets the new one.
void Animator::Enter(Playhead& head, int state, float time) {
  head.state = state;
  head.time = time;
  head.fresh = true;
  onStateEntered.Raise(controller_->states[static_cast<size_t>(state)].name);
}

void Animator::Play(const std::string& stateName, float normalizedTime) {
  if (!controller_) return;
  int s = controller_->FindState(stateName);
  if (s < 0) {
    Log::Warning("Animator on '{}': state '{}' could not be found", gameObject() ? gameObject()->name() : "",
                 stateName);
    return;
  }
  next_ = {};
  // Negative times start at 0. Values above 1 are kept: 2.5 on a 2 second clip starts at 5
  // seconds, inside the third pass if it loops.
  Enter(current_, s, std::max(0.0f, normalizedTime) * ClipLength(s));
}

// Starts the blend without looking at the controller's transitions or their conditions.
void Animator::CrossFade(const std::string& stateName, float duration) {
  if (!controller_) return;
  int s = controller_->FindState(stateName);
  if (s < 0) {
    Log::Warning("Animator on '{}': state '{}' could not be found", gameObject() ? gameObject()->name() : "",
                 stateName);
    return;
  }
  StartTransition(s, duration);
}

void Animator::StartTransition(int state, float duration) {
  // Without a duration there is nothing to blend, so the state replaces the current one and any
  // running cross-fade is dropped.
  if (duration <= 0.0f) {
    next_ = {};
    Enter(current_, state, 0.0f);
    return;
  }
  // If a cross-fade is already running, its target is replaced and the blend counts from zero
  // again.
  blendDuration_ = duration;
  blendElapsed_ = 0.0f;
  Enter(next_, state, 0.0f);
}

// During a cross-fade this is still the outgoing state.
const std::string& Animator::currentStateName() const {
  if (!controller_ || current_.state < 0) return kEmpty;
  return controller_->states[static_cast<size_t>(current_.state)].name;
}

const std::string& Animator::nextStateName() const {
  if (!controller_ || next_.state < 0) return kEmpty;
  return controller_->states[static_cast<size_t>(next_.state)].name;
}

float Animator::normalizedTime() const {
  if (!controller_ || current_.state < 0) return 0.0f;
  return current_.time / ClipLength(current_.state);
}

// ---- time and events ----

void Animator::CollectEvents(int state, float from, float to, bool includeStart) {
  const auto& clip = controller_->states[static_cast<size_t>(state)].clip;
  // The range leaves out its start and includes its end, so an event exactly on a frame boundary
  // fires once. includeStart adds the start for a state just entered.
  if (!clip || clip->events.empty() || to < from) return;
  const float len = clip->length;
  if (!clip->loop) {
    for (const auto& e : clip->events)
      if ((e.time > from || (includeStart && e.time >= from)) && e.time <= to) pendingEvents_.push_back({e.name});
    return;
  }
  // A looping clip: each pass k covers [k*len, (k+1)*len); an event at the clip's very end
  // belongs to the pass it ends.
  int firstPass = static_cast<int>(std::floor(from / len));
  // With a 2 second clip and a step from 1.5 to 4.5, passes 0 to 2 are scanned. An event at 0.5
  // falls at 0.5, 2.5 and 4.5, and the last two fire.
  int lastPass = static_cast<int>(std::floor(to / len));
  // Longer steps keep only the latest passes: 0 to 100 becomes 36 to 100, and events in the
  // earlier ones are dropped.
  if (lastPass - firstPass > kMaxPassesPerFrame) firstPass = lastPass - kMaxPassesPerFrame;
  for (int k = firstPass; k <= lastPass; ++k) {
    for (const auto& e : clip->events) {
      float at = static_cast<float>(k) * len + e.time;
      if ((at > from || (includeStart && at >= from)) && at <= to) pendingEvents_.push_back({e.name});
    }
  }
}

void Animator::Advance(Playhead& head, float dt, float& previousNormalized) {
  const float len = ClipLength(head.state);
  // TryTransitions needs the time before the step to tell whether a loop crossed an exit point.
  previousNormalized = head.time / len;
  float from = head.time;
  // dt already includes the animator's speed, so the two speeds multiply.
  float to = from + dt * controller_->states[static_cast<size_t>(head.state)].speed;
  if (to < from) to = from;  // clips play forwards only
  // A clip that does not loop has no events past its end, but its playhead runs on. Once it starts
  // a step beyond the end, the range is reversed and CollectEvents returns at once.
  CollectEvents(head.state, from, ClipLoops(head.state) ? to : std::min(to, len), head.fresh);
  head.time = to;
  head.fresh = false;
}

// ---- transitions ----

bool Animator::ConditionsHold(const AnimatorTransition& t) const {
  // All conditions must hold; an empty list counts as true.
  for (const auto& c : t.conditions) {
    float v = parameters_[static_cast<size_t>(c.parameter)];
    bool ok = false;
    switch (c.mode) {
      case AnimatorConditionMode::If:
        ok = v != 0.0f;
        break;
      case AnimatorConditionMode::IfNot:
        ok = v == 0.0f;
        break;
      case AnimatorConditionMode::Greater:
        ok = v > c.threshold;
        break;
      case AnimatorConditionMode::Less:
        ok = v < c.threshold;
        break;
      case AnimatorConditionMode::Equals:
        // Equality compares whole numbers: the threshold is rounded, so 2.9999 counts as 3, and
        // the parameter drops its fraction.
        ok = static_cast<int>(v) == static_cast<int>(std::lround(c.threshold));
        break;
      case AnimatorConditionMode::NotEqual:
        ok = static_cast<int>(v) != static_cast<int>(std::lround(c.threshold));
        break;
    }
    if (!ok) return false;
  }
  return true;
}

void Animator::Fire(const AnimatorTransition& t) {
  // A trigger is used up by the transition it fires.
  for (const auto& c : t.conditions)
    if (controller_->parameters[static_cast<size_t>(c.parameter)].type == AnimatorParameterType::Trigger)
      parameters_[static_cast<size_t>(c.parameter)] = 0.0f;
  // Starts after the triggers are cleared, so a trigger set by an onStateEntered listener is kept
  // for a later transition.
  StartTransition(t.to, t.duration);
}

bool Animator::TryTransitions(float previousNormalized) {
  // Any-state transitions first: they may also cut into a running cross-fade.
  int target = next_.state >= 0 ? next_.state : current_.state;
  // The first transition in list order that passes its tests wins, here and in the state's own
  // list below.
  for (int index : controller_->anyStateTransitions) {
    const AnimatorTransition& t = controller_->transitions[static_cast<size_t>(index)];
    // Without this, a condition that stays true would restart its target state every frame. During
    // a cross-fade the target is the incoming state.
    if (t.to == target && !t.canTransitionToSelf) continue;
    if (t.hasExitTime && normalizedTime() < t.exitTime) continue;
    if (!ConditionsHold(t)) continue;
    Fire(t);
    return true;
  }
  if (next_.state >= 0) return false;  // a cross-fade finishes before the next one starts

  const float now = normalizedTime();
  const bool loops = ClipLoops(current_.state);
  for (int index : controller_->states[static_cast<size_t>(current_.state)].transitions) {
    const AnimatorTransition& t = controller_->transitions[static_cast<size_t>(index)];
    if (t.hasExitTime) {
      bool reached;
      if (!loops || t.exitTime >= 1.0f) {
        // This stays true once the time is passed, so a condition met later can still fire. An
        // exit time of 2.5 on a loop waits for two and a half passes.
        reached = now >= t.exitTime;
      } else {
        // A loop offers its exit once per pass, when the playhead crosses that fraction.
        float point = std::floor(now - t.exitTime) + t.exitTime;
        // For exit time 0.75, a step from 1.7 to 1.8 gives floor(1.05) + 0.75 = 1.75, which was
        // crossed. At 0.5 the point is -0.25, before the state began. If the conditions fail on
        // the crossing frame, the exit waits for the next pass.
        reached = point >= 0.0f && point > previousNormalized && point <= now;
      }
      if (!reached) continue;
    }
    if (!ConditionsHold(t)) continue;
    Fire(t);
    return true;
  }
  return false;
}

// ---- pose ----

void Animator::BindIfNeeded() {
  // Binding waits for the first evaluation, so the rest pose is the one the bones have at that
  // moment.
  if (bound_) return;
  Rebind();
}

void Animator::Rebind() {
  bound_ = true;
  bindings_.clear();
  // States without a clip get an empty row too, so the table can be indexed by state.
  curveBindings_.assign(controller_ ? controller_->states.size() : 0, {});
  if (!controller_ || !gameObject()) return;
  Transform* root = transform();
  for (size_t s = 0; s < controller_->states.size(); ++s) {
    const auto& clip = controller_->states[s].clip;
    if (!clip) continue;
    for (const auto& curve : clip->curves) {
      int found = -1;
      // Curves of different states that drive the same property of the same bone share one
      // binding, and so one rest value.
      for (size_t b = 0; b < bindings_.size(); ++b)
        if (bindings_[b].path == curve.path && bindings_[b].property == curve.property) found = static_cast<int>(b);
      if (found < 0) {
        Transform* target = curve.path.empty() ? root : root->Find(curve.path);
        if (!target) {
          Log::Warning("Animator on '{}': clip '{}' animates '{}', which is not below it", gameObject()->name(),
                       clip->name, curve.path);
        } else {
          Binding b;
          b.path = curve.path;
          b.property = curve.property;
          b.target = target->gameObject();
          b.found = true;
          switch (curve.property) {
            case AnimationProperty::Rotation:
              b.rest = {target->localRotation(), 0.0f};
              break;
            case AnimationProperty::Position:
              b.rest = target->localPosition();
              break;
            case AnimationProperty::Scale:
              b.rest = target->localScale();
              break;
            case AnimationProperty::Active:
              b.rest = {target->gameObject()->activeSelf() ? 1.0f : 0.0f, 0.0f};
              break;
            case AnimationProperty::Piece:
              // Without a piece renderer the rest piece stays empty, which ApplyPose takes as
              // nothing to set.
              if (auto* r = target->gameObject()->GetComponent<RigPieceRenderer>()) b.restPiece = r->pieceName();
              break;
          }
          found = static_cast<int>(bindings_.size());
          bindings_.push_back(std::move(b));
        }
      }
      // A missing bone adds -1 instead of being skipped, which keeps the row in step with the
      // clip's curve order.
      curveBindings_[s].push_back(found);
    }
  }
  // SampleState writes by binding index and does not grow these buffers.
  currentSamples_.resize(bindings_.size());
  nextSamples_.resize(bindings_.size());
}

void Animator::SampleState(const Playhead& head, std::vector<Sample>& out) const {
  // The buffers still hold the last frame, so every slot goes back to its rest value before the
  // curves overwrite theirs.
  for (size_t b = 0; b < bindings_.size(); ++b) {
    out[b].value = bindings_[b].rest;
    out[b].piece = bindings_[b].restPiece;
  }
  const auto& clip = controller_->states[static_cast<size_t>(head.state)].clip;
  if (!clip) return;
  float t = head.time;
  if (clip->loop) {
    // On a 2 second clip, 5 seconds gives 1, while 4 seconds gives 0 and is then shown as 2.
    t = std::fmod(t, clip->length);
    // The last frame of a finished pass shows the clip's end, not its start.
    if (t == 0.0f && head.time > 0.0f) t = clip->length;
  } else {
    // A finished clip holds its last frame.
    t = std::min(t, clip->length);
  }
  const auto& map = curveBindings_[static_cast<size_t>(head.state)];
  for (size_t c = 0; c < clip->curves.size(); ++c) {
    int b = map[c];
    if (b < 0) continue;
    const AnimationCurve& curve = clip->curves[c];
    if (curve.property == AnimationProperty::Piece) {
      out[static_cast<size_t>(b)].piece = curve.SamplePiece(t);
    } else {
      out[static_cast<size_t>(b)].value = curve.SampleValue(t);
    }
  }
}

void Animator::ApplyPose() {
  bool lostTarget = false;
  SampleState(current_, currentSamples_);
  float w = 0.0f;
  if (next_.state >= 0) {
    SampleState(next_, nextSamples_);
    // The weight goes from 0 to 1: 0.1 seconds into a 0.4 second blend gives 0.25.
    w = blendDuration_ > 0.0f ? Clamp01(blendElapsed_ / blendDuration_) : 1.0f;
  }
  for (size_t b = 0; b < bindings_.size(); ++b) {
    // The reference is null once the bone's object is gone, so it is tested every frame.
    GameObject* target = bindings_[b].target.get();
    if (!target) {
      lostTarget = lostTarget || bindings_[b].found;
      continue;
    }
    const Sample& a = currentSamples_[b];
    const Sample* blendTo = next_.state >= 0 ? &nextSamples_[b] : nullptr;
    Vec2 v = blendTo ? Vec2::Lerp(a.value, blendTo->value, w) : a.value;
    // Angles blend the short way round: a clip that ends on a full turn does not unwind.
    if (blendTo && bindings_[b].property == AnimationProperty::Rotation)
      v.x = a.value.x + WrapAngle(blendTo->value.x - a.value.x) * w;
    Transform* tr = target->transform();
    switch (bindings_[b].property) {
      case AnimationProperty::Rotation:
        tr->SetLocalRotation(v.x);
        break;
      case AnimationProperty::Position:
        tr->SetLocalPosition(v);
        break;
      case AnimationProperty::Scale:
        tr->SetLocalScale(v);
        break;
      case AnimationProperty::Active: {
        // On/off flags switch to the incoming state at once.
        bool on = (blendTo ? blendTo->value.x : a.value.x) != 0.0f;
        // SetActive is called only when the flag really changes.
        if (target->activeSelf() != on) target->SetActive(on);
        break;
      }
      case AnimationProperty::Piece: {
        // Piece names cannot be blended, so the incoming state's piece shows from the start of the
        // cross-fade.
        const std::string& piece = blendTo ? blendTo->piece : a.piece;
        if (auto* r = target->GetComponent<RigPieceRenderer>(); r && !piece.empty() && r->pieceName() != piece)
          r->SetPieceName(piece);
        break;
      }
    }
  }
  // A bone went away: when the rig below was rebuilt, its new bones take over from the next frame.
  if (lostTarget) {
    for (const Binding& b : bindings_) {
      if (!b.found || b.target) continue;
      // The first lost bone decides. While its path finds nothing the bindings stay, and the
      // search is repeated on the next frame.
      if (!b.path.empty() && transform()->Find(b.path)) bound_ = false;
      break;
    }
  }
}

void Animator::Evaluate(float dt) {
  if (!controller_ || current_.state < 0) return;
  BindIfNeeded();
  // Negative time counts as zero; the pose is still written and transitions are still tried.
  float step = std::max(0.0f, dt * speed);

  float previousNormalized = 0.0f;
  Advance(current_, step, previousNormalized);
  if (next_.state >= 0) {
    float unused = 0.0f;
    // The incoming clip plays and queues its events while it is being blended in.
    Advance(next_, step, unused);
    blendElapsed_ += step;
    // The small margin keeps rounding in the summed steps from delaying the end by a frame.
    if (blendElapsed_ >= blendDuration_ - 1e-5f) {
      // The playhead keeps its time, so the incoming clip goes on from where the blend left it.
      current_ = next_;
      next_ = {};
      // The old value belonged to the outgoing state. Zero lets an exit point passed during the
      // blend count now: at 0.4, an exit time of 0.3 is taken.
      previousNormalized = 0.0f;
    }
  }
  // One transition per frame at most, like a hand-drawn state chart reads.
  if (TryTransitions(previousNormalized) && next_.state < 0) {
    // An instant switch: the new state shows its first frame and its start events now.
    Advance(current_, 0.0f, previousNormalized);
  }
  // The pose is written before events are raised, so listeners find the bones as they are for this
  // frame.
  ApplyPose();

  if (pendingEvents_.empty()) return;
  std::vector<PendingEvent> events;
  // Swapping empties the queue first, so a listener that calls Evaluate cannot change the list
  // being walked or raise these events twice.
  events.swap(pendingEvents_);
  for (const auto& e : events) onAnimationEvent.Raise(e.name);
}

}  // namespace engine
