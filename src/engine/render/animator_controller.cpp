/*
 * Turns the JSON of an animation state machine into an AnimatorController whose cross references
 * are vector indices. FromJson reads parameters first, then states, then transitions, because a
 * transition resolves state and parameter names through FindState and FindParameter on the partly
 * built controller. Each Read helper fills one local item, which is appended only when the helper
 * returns true, so stored indices point at accepted entries. A bad item is reported and skipped,
 * while a controller left without a state makes FromJson return null with the error text set.
 */
#include "engine/render/animator_controller.h"

#include <algorithm>
#include <map>

#include "engine/assets/parsed_resource.h"
#include "engine/assets/resources.h"
#include "engine/core/json_read.h"
#include "engine/core/log.h"

namespace engine {

// Linear search giving the index of the first match, or -1. ReadState calls it while the list is
// still growing, so there it sees just the states accepted so far.
int AnimatorController::FindState(const std::string& stateName) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == stateName) return static_cast<int>(i);
  return -1;
}

// The same search over parameters: -1 tells ReadParameter that a name is still free and
// ReadCondition that it is unknown.
int AnimatorController::FindParameter(const std::string& parameterName) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == parameterName) return static_cast<int>(i);
  return -1;
}

namespace {

// Exact, case-sensitive lookup, so "Bool" fails. `out` is written on success alone; a failed call
// leaves the caller's value as it was.
bool ParseParameterType(const std::string& s, AnimatorParameterType& out) {
  static const std::map<std::string, AnimatorParameterType> kNames = {{"trigger", AnimatorParameterType::Trigger},
                                                                      {"bool", AnimatorParameterType::Bool},
                                                                      {"int", AnimatorParameterType::Int},
                                                                      {"float", AnimatorParameterType::Float}};
  auto it = kNames.find(s);
  if (it == kNames.end()) return false;
  out = it->second;
  return true;
}

// Checks the spelling of the mode only; whether it suits the parameter is decided by ModeFits
// afterwards.
bool ParseConditionMode(const std::string& s, AnimatorConditionMode& out) {
  static const std::map<std::string, AnimatorConditionMode> kNames = {
      {"if", AnimatorConditionMode::If},           {"ifNot", AnimatorConditionMode::IfNot},
      {"greater", AnimatorConditionMode::Greater}, {"less", AnimatorConditionMode::Less},
      {"equals", AnimatorConditionMode::Equals},   {"notEqual", AnimatorConditionMode::NotEqual}};
  auto it = kNames.find(s);
  if (it == kNames.end()) return false;
  out = it->second;
  return true;
}

// Whether a condition mode makes sense for a parameter type (triggers and bools test truth,
// numbers compare).
bool ModeFits(AnimatorConditionMode mode, AnimatorParameterType type) {
  bool truth = mode == AnimatorConditionMode::If || mode == AnimatorConditionMode::IfNot;
  switch (type) {
    case AnimatorParameterType::Trigger:
      return mode == AnimatorConditionMode::If;
    case AnimatorParameterType::Bool:
      return truth;
    case AnimatorParameterType::Int:
      return !truth;
    case AnimatorParameterType::Float:
      // Equals and NotEqual are refused here though Int takes them: a computed float seldom
      // matches a threshold exactly.
      return mode == AnimatorConditionMode::Greater || mode == AnimatorConditionMode::Less;
  }
  // Reached only when `type` holds a value outside the enum, since each case above returns.
  return false;
}

// Far above any authored controller; longer lists are treated as damaged.
constexpr std::size_t kMaxItems = 1000;
// Bounds the speed on both sides, so a state may have a negative speed down to -100.
constexpr double kMaxSpeed = 100.0;
// Upper bound for a transition's duration and also for its exitTime, which is a normalised time
// and not seconds.
constexpr double kMaxSeconds = 3600.0;

// A parameter; false (reported) when it is left out.
bool ReadParameter(JsonReader& reader, const nlohmann::json& pj, const AnimatorController& ctl, AnimatorParameter& p) {
  std::string type;
  if (!reader.IsObject(pj) || !reader.Read(pj, "name", p.name, true) || !reader.Read(pj, "type", type, true))
    return false;
  if (p.name.empty() || !ParseParameterType(type, p.type)) {
    reader.Error("type", "parameter '" + p.name + "' needs a name and a type (trigger, bool, int, float)");
    return false;
  }
  // `ctl` holds the parameters accepted before this one, so the first declaration of a name wins
  // and later ones are dropped.
  if (ctl.FindParameter(p.name) >= 0) {
    reader.Error("name", "parameter '" + p.name + "' is declared twice");
    return false;
  }
  // A trigger's default is ignored, leaving defaultValue at 0. For the other types true, false and
  // numbers all end up in the same float, with true becoming 1.
  if (const auto it = pj.find("default"); it != pj.end() && p.type != AnimatorParameterType::Trigger) {
    bool on = false;
    double value = 0;
    std::string why;
    if (JsonValue::Bool(*it, on, why)) {
      p.defaultValue = on ? 1.0f : 0.0f;
    } else if (JsonValue::Number(*it, value, -kMaxMagnitude, kMaxMagnitude, why)) {
      p.defaultValue = static_cast<float>(value);
    } else {
      // A default of another kind is reported but does not drop the parameter, which keeps 0;
      // dropping it would also invalidate every transition that tests it.
      reader.Error("default", "expected true, false or a number");
    }
  }
  return true;
}

// A state; false (reported) when it is left out. A clip that cannot be loaded leaves the state
// holding the rest pose.
bool ReadState(JsonReader& reader, const nlohmann::json& sj, const AnimatorController& ctl, AnimatorState& s) {
  if (!reader.IsObject(sj) || !reader.Read(sj, "name", s.name, true)) return false;
  // Names are the only way transitions and defaultState refer to a state, so an empty or repeated
  // one is refused and the earlier state stays.
  if (s.name.empty() || ctl.FindState(s.name) >= 0) {
    reader.Error("name", "every state needs a unique name ('" + s.name + "')");
    return false;
  }
  // Speed is optional and the result is not checked, so a problem with it does not cost the
  // controller the state.
  reader.Read(sj, "speed", s.speed, -kMaxSpeed, kMaxSpeed);
  std::string clipName;
  reader.Read(sj, "clip", clipName);
  // The assignment sits inside the test: no clip name means no load and no error, and a failed
  // load is reported but leaves `clip` null.
  if (!clipName.empty() && !(s.clip = AnimationClip::Load(clipName)))
    reader.Error("clip", "clip '" + clipName + "' could not be loaded");
  return true;
}

// One condition of a transition; false (reported) when it does not fit the parameters.
bool ReadCondition(JsonReader& reader, const nlohmann::json& cj, const AnimatorController& ctl, AnimatorCondition& c) {
  std::string param;
  if (!reader.IsObject(cj) || !reader.Read(cj, "parameter", param, true)) return false;
  c.parameter = ctl.FindParameter(param);
  if (c.parameter < 0) {
    reader.Error("parameter", "unknown parameter '" + param + "'");
    return false;
  }
  // The cast is valid because a negative index has returned already.
  AnimatorParameterType type = ctl.parameters[static_cast<size_t>(c.parameter)].type;
  // The mode used when none is authored. "if" suits triggers and bools but not floats, so a float
  // condition without a mode is rejected by ModeFits below; it has to name "greater" or "less".
  std::string mode = type == AnimatorParameterType::Int ? "equals" : "if";
  reader.Read(cj, "mode", mode);
  // The order matters: c.mode is tested for fit only after it has been parsed.
  if (!ParseConditionMode(mode, c.mode) || !ModeFits(c.mode, type)) {
    reader.Error("mode", "mode '" + mode + "' does not fit parameter '" + param + "'");
    return false;
  }
  reader.Read(cj, "threshold", c.threshold);
  return true;
}

// A transition; false (reported) when it is left out, a bad condition taking the whole
// transition with it (without it the transition would fire when it should not).
bool ReadTransition(JsonReader& reader, const nlohmann::json& tj, const AnimatorController& ctl,
                    AnimatorTransition& t) {
  std::string from, to;
  if (!reader.IsObject(tj) || !reader.Read(tj, "from", from, true) || !reader.Read(tj, "to", to, true)) return false;
  // -1 means any state here but is also what FindState returns for an unknown name, so the check
  // below compares the text of `from` as well. A state actually named "AnyState" can therefore not
  // be addressed as a source.
  t.from = from == "AnyState" ? -1 : ctl.FindState(from);
  t.to = ctl.FindState(to);
  if ((from != "AnyState" && t.from < 0) || t.to < 0) {
    reader.Error(t.to < 0 ? "to" : "from", "transition " + from + " -> " + to + ": unknown state");
    return false;
  }
  // With no conditions array the pointer is null and the loop is skipped; the exit time then has
  // to justify the transition.
  const nlohmann::json* conditions = reader.Array(tj, "conditions", false, kMaxItems);
  for (size_t i = 0; conditions && i < conditions->size(); ++i) {
    JsonReader::Scope scope(reader, fmt::format("conditions[{}]", i));
    AnimatorCondition c;
    if (!ReadCondition(reader, (*conditions)[i], ctl, c)) return false;
    t.conditions.push_back(c);
  }
  // The result of the read doubles as the flag, separating an authored exitTime of 1 from the
  // field's own default of 1.
  t.hasExitTime = reader.Read(tj, "exitTime", t.exitTime, 0.0, kMaxSeconds);
  // A transition with neither conditions nor exit time would fire every frame.
  if (!t.hasExitTime && t.conditions.empty()) {
    reader.Error("", "transition " + from + " -> " + to + ": needs conditions or an exit time");
    return false;
  }
  // Both remaining settings are optional, and their results do not affect whether the transition
  // is kept.
  reader.Read(tj, "duration", t.duration, 0.0, kMaxSeconds);
  reader.Read(tj, "canTransitionToSelf", t.canTransitionToSelf);
  return true;
}

}  // namespace

std::shared_ptr<const AnimatorController> AnimatorController::FromJson(const std::string& name, const nlohmann::json& j,
                                                                       std::string& error) {
  JsonReader reader("Animations/" + name, LogLevel::Error);
  auto ctl = std::make_shared<AnimatorController>();
  ctl->name = name;
  // A root that is not an object yields null lists here and for the states, so it ends at the "at
  // least one state" error. The reads of `j` after that error therefore run on an object only.
  const nlohmann::json* parameters = j.is_object() ? reader.Array(j, "parameters", false, kMaxItems) : nullptr;
  for (size_t i = 0; parameters && i < parameters->size(); ++i) {
    // The scope adds the item's place, such as parameters[2], to what the reader reports, and
    // lasts for one pass of the loop.
    JsonReader::Scope scope(reader, fmt::format("parameters[{}]", i));
    AnimatorParameter p;
    if (ReadParameter(reader, (*parameters)[i], *ctl, p)) ctl->parameters.push_back(std::move(p));
  }
  const nlohmann::json* states = j.is_object() ? reader.Array(j, "states", false, kMaxItems) : nullptr;
  for (size_t i = 0; states && i < states->size(); ++i) {
    JsonReader::Scope scope(reader, fmt::format("states[{}]", i));
    AnimatorState s;
    if (ReadState(reader, (*states)[i], *ctl, s)) ctl->states.push_back(std::move(s));
  }
  // The one fatal case: the default state below is taken from states[0], which has to exist.
  if (ctl->states.empty()) {
    error = reader.Where("states") + ": a controller needs at least one state";
    return nullptr;
  }
  std::string defaultName = ctl->states[0].name;
  reader.Read(j, "defaultState", defaultName);
  // An unknown default name gives -1, which max turns into state 0, so defaultState is a valid
  // index in either case.
  ctl->defaultState = std::max(0, ctl->FindState(defaultName));
  if (ctl->FindState(defaultName) < 0)
    reader.Error("defaultState",
                 "default state '" + defaultName + "' does not exist; '" + ctl->states[0].name + "' is used");
  const nlohmann::json* transitions = reader.Array(j, "transitions", false, kMaxItems);
  for (size_t i = 0; transitions && i < transitions->size(); ++i) {
    JsonReader::Scope scope(reader, fmt::format("transitions[{}]", i));
    AnimatorTransition t;
    if (!ReadTransition(reader, (*transitions)[i], *ctl, t)) continue;
    // The index is where the transition will be stored, not its place in the JSON: if
    // transitions[1] is rejected, transitions[2] gets index 1.
    int index = static_cast<int>(ctl->transitions.size());
    // Each transition is listed in exactly one place, either the any-state list or its source
    // state, and appending keeps the authored order within each list.
    if (t.from < 0) {
      ctl->anyStateTransitions.push_back(index);
    } else {
      ctl->states[static_cast<size_t>(t.from)].transitions.push_back(index);
    }
    ctl->transitions.push_back(std::move(t));
  }
  return ctl;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& name) {
  return LoadParsed<AnimatorController>("Animations/", name, "Animator controller");
}

}  // namespace engine
