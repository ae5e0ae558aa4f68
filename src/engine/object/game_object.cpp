/*
 * Drives component lifecycles from the object's active state. An object is active in the hierarchy
 * when its own flag and its parent's state are both on; a change in either wakes or disables its
 * components, then spreads to its children. Hooks can change this state again, so it is tested
 * anew between steps.
 */
#include "engine/object/game_object.h"

#include "engine/object/engine.h"
#include "engine/object/scene.h"

namespace engine {

std::string TraceNameOf(const Object* object) {
  if (auto* g = dynamic_cast<const GameObject*>(object)) return g->name();
  if (auto* c = dynamic_cast<const Component*>(object)) return c->gameObject() ? c->gameObject()->name() : "";
  return "";
}

GameObject::GameObject(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene), transform_(this) {}

GameObject::~GameObject() {
  // Children are unlinked so that none keeps a pointer to this freed transform.
  for (Transform* child : transform_.children_) child->parent_ = nullptr;
  transform_.children_.clear();
  transform_.DetachFromParent();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
  Engine& e = Engine::Current();
  // A child joins its parent's scene, so one created under a persistent object is persistent too.
  Scene& scene = parent ? *parent->gameObject()->scene() : e.activeScene();
  return scene.CreateObject(std::move(name), parent);
}

GameObject* GameObject::Find(std::string_view name) { return Engine::Current().Find(name); }

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->gameObject_ = this;
  components_.push_back(std::move(component));
  // On an inactive object, Awake is put off until ActivateComponents first runs.
  if (activeInHierarchy_) {
    c->awoken_ = true;
    c->Awake();
    // Awake may have disabled the component, switched the object off, or toggled it so that
    // OnEnable already ran.
    if (c->enabled_ && activeInHierarchy_ && !c->destroyed_ && !c->onEnableCalled_) {
      c->onEnableCalled_ = true;
      c->OnEnable();
      Engine::Current().QueueStart(c);
    }
  }
}

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  activeSelf_ = value;
  RefreshActiveInHierarchy();
}

void GameObject::OnParentChanged() { RefreshActiveInHierarchy(); }

void GameObject::RefreshActiveInHierarchy() {
  const Transform* parent = transform_.parent();
  bool now = activeSelf_ && (!parent || parent->gameObject()->activeInHierarchy_);
  // Stops the descent where nothing changes: a child whose own flag is off stays inactive when its
  // parent turns on.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  // Parents are switched before their children, both ways, as one expects of a hierarchy.
  if (now) {
    ActivateComponents();
  } else {
    DeactivateComponents();
  }
  // Copied because hooks may reparent children during the loop.
  std::vector<Transform*> children = transform_.children_;
  for (Transform* child : children) child->gameObject()->RefreshActiveInHierarchy();
}

void GameObject::ActivateComponents() {
  // Indexed because Awake may attach components. Those are woken by Attach itself, and the flags
  // keep this loop from repeating their hooks.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->destroyed_ || !activeInHierarchy_) continue;
    if (!c->awoken_) {
      c->awoken_ = true;
      c->Awake();
    }
    if (c->enabled_ && activeInHierarchy_ && !c->onEnableCalled_) {
      c->onEnableCalled_ = true;
      c->OnEnable();
      Engine::Current().QueueStart(c);
    }
  }
}

void GameObject::DeactivateComponents() {
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->onEnableCalled_) {
      c->onEnableCalled_ = false;
      c->StopAllCoroutines();
      c->OnDisable();
    }
  }
}

}  // namespace engine
