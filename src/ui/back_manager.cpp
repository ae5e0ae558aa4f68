/*
 * Sends a back press to the newest living target on a stack. The Escape key and on-screen buttons
 * both go through InvokeBackAction, which drops dead entries until it finds one it can call. The
 * call does not remove the entry, so a target stays on top until it unregisters or is destroyed.
 */
#include "ui/back_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/object/component.h"
#include "engine/platform/input.h"
#include "engine/time/time.h"

void BackManager::Awake() { existing_ = this; }

void BackManager::OnDestroy() {
  // The check keeps a manager that is not the registered one from clearing the pointer to the one
  // that is.
  if (existing_ == this) existing_ = nullptr;
}

void BackManager::Update() {
  if (engine::Input::GetKeyDown(engine::Key::Escape)) InvokeBackAction();
}

bool BackManager::RegisterObject(IBackAction* target) {
  if (!target || IsRegistered(target)) return false;
  Entry entry;
  entry.action = target;
  // Only components can be watched for destruction. Any other target counts as alive for good, so
  // it must unregister before it is deleted.
  if (auto* component = dynamic_cast<engine::Component*>(target)) {
    entry.owner = engine::Ref<engine::Object>(component);
    entry.owned = true;
  }
  backObjects.push_back(entry);
  return true;
}

bool BackManager::UnregisterObject(IBackAction* target) {
  auto it = std::find_if(backObjects.begin(), backObjects.end(), [&](const Entry& e) { return e.action == target; });
  if (it == backObjects.end()) return false;
  backObjects.erase(it);
  return true;
}

bool BackManager::IsRegistered(const IBackAction* target) const {
  return std::any_of(backObjects.begin(), backObjects.end(), [&](const Entry& e) { return e.action == target; });
}

bool BackManager::Alive(const Entry& entry) {
  if (!entry.owned) return true;
  auto* component = dynamic_cast<engine::Component*>(entry.owner.get());
  return component && !component->IsBeingDestroyed();
}

void BackManager::InvokeBackAction() {
  const float now = engine::Time::unscaledTime();
  // With the default 0.2, a press at 10.1 s after one sent at 10.0 s is ignored; one at 10.25 s
  // goes through.
  if (std::fabs(now - lastCallbackTime) < callbackDelay) return;
  while (!backObjects.empty()) {
    // A copy, because OnBackAction may unregister the target and change the vector.
    Entry top = backObjects.back();
    if (!Alive(top)) {
      // Destroyed without unregistering: dropped, and the key goes to the panel below.
      backObjects.pop_back();
      continue;
    }
    lastCallbackTime = now;
    top.action->OnBackAction();
    return;
  }
}
