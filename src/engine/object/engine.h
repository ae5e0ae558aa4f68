#pragma once
// The engine: scenes, the frame loop, destruction, and the systems plugged into it.
//
// Frame order: begin-frame systems (input) → fixed steps (each: FixedUpdate, systems' fixed
// step — physics and its contact callbacks) → Start of new components → Update → timed steps
// → LateUpdate → after-late systems (tweens) → draw → end of frame (destruction, scene change).
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/event.h"
#include "engine/object/scene.h"
#include "engine/object/system.h"
#include "engine/time/scheduler.h"
#include "engine/time/time.h"

namespace engine {

struct EngineConfig {
  std::optional<uint32_t> seed;  // fixed random seed; none: the tick count
  bool headless = true;
  int screenWidth = 540;
  int screenHeight = 960;
  bool developmentBuild = true;
  std::string dataDir;       // persistent-data folder; empty: the platform default
  std::string resourcesDir;  // authored data; empty: the built-in location
};

using SceneBuilder = std::function<void(Scene&)>;

class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The running engine. Exactly one exists at a time.
  static Engine& Current();
  static Engine* CurrentOrNull();

  const EngineConfig& config() const { return config_; }
  TimeState& time() { return time_; }
  Scheduler& scheduler() { return scheduler_; }

  // One frame of the given real duration.
  void Tick(double realDeltaSeconds);
  // Runs frames of the fixed step until `seconds` of game time have passed or Quit is called.
  void RunFor(double seconds);

  // Scenes.
  Scene& activeScene() { return *active_; }
  Scene& persistentScene() { return *persistent_; }
  void RegisterScene(const std::string& name, SceneBuilder builder);
  bool HasScene(const std::string& name) const { return builders_.count(name) > 0; }
  // Replaces the active scene at the end of this frame.
  void LoadScene(const std::string& name);
  // Replaces the active scene now (start-up and tests).
  void LoadSceneImmediate(const std::string& name);
  bool IsSceneLoadPending() const { return pendingScene_.has_value(); }
  // (previous scene name, new scene name), raised once the new scene is built.
  Event<const std::string&, const std::string&> activeSceneChanged;
  void DontDestroyOnLoad(GameObject* object);

  // Searches the loaded scenes (persistent one first).
  GameObject* Find(std::string_view name) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    if (T* t = persistent_->FindObjectOfType<T>(includeInactive)) return t;
    return active_->FindObjectOfType<T>(includeInactive);
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    persistent_->FindObjectsOfType(out, includeInactive);
    active_->FindObjectsOfType(out, includeInactive);
    return out;
  }

  // Deferred destruction: at the end of this frame, or once `delay` seconds of game time pass.
  void Destroy(GameObject* object, float delay = 0.0f);
  void Destroy(Component* component, float delay = 0.0f);
  // Destroys at once (tests, tools, scene unload).
  void DestroyImmediate(GameObject* object);

  // Application pause (the window lost focus, the phone went to the background).
  void SetApplicationPaused(bool paused);
  bool applicationPaused() const { return paused_; }

  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  template <class S>
  S& GetSystem() {
    auto key = std::type_index(typeid(S));
    auto it = systemIndex_.find(key);
    if (it != systemIndex_.end()) return *static_cast<S*>(it->second);
    auto owned = std::make_unique<S>();
    S* raw = owned.get();
    systems_.push_back(std::move(owned));
    systemIndex_[key] = raw;
    return *raw;
  }
  template <class S>
  S* FindSystem() const {
    auto it = systemIndex_.find(std::type_index(typeid(S)));
    return it == systemIndex_.end() ? nullptr : static_cast<S*>(it->second);
  }

  // Called by components as they become enabled; Start runs before their first Update.
  void QueueStart(Component* component);

 private:
  enum class Phase { FixedUpdate, Update, LateUpdate };
  void RunPendingStarts();
  void ForEachComponent(Phase phase);
  void EndOfFrame();
  void ProcessDestroys(bool allDue);
  void DestroyNow(GameObject* object);
  void DestroyComponentNow(Component* component);
  void UnloadActiveScene();

  struct PendingDestroy {
    Ref<GameObject> object;
    Ref<Component> component;
    double due;
  };

  EngineConfig config_;
  TimeState time_;
  double fixedAccumulator_ = 0.0;
  Scheduler scheduler_;
  std::unique_ptr<Scene> persistent_;
  std::unique_ptr<Scene> active_;
  std::map<std::string, SceneBuilder> builders_;
  std::optional<std::string> pendingScene_;
  std::vector<Ref<Component>> pendingStarts_;
  std::vector<PendingDestroy> pendingDestroys_;
  std::vector<std::unique_ptr<System>> systems_;
  std::map<std::type_index, System*> systemIndex_;
  bool paused_ = false;
  bool quitRequested_ = false;
};

// Shorthands used all over the game.
inline void Destroy(GameObject* object, float delay = 0.0f) { Engine::Current().Destroy(object, delay); }
inline void Destroy(Component* component, float delay = 0.0f) { Engine::Current().Destroy(component, delay); }

}  // namespace engine
