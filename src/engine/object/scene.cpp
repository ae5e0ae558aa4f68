/*
 * Keeps the list that owns a scene's objects: they are appended on creation, handed over one by
 * one when a subtree moves to another scene, and skipped by name lookups from the moment they are
 * marked destroyed until RemoveDestroyed frees them.
 */
#include "engine/object/scene.h"

#include <algorithm>

namespace engine {

Scene::~Scene() {
  // Children first is not needed: objects only hold raw links to each other.
  objects_.clear();
}

GameObject* Scene::CreateObject(std::string name, Transform* parent) {
  objects_.push_back(std::make_unique<GameObject>(std::move(name), this));
  GameObject* object = objects_.back().get();
  if (parent) object->transform()->SetParent(parent, false);
  return object;
}

GameObject* Scene::Find(std::string_view name) const {
  for (const auto& o : objects_)
    if (!o->IsBeingDestroyed() && o->activeInHierarchy() && o->name() == name) return o.get();
  return nullptr;
}

void Scene::MoveTo(GameObject* object, Scene& destination) {
  // The subtree is gathered first and moved after. With A and B under P the order is P, B, A, as
  // the stack gives back the last child first.
  std::vector<GameObject*> moving;
  std::vector<Transform*> stack{object->transform()};
  while (!stack.empty()) {
    Transform* t = stack.back();
    stack.pop_back();
    moving.push_back(t->gameObject());
    for (Transform* c : t->children()) stack.push_back(c);
  }
  for (GameObject* g : moving) {
    auto it = std::find_if(objects_.begin(), objects_.end(), [g](const auto& p) { return p.get() == g; });
    if (it == objects_.end()) continue;
    destination.objects_.push_back(std::move(*it));
    objects_.erase(it);
    g->scene_ = &destination;
  }
}

void Scene::RemoveDestroyed() {
  std::erase_if(objects_, [](const auto& o) { return o->IsBeingDestroyed(); });
}

}  // namespace engine
