#pragma once
// Animator: runs an AnimatorController on a rig. Each frame (after Update) it advances the
// current state's clip, takes the transitions whose conditions hold, blends during a cross-fade
// and writes the pose into the bones below its object. Clip events are raised on
// onAnimationEvent once per pass over their time.
//
// A disabled Animator writes nothing: the pose stays exactly as it was, which lets physics take
// the bones over (ragdolls). Properties a clip does not animate return to the pose the bones had
// when the animator first ran, so every state starts from the same rest pose.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/render/animator_controller.h"

namespace engine {

class GameObject;

class Animator : public Component {
 public:
  // Authored: the controller's resource name (resources/Animations/<name>.json), loaded at Awake.
  std::string controllerName;
  float speed = 1.0f;

  // Clip events, by name (the character's AnimationEvents listen here).
  Event<const std::string&> onAnimationEvent;
  // A state became current or the target of a cross-fade.
  Event<const std::string&> onStateEntered;

  // Loads a controller by name; false (and no change) when it cannot be loaded.
  bool SetController(const std::string& name);
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* controller() const { return controller_.get(); }

  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool value);
  void SetInteger(const std::string& name, int value);
  void SetFloat(const std::string& name, float value);
  bool GetBool(const std::string& name) const;
  int GetInteger(const std::string& name) const;
  float GetFloat(const std::string& name) const;
  bool HasParameter(const std::string& name) const;

  // Switches at once to a state, at a normalised time of its clip. Unknown names are logged.
  void Play(const std::string& stateName, float normalizedTime = 0.0f);
  // Blends from the current pose into a state over `duration` seconds.
  void CrossFade(const std::string& stateName, float duration);

  // Empty before a controller is set.
  const std::string& currentStateName() const;
  bool IsInState(const std::string& stateName) const { return currentStateName() == stateName; }
  // Time in the current state over its clip length: 0 at entry, 1 after one pass, 2.5 midway
  // through a loop's third pass.
  float normalizedTime() const;
  bool IsInTransition() const { return next_.state >= 0; }
  const std::string& nextStateName() const;

  // Advances by dt seconds of game time and poses the rig. The engine calls it from LateUpdate;
  // tools may call it directly.
  void Evaluate(float dt);
  // Finds the animated bones again and takes their current pose as the rest pose. Happens by
  // itself when the rig below is rebuilt.
  void Rebind();

  void Awake() override;
  void LateUpdate() override;

 private:
  struct Binding {
    std::string path;
    AnimationProperty property = AnimationProperty::Rotation;
    Ref<GameObject> target;
    bool found = false;  // the bone existed when bound
    Vec2 rest{};
    std::string restPiece;
  };
  struct Sample {
    Vec2 value{};
    std::string piece;
  };
  struct Playhead {
    int state = -1;
    float time = 0.0f;  // seconds into the state (unwrapped)
    bool fresh = true;  // just entered: events at the start time still fire
  };
  struct PendingEvent {
    std::string name;
  };

  int ParameterIndex(const std::string& name, AnimatorParameterType type, const char* operation) const;
  void Enter(Playhead& head, int state, float time);
  float ClipLength(int state) const;
  bool ClipLoops(int state) const;
  void Advance(Playhead& head, float dt, float& previousNormalized);
  void CollectEvents(int state, float from, float to, bool includeStart);
  bool ConditionsHold(const AnimatorTransition& t) const;
  bool TryTransitions(float previousNormalized);
  void Fire(const AnimatorTransition& t);
  void StartTransition(int state, float duration);
  void SampleState(const Playhead& head, std::vector<Sample>& out) const;
  void ApplyPose();
  void BindIfNeeded();

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<float> parameters_;
  Playhead current_;
  Playhead next_;
  float blendDuration_ = 0.0f;
  float blendElapsed_ = 0.0f;

  bool bound_ = false;
  std::vector<Binding> bindings_;
  std::vector<std::vector<int>> curveBindings_;  // per state, per curve of its clip: binding index or -1
  std::vector<Sample> currentSamples_, nextSamples_;
  std::vector<PendingEvent> pendingEvents_;
};

}  // namespace engine
