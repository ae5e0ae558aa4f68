#pragma once
// The back-navigation stack of the run: the phone's back key (Escape on the desktop) reaches
// the panel registered last that is still alive, and nothing when none is registered.
//
//   BackManager::instance()->RegisterObject(this);    // a panel that opens (an IBackAction)
//   BackManager::instance()->UnregisterObject(this);  // and closes
//   BackManager::instance()->InvokeBackAction();      // an on-screen back button
//
// Presses closer than callbackDelay seconds of real time to the last dispatched one are
// ignored, so a double tap closes one panel, not two.
#include <vector>

#include "core/singleton.h"
#include "engine/object/object.h"
#include "ui/i_back_action.h"

class BackManager : public Singleton<BackManager> {
 public:
  float callbackDelay = 0.2f;
  float lastCallbackTime = 0.0f;  // real time since start-up

  // The manager when one is up, without making one (for panels leaving at shutdown).
  static BackManager* Existing() { return existing_; }

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  // True when appended (false when it was already registered).
  bool RegisterObject(IBackAction* target);
  // True when its first occurrence was removed.
  bool UnregisterObject(IBackAction* target);
  void InvokeBackAction();

  bool IsRegistered(const IBackAction* target) const;
  int Count() const { return static_cast<int>(backObjects.size()); }

 private:
  struct Entry {
    IBackAction* action = nullptr;
    engine::Ref<engine::Object> owner;  // the component behind the action; null once destroyed
    bool owned = false;                 // the action is a component (watched for destruction)
  };
  static bool Alive(const Entry& entry);

  std::vector<Entry> backObjects;  // oldest first; the last is the top
  static inline BackManager* existing_ = nullptr;
};
