#pragma once
// Position, rotation about z and scale of a GameObject, relative to its parent.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject* owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject* gameObject() const { return owner_; }

  // Local pose (relative to the parent). Rotation is in degrees, counter-clockwise.
  Vec2 localPosition() const { return localPosition_; }
  float localRotation() const { return localRotation_; }
  Vec2 localScale() const { return localScale_; }
  void SetLocalPosition(Vec2 p);
  void SetLocalRotation(float degrees);
  void SetLocalScale(Vec2 s);

  // World pose.
  Vec2 position() const;
  float rotation() const;
  Vec2 lossyScale() const;
  void SetPosition(Vec2 world);
  void SetRotation(float worldDegrees);
  void SetPositionAndRotation(Vec2 world, float worldDegrees);

  Vec2 right() const { return Vec2::Right().Rotated(rotation()); }
  Vec2 up() const { return Vec2::Up().Rotated(rotation()); }

  Mat23 LocalMatrix() const { return Mat23::TRS(localPosition_, localRotation_, localScale_); }
  Mat23 LocalToWorld() const;
  Mat23 WorldToLocal() const { return LocalToWorld().Inverse(); }
  Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
  Vec2 InverseTransformPoint(Vec2 world) const { return WorldToLocal().Apply(world); }
  Vec2 TransformDirection(Vec2 local) const { return local.Rotated(rotation()); }
  Vec2 InverseTransformDirection(Vec2 world) const { return world.Rotated(-rotation()); }

  // Hierarchy.
  Transform* parent() const { return parent_; }
  void SetParent(Transform* newParent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const { return children_[static_cast<size_t>(index)]; }
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(parent_ ? parent_->childCount() - 1 : 0); }
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  Transform* root();
  bool IsChildOf(const Transform* ancestor) const;
  // Finds a descendant by a slash-separated path of names ("Arm/Hand"); ".." climbs up.
  Transform* Find(std::string_view path);

  // Bumped on every change of this transform's local pose or parent.
  uint32_t changeStamp() const { return changeStamp_; }

 private:
  friend class GameObject;
  friend class Engine;
  void DetachFromParent();

  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec2 localPosition_{};
  float localRotation_ = 0.0f;
  Vec2 localScale_{1.0f, 1.0f};
  uint32_t changeStamp_ = 0;
};

}  // namespace engine
