#pragma once
// The authored state machine an Animator runs: parameters, states (each playing a clip) and the
// transitions between them. Shared, read-only, loaded once per name.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/render/animation_clip.h"

namespace engine {

enum class AnimatorParameterType { Trigger, Bool, Int, Float };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  float defaultValue = 0.0f;  // bools and triggers: 0 or 1
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
  int parameter = -1;  // index into parameters
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0.0f;
};

struct AnimatorTransition {
  int from = -1;  // state index; -1: from any state
  int to = -1;
  std::vector<AnimatorCondition> conditions;  // all must hold
  bool hasExitTime = false;
  float exitTime = 1.0f;             // normalised time of the source state
  float duration = 0.0f;             // blend seconds
  bool canTransitionToSelf = false;  // any-state transitions only
};

struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;  // may be null: the state holds the rest pose
  float speed = 1.0f;
  std::vector<int> transitions;  // indices into AnimatorController::transitions, authored order
};

struct AnimatorController {
  std::string name;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  std::vector<int> anyStateTransitions;
  int defaultState = 0;

  int FindState(const std::string& stateName) const;
  int FindParameter(const std::string& parameterName) const;

  // {"parameters": [{"name", "type": "trigger|bool|int|float", "default"}], "defaultState",
  //  "states": [{"name", "clip", "speed"}],
  //  "transitions": [{"from": state or "AnyState", "to", "conditions": [{"parameter", "mode", "threshold"}],
  //                   "exitTime", "duration", "canTransitionToSelf"}]}
  // Clips are loaded by name from resources/Animations/Clips/. Returns null and fills `error` on bad data.
  static std::shared_ptr<const AnimatorController> FromJson(const std::string& name, const nlohmann::json& j,
                                                            std::string& error);
  // resources/Animations/<name>.json, parsed once and shared; null (error logged) on failure.
  static std::shared_ptr<const AnimatorController> Load(const std::string& name);
};

}  // namespace engine
