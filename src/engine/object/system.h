#pragma once
// An engine service with hooks into the frame (physics, tweens, drawing, asset loading...).
// Systems are created on first use by Engine::GetSystem<T>() and live as long as the engine.
namespace engine {

class Scene;

class System {
 public:
  virtual ~System() = default;
  // Start of a frame, before any fixed step (input, completed asset loads).
  virtual void BeginFrame() {}
  // One fixed step, after every component's FixedUpdate.
  virtual void FixedStep(float /*dt*/) {}
  // After LateUpdate (tweens).
  virtual void AfterLateUpdate() {}
  // The frame's drawing, last.
  virtual void Draw() {}
  // A scene is about to be unloaded (its objects are still there).
  virtual void SceneUnloading(Scene& /*scene*/) {}
};

}  // namespace engine
