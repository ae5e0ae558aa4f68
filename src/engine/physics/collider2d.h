#pragma once
// Base of the collider shapes. A collider adds its shapes to the nearest Rigidbody2D on its object
// or a parent, at its pose relative to that body; with none it gets a static body of its own.
// Changing a field through its setter rebuilds the shapes.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/object/component.h"
#include "engine/physics/physics_types.h"

class b2Body;
class b2Fixture;
class b2Shape;

namespace engine {

class PhysicsWorld;

class Collider2D : public Component {
 public:
  ~Collider2D() override;

  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger);
  Vec2 offset() const { return offset_; }
  void SetOffset(Vec2 offset);
  const PhysicsMaterial2D& sharedMaterial() const { return material_; }
  void SetSharedMaterial(const PhysicsMaterial2D& material);
  float friction() const { return material_.friction; }
  float bounciness() const { return material_.bounciness; }
  float density() const { return density_; }
  void SetDensity(float density);
  // Marks the collider as the area of an effector on its object (PointEffector2D).
  bool usedByEffector() const { return usedByEffector_; }
  void SetUsedByEffector(bool used) { usedByEffector_ = used; }

  Rigidbody2D* attachedRigidbody() const;
  // World box around the shapes; at the object's position with no size while it has none.
  Bounds bounds() const;
  bool OverlapPoint(Vec2 worldPoint) const;
  bool IsTouching(const Collider2D* other = nullptr) const;
  // Colliders overlapping this one (not those on its own body), into `results`; returns the count.
  int OverlapCollider(const ContactFilter2D& filter, std::span<Collider2D*> results) const;

  // Rebuilds the shapes now (after a change of the object's scale, for example).
  void Rebuild();

  const std::vector<b2Fixture*>& fixtures() const { return fixtures_; }
  uint32_t id() const { return id_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 public:
  // Receives the collider's shapes in the body's frame.
  class ShapeSink {
   public:
    virtual ~ShapeSink() = default;
    virtual void Add(const b2Shape& shape) = 0;
  };

 protected:
  // Emits the shapes; `toBody` maps the collider object's local space (offset included by the
  // shape) into the body's frame, scale and all.
  virtual void BuildShapes(const Mat23& toBody, ShapeSink& sink) const = 0;
  // Object-local point the shapes are centred on, for effectors and bounds fallback.
  Vec2 LocalCenter() const { return offset_; }

 private:
  friend class PhysicsWorld;
  friend class Rigidbody2D;
  friend class PointEffector2D;
  class FixtureSink;
  void CreateFixtures();
  void DestroyFixtures(bool keepContacts);
  uint32_t RelativeStamp() const;

  bool isTrigger_ = false;
  Vec2 offset_;
  PhysicsMaterial2D material_;
  float density_ = 1.0f;
  bool usedByEffector_ = false;

  PhysicsWorld* world_ = nullptr;
  uint32_t id_ = 0;
  std::vector<b2Fixture*> fixtures_;
  b2Body* body_ = nullptr;  // the body the fixtures are on
  Rigidbody2D* rigidbody_ = nullptr;
  b2Body* ownStaticBody_ = nullptr;
  uint32_t poseStamp_ = 0;       // hierarchy stamp of the shapes' pose when built
  Vec2 builtScale_{1.0f, 1.0f};  // lossy scale the shapes were built with
  int layer_ = 0;                // layer the fixtures were filtered with
};

}  // namespace engine
