/*
 * Keeps the enabled flag in step with the OnEnable and OnDisable hooks, and forwards coroutines
 * and named calls to the current engine's scheduler with this component as owner. Scheduling needs
 * a live engine, while stopping, cancelling and querying do nothing without one.
 */
#include "engine/object/component.h"

#include "engine/core/log.h"
#include "engine/object/engine.h"
#include "engine/object/game_object.h"

namespace engine {

// GameObject::Attach sets gameObject_ after construction, so neither this nor name() may be called
// from a component's constructor.
Transform* Component::transform() const { return gameObject_->transform(); }

const std::string& Component::name() const { return gameObject_->name(); }

bool Component::isActiveAndEnabled() const {
  return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && !destroyed_;
}

void Component::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  // On an inactive object only the flag changes; ActivateComponents reads it when the object comes
  // back.
  if (destroyed_ || !gameObject_ || !gameObject_->activeInHierarchy()) return;
  if (value && !onEnableCalled_) {
    // Set before the hook, so that a SetEnabled(false) made inside OnEnable still gets its
    // matching OnDisable.
    onEnableCalled_ = true;
    OnEnable();
    Engine::Current().QueueStart(this);
  } else if (!value && onEnableCalled_) {
    onEnableCalled_ = false;
    // Only coroutines stop here. Calls made through Invoke stay scheduled until cancelled or until
    // the component is destroyed.
    StopAllCoroutines();
    OnDisable();
  }
}

CoroutineId Component::StartCoroutine(Coroutine routine) {
  if (!isActiveAndEnabled()) {
    Log::Warning("Coroutine couldn't be started because the game object '{}' is inactive!", name());
    return 0;
  }
  return Engine::Current().scheduler().Start(this, std::move(routine));
}

void Component::StopCoroutine(CoroutineId id) {
  if (Engine* e = Engine::CurrentOrNull()) e->scheduler().Stop(id);
}

void Component::StopAllCoroutines() {
  if (Engine* e = Engine::CurrentOrNull()) e->scheduler().StopAll(this);
}

void Component::Invoke(const std::string& method, float delay, std::function<void()> call) {
  Engine::Current().scheduler().Invoke(this, method, delay, -1.0f, std::move(call));
}

void Component::InvokeRepeating(const std::string& method, float delay, float rate, std::function<void()> call) {
  Engine::Current().scheduler().Invoke(this, method, delay, rate, std::move(call));
}

void Component::CancelInvoke(const std::string& method) {
  if (Engine* e = Engine::CurrentOrNull()) e->scheduler().CancelInvoke(this, method);
}

void Component::CancelInvoke() {
  if (Engine* e = Engine::CurrentOrNull()) e->scheduler().CancelInvoke(this, "");
}

bool Component::IsInvoking(const std::string& method) const {
  Engine* e = Engine::CurrentOrNull();
  return e && e->scheduler().IsInvoking(this, method);
}

}  // namespace engine
