#pragma once
// Singleton<T>: the one T of the run, found in the loaded scenes or created on first use.
//
//   class Globals : public Singleton<Globals> { ... };
//   Globals* g = Globals::instance();
//
// Each T has its own slot, lock and applicationIsQuitting flag. Destroying any T marks its type
// as quitting: from then on instance() warns and returns null on every call, so singletons live
// until the application quits (they sit in the persistent scene and survive scene changes).
// A new engine is a new run, which starts with an empty slot and the flag cleared.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "core/singleton_support.h"
#include "engine/object/component.h"
#include "engine/object/engine.h"
#include "engine/object/game_object.h"

template <class T>
class Singleton : public engine::Component {
 public:
  static inline bool applicationIsQuitting = false;

  static T* instance() {
    SyncRun();
    if (applicationIsQuitting) {
      singleton_support::LogDestroyedOnQuit(TypeName());
      return nullptr;
    }
    std::lock_guard<std::recursive_mutex> guard(lock_);
    if (!instance_) {
      engine::Engine* engine = engine::Engine::CurrentOrNull();
      if (!engine) return nullptr;
      std::vector<T*> found = engine->FindObjectsOfType<T>(true);
      instance_ = found.empty() ? nullptr : found.front();
      if (found.size() > 1) {
        singleton_support::LogMoreThanOne();
        return instance_;
      }
      if (!instance_) {
        engine::GameObject* object = singleton_support::CreateSingletonObject(TypeName());
        if (!object) return nullptr;
        // Awake of the new T may already ask for instance(): it then finds itself (same lock).
        T* created = object->AddComponent<T>();
        instance_ = created;
        singleton_support::LogCreated(TypeName(), object->name());
      } else {
        singleton_support::LogUsingExisting(instance_->gameObject()->name());
      }
    }
    return instance_;
  }

 protected:
  Singleton() { SyncRun(); }
  ~Singleton() override {
    if (!runToken_.expired()) applicationIsQuitting = true;
  }

 private:
  static const std::string& TypeName() {
    static const std::string name = singleton_support::TypeName(typeid(T));
    return name;
  }
  // Forgets what an earlier run left behind.
  static void SyncRun() {
    std::shared_ptr<char> run = singleton_support::CurrentRunToken();
    if (run && runToken_.lock() == run) return;
    instance_ = nullptr;
    applicationIsQuitting = false;
    runToken_ = run;
  }

  static inline T* instance_ = nullptr;
  static inline std::recursive_mutex lock_;
  static inline std::weak_ptr<char> runToken_;
};
