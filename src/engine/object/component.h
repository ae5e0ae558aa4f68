#pragma once
// Behaviour attached to a GameObject. The engine calls the lifecycle methods in this order:
// Awake (at creation, or at first activation), OnEnable, Start (before the first Update),
// then per frame FixedUpdate / Update / LateUpdate, and OnDisable, OnDestroy at the end.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/object/object.h"
#include "engine/time/coroutine.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;

class Component : public Object {
 public:
  ~Component() override = default;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  // Enabled, and its object active in the hierarchy.
  bool isActiveAndEnabled() const;
  bool IsBeingDestroyed() const { return destroyed_; }

  // Timed steps owned by this component; they end when it is disabled or destroyed.
  CoroutineId StartCoroutine(Coroutine routine);
  void StopCoroutine(CoroutineId id);
  void StopAllCoroutines();

  // Calls scheduled by name, in game time.
  void Invoke(const std::string& method, float delay, std::function<void()> call);
  void InvokeRepeating(const std::string& method, float delay, float rate, std::function<void()> call);
  // Schedules a bindable operation of this component's type by name.
  void Invoke(const std::string& method, float delay);
  void CancelInvoke(const std::string& method);
  void CancelInvoke();
  bool IsInvoking(const std::string& method) const;

  // Lifecycle hooks.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}

  // Physics callbacks, dispatched after each physics step.
  virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
  virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
  virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D* /*other*/) {}

 private:
  friend class GameObject;
  friend class Engine;
  friend class Scene;

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool onEnableCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyed_ = false;
};

}  // namespace engine
