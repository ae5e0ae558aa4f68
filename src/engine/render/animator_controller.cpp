#include "engine/render/animator_controller.h"
#include "engine/assets/parsed_resource.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/core/log.h"

namespace engine {

int AnimatorController::FindState(const std::string& stateName) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == stateName) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindParameter(const std::string& parameterName) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == parameterName) return static_cast<int>(i);
  return -1;
}

namespace {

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
      return mode == AnimatorConditionMode::Greater || mode == AnimatorConditionMode::Less;
  }
  return false;
}

}  // namespace

std::shared_ptr<const AnimatorController> AnimatorController::FromJson(const std::string& name, const nlohmann::json& j,
                                                                       std::string& error) {
  if (!j.is_object()) {
    error = "a controller must be a JSON object";
    return nullptr;
  }
  auto ctl = std::make_shared<AnimatorController>();
  ctl->name = name;

  for (const nlohmann::json& pj : j.value("parameters", nlohmann::json::array())) {
    AnimatorParameter p;
    p.name = pj.value("name", "");
    if (p.name.empty() || !ParseParameterType(pj.value("type", ""), p.type)) {
      error = "parameter '" + p.name + "' needs a name and a type (trigger, bool, int, float)";
      return nullptr;
    }
    if (ctl->FindParameter(p.name) >= 0) {
      error = "parameter '" + p.name + "' is declared twice";
      return nullptr;
    }
    if (pj.contains("default")) {
      const nlohmann::json& d = pj["default"];
      p.defaultValue = d.is_boolean() ? (d.get<bool>() ? 1.0f : 0.0f) : (d.is_number() ? d.get<float>() : 0.0f);
    }
    if (p.type == AnimatorParameterType::Trigger) p.defaultValue = 0.0f;
    ctl->parameters.push_back(std::move(p));
  }

  for (const nlohmann::json& sj : j.value("states", nlohmann::json::array())) {
    AnimatorState s;
    s.name = sj.value("name", "");
    if (s.name.empty() || ctl->FindState(s.name) >= 0) {
      error = "every state needs a unique name ('" + s.name + "')";
      return nullptr;
    }
    s.speed = sj.value("speed", 1.0f);
    std::string clipName = sj.value("clip", "");
    if (!clipName.empty()) {
      s.clip = AnimationClip::Load(clipName);
      if (!s.clip) {
        error = "state '" + s.name + "': clip '" + clipName + "' could not be loaded";
        return nullptr;
      }
    }
    ctl->states.push_back(std::move(s));
  }
  if (ctl->states.empty()) {
    error = "a controller needs at least one state";
    return nullptr;
  }
  std::string defaultName = j.value("defaultState", ctl->states[0].name);
  ctl->defaultState = ctl->FindState(defaultName);
  if (ctl->defaultState < 0) {
    error = "default state '" + defaultName + "' does not exist";
    return nullptr;
  }

  for (const nlohmann::json& tj : j.value("transitions", nlohmann::json::array())) {
    AnimatorTransition t;
    std::string from = tj.value("from", ""), to = tj.value("to", "");
    std::string where = "transition " + from + " -> " + to;
    t.from = from == "AnyState" ? -1 : ctl->FindState(from);
    t.to = ctl->FindState(to);
    if ((from != "AnyState" && t.from < 0) || t.to < 0) {
      error = where + ": unknown state";
      return nullptr;
    }
    for (const nlohmann::json& cj : tj.value("conditions", nlohmann::json::array())) {
      AnimatorCondition c;
      std::string param = cj.value("parameter", "");
      c.parameter = ctl->FindParameter(param);
      if (c.parameter < 0) {
        error = where + ": unknown parameter '" + param + "'";
        return nullptr;
      }
      AnimatorParameterType type = ctl->parameters[static_cast<size_t>(c.parameter)].type;
      std::string mode = cj.value("mode", type == AnimatorParameterType::Int ? "equals" : "if");
      if (!ParseConditionMode(mode, c.mode) || !ModeFits(c.mode, type)) {
        error = where + ": mode '" + mode + "' does not fit parameter '" + param + "'";
        return nullptr;
      }
      c.threshold = cj.value("threshold", 0.0f);
      t.conditions.push_back(c);
    }
    if (tj.contains("exitTime") && tj["exitTime"].is_number()) {
      t.hasExitTime = true;
      t.exitTime = std::max(0.0f, tj["exitTime"].get<float>());
    }
    // A transition with neither conditions nor exit time would fire every frame.
    if (!t.hasExitTime && t.conditions.empty()) {
      error = where + ": needs conditions or an exit time";
      return nullptr;
    }
    t.duration = std::max(0.0f, tj.value("duration", 0.0f));
    t.canTransitionToSelf = tj.value("canTransitionToSelf", false);
    int index = static_cast<int>(ctl->transitions.size());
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
