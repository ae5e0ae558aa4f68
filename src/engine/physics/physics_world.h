#pragma once
// The physics system: owns the Box2D world, steps it at each fixed step and then dispatches the
// contact and trigger callbacks gathered during the step. Before the step it moves bodies whose
// Transform game code moved; after it, it writes the bodies' poses back to their transforms.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/object/system.h"

class b2World;
class b2Body;

namespace engine {

class Collider2D;
class Rigidbody2D;
class Joint2D;
class PointEffector2D;

class PhysicsWorld : public System {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  // The running engine's physics world.
  static PhysicsWorld& Get();

  Vec2 gravity() const;
  void SetGravity(Vec2 g);
  int velocityIterations = 8;
  int positionIterations = 3;
  // Rays and casts that start inside a collider hit it at distance 0.
  bool queriesStartInColliders = true;
  // Queries see trigger colliders unless their filter says otherwise.
  bool queriesHitTriggers = true;

  void FixedStep(float dt) override;
  bool IsStepping() const { return stepping_; }

  b2World* world() { return world_.get(); }
  // A static body at the origin that joints without a connected body hold to.
  b2Body* groundBody() { return ground_; }

  // Bookkeeping used by the physics components.
  uint32_t Register(Collider2D* collider);
  void Unregister(Collider2D* collider);
  void Register(Rigidbody2D* body);
  void Unregister(Rigidbody2D* body);
  void Register(Joint2D* joint);
  void Unregister(Joint2D* joint);
  void MarkJointDirty(Joint2D* joint);
  void Register(PointEffector2D* effector);
  void Unregister(PointEffector2D* effector);
  // Contacts of a collider whose shapes are rebuilt are kept: no exit and enter for a resize.
  void BeginRebuild(Collider2D* collider);
  void EndRebuild(Collider2D* collider);
  // Delivers the exits caused by game code removing shapes (disable, destroy) right away, while
  // both sides still exist.
  void FlushRemovalEvents();

  struct Contacts;  // contact bookkeeping, private to the implementation

 private:
  void SyncFromTransforms();
  void WriteBackTransforms();
  void DispatchEvents(bool afterStep);

  std::unique_ptr<b2World> world_;
  std::unique_ptr<Contacts> contacts_;
  b2Body* ground_ = nullptr;
  std::vector<Rigidbody2D*> bodies_;
  std::vector<Collider2D*> colliders_;
  std::vector<Joint2D*> joints_;
  std::vector<Joint2D*> dirtyJoints_;
  std::vector<PointEffector2D*> effectors_;
  std::vector<uint64_t> stayKeys_;  // reused each step
  uint32_t nextColliderId_ = 1;
  bool stepping_ = false;
  bool depthOrderStale_ = true;
  float lastDt_ = 0.02f;

  friend class Joint2D;
  friend class Rigidbody2D;
};

}  // namespace engine
