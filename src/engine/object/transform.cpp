/*
 * Stores a local pose and works out the world pose on demand by walking the parent links, with no
 * cache. World setters turn their value into a local one and go through the local setters, which
 * bump changeStamp_. Moving a parent leaves its children's stamps as they are, so a reader must
 * look along the chain, as HierarchyStamp does. A link is held twice, in parent_ and in the
 * parent's children_, and both sides must change together.
 */
#include "engine/object/transform.h"

#include <algorithm>

#include "engine/object/game_object.h"

namespace engine {

void Transform::SetLocalPosition(Vec2 p) {
  localPosition_ = p;
  ++changeStamp_;
}

void Transform::SetLocalRotation(float degrees) {
  localRotation_ = degrees;
  ++changeStamp_;
}

void Transform::SetLocalScale(Vec2 s) {
  localScale_ = s;
  ++changeStamp_;
}

Mat23 Transform::LocalToWorld() const {
  Mat23 m = LocalMatrix();
  // The parent goes on the left, so a point meets this transform first and the root last.
  for (const Transform* p = parent_; p; p = p->parent_) m = p->LocalMatrix() * m;
  return m;
}

Vec2 Transform::position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

float Transform::rotation() const {
  float r = localRotation_;
  for (const Transform* p = parent_; p; p = p->parent_) r += p->localRotation_;
  return r;
}

Vec2 Transform::lossyScale() const {
  Vec2 s = localScale_;
  // A per-axis product that ignores rotation, so under a turned parent with uneven scale it
  // differs from what LocalToWorld does.
  for (const Transform* p = parent_; p; p = p->parent_) s = Vec2::Scale(s, p->localScale_);
  return s;
}

void Transform::SetPosition(Vec2 world) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(float worldDegrees) {
  SetLocalRotation(parent_ ? worldDegrees - parent_->rotation() : worldDegrees);
}

void Transform::SetPositionAndRotation(Vec2 world, float worldDegrees) {
  SetPosition(world);
  SetRotation(worldDegrees);
}

void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  if (newParent && (newParent == this || newParent->IsChildOf(this))) return;  // no cycles
  // Read before detaching, since all three depend on the old parent.
  Vec2 worldPos = position();
  float worldRot = rotation();
  Vec2 worldScale = lossyScale();
  DetachFromParent();
  parent_ = newParent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    Vec2 ps = parent_ ? parent_->lossyScale() : Vec2::One();
    // World scale 2 under a parent of scale 4 gives 0.5. A zero parent scale can't be divided by,
    // so the world value is taken as the local one.
    localScale_ = {ps.x != 0 ? worldScale.x / ps.x : worldScale.x, ps.y != 0 ? worldScale.y / ps.y : worldScale.y};
    SetPosition(worldPos);
    SetRotation(worldRot);
  }
  // Needed when the local pose is kept, as no setter has run then.
  ++changeStamp_;
  owner_->OnParentChanged();
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
  return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  // Clamped after the erase, so the index is the final place: in A, B, C, moving A to 2 gives B,
  // C, A.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == ancestor) return true;
  return false;
}

Transform* Transform::Find(std::string_view path) {
  Transform* current = this;
  while (!path.empty() && current) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Empty parts are skipped, so "/Arm//Hand" leads to the same place as "Arm/Hand".
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      // Above the root this is null, which ends the loop and makes the result null.
      current = current->parent_;
      continue;
    }
    Transform* next = nullptr;
    for (Transform* child : current->children_)
      if (child->owner_->name() == part) {
        next = child;
        break;
      }
    current = next;
  }
  return current;
}

}  // namespace engine
