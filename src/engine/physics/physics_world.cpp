#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/object/engine.h"
#include "engine/physics/box2d_util.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/joints.h"
#include "engine/physics/point_effector2d.h"
#include "engine/physics/rigidbody2d.h"

namespace engine {
namespace {

enum class EventKind { CollisionEnter, CollisionExit, TriggerEnter, TriggerExit };

struct ContactEvent {
  EventKind kind;
  Ref<Collider2D> a;
  Ref<Collider2D> b;
  Vec2 relativeVelocity;     // velocity of b minus a
  ContactPoint2D points[2];  // normals from a towards b
  int pointCount = 0;
};

struct PairEntry {
  int count = 0;  // touching Box2D contacts between the two colliders' shapes
  bool trigger = false;
  bool lingering = false;  // shapes rebuilt; an exit waits until the next step shows none
  bool enteredThisStep = false;
  Ref<Collider2D> a;
  Ref<Collider2D> b;
};

uint64_t PairKey(const Collider2D* a, const Collider2D* b) {
  uint64_t x = a->id(), y = b->id();
  return x < y ? (x << 32) | y : (y << 32) | x;
}

// Calls `call` on every live component of the receiving collider's object and, if different,
// of its body's object. Handlers may add or destroy components and objects.
template <class F>
void Deliver(Collider2D* receiver, F&& call) {
  if (!receiver || receiver->IsBeingDestroyed()) return;
  GameObject* own = receiver->gameObject();
  Rigidbody2D* rb = receiver->attachedRigidbody();
  GameObject* bodyObject = rb ? rb->gameObject() : nullptr;
  Ref<GameObject> targets[2] = {Ref<GameObject>(own), Ref<GameObject>(bodyObject != own ? bodyObject : nullptr)};
  for (auto& ref : targets) {
    GameObject* o = ref.get();
    if (!o || o->IsBeingDestroyed()) continue;
    for (size_t i = 0; i < o->components().size(); ++i) {
      Component* c = o->components()[i].get();
      if (c->IsBeingDestroyed()) continue;
      call(c);
      if (!ref.get() || o->IsBeingDestroyed()) break;
    }
  }
}

}  // namespace

struct PhysicsWorld::Contacts : b2ContactListener, b2ContactFilter, b2DestructionListener {
  PhysicsWorld* owner = nullptr;
  std::unordered_map<uint64_t, PairEntry> pairs;
  std::vector<uint64_t> triggerPairs;  // in the order they began, for the stay callbacks
  std::vector<uint64_t> lingering;
  std::vector<ContactEvent> stepEvents;
  std::vector<ContactEvent> removalEvents;
  std::vector<const Collider2D*> rebuilding;

  bool IsRebuilding(const Collider2D* c) const {
    return std::find(rebuilding.begin(), rebuilding.end(), c) != rebuilding.end();
  }

  bool ShouldCollide(b2Fixture* fa, b2Fixture* fb) override {
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    if (!a || !b) return true;
    return PhysicsLayers::Get().Collides(a->gameObject()->layer(), b->gameObject()->layer());
  }

  void BeginContact(b2Contact* contact) override {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    if (!a || !b) return;
    PairEntry& e = pairs[PairKey(a, b)];
    e.count += 1;
    if (e.count > 1) return;
    if (e.lingering) {  // the same pair touching again after a rebuild: not a new contact
      e.lingering = false;
      std::erase(lingering, PairKey(a, b));
      return;
    }
    e.trigger = fa->IsSensor() || fb->IsSensor();
    e.a = a;
    e.b = b;
    e.enteredThisStep = true;
    ContactEvent ev;
    ev.kind = e.trigger ? EventKind::TriggerEnter : EventKind::CollisionEnter;
    ev.a = a;
    ev.b = b;
    if (!e.trigger) {
      // BeginContact runs before the solver: these are the velocities of the impact.
      ev.relativeVelocity = FromB2(fb->GetBody()->GetLinearVelocity() - fa->GetBody()->GetLinearVelocity());
      b2WorldManifold wm;
      contact->GetWorldManifold(&wm);
      ev.pointCount = std::min(contact->GetManifold()->pointCount, 2);
      for (int i = 0; i < ev.pointCount; ++i)
        ev.points[i] = {FromB2(wm.points[i]), FromB2(wm.normal), wm.separations[i]};
    } else {
      triggerPairs.push_back(PairKey(a, b));
    }
    stepEvents.push_back(ev);
  }

  void EndContact(b2Contact* contact) override {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b) return;
    uint64_t key = PairKey(a, b);
    auto it = pairs.find(key);
    if (it == pairs.end()) return;
    PairEntry& e = it->second;
    e.count -= 1;
    if (e.count > 0) return;
    if (!owner->IsStepping() && (IsRebuilding(a) || IsRebuilding(b))) {
      if (!e.lingering) lingering.push_back(key);
      e.lingering = true;
      return;
    }
    QueueExit(key, e, !owner->IsStepping());
    pairs.erase(it);
  }

  void QueueExit(uint64_t key, const PairEntry& e, bool removal) {
    ContactEvent ev;
    ev.kind = e.trigger ? EventKind::TriggerExit : EventKind::CollisionExit;
    ev.a = e.a;
    ev.b = e.b;
    if (e.trigger) std::erase(triggerPairs, key);
    (removal ? removalEvents : stepEvents).push_back(ev);
  }

  // Pairs whose shapes were rebuilt and that no longer touch after a step have really ended.
  void ResolveLingering() {
    std::vector<uint64_t> keys;
    keys.swap(lingering);
    for (uint64_t key : keys) {
      auto it = pairs.find(key);
      if (it == pairs.end() || !it->second.lingering) continue;
      if (it->second.count == 0) {
        QueueExit(key, it->second, false);
        pairs.erase(it);
      }
    }
  }

  void SayGoodbye(b2Joint* joint) override {
    if (auto* j = reinterpret_cast<Joint2D*>(joint->GetUserData().pointer)) {
      j->joint_ = nullptr;
      j->MarkDirty();
    }
  }

  void SayGoodbye(b2Fixture* fixture) override {
    if (Collider2D* c = ColliderOf(fixture)) std::erase(c->fixtures_, fixture);
  }
};

PhysicsWorld::PhysicsWorld()
    : world_(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))), contacts_(std::make_unique<Contacts>()) {
  contacts_->owner = this;
  world_->SetContactListener(contacts_.get());
  world_->SetContactFilter(contacts_.get());
  world_->SetDestructionListener(contacts_.get());
  b2BodyDef def;
  ground_ = world_->CreateBody(&def);
  // The layer table of this engine's resources, read now rather than in the middle of play.
  PhysicsLayers::Get().LoadForCurrentEngine();
}

PhysicsWorld::~PhysicsWorld() {
  // Components that outlive the world (they should not) must not touch freed Box2D objects.
  for (Rigidbody2D* b : bodies_) {
    b->body_ = nullptr;
    b->world_ = nullptr;
  }
  for (Collider2D* c : colliders_) {
    c->fixtures_.clear();
    c->body_ = c->ownStaticBody_ = nullptr;
    c->rigidbody_ = nullptr;
    c->world_ = nullptr;
  }
  for (Joint2D* j : joints_) {
    j->joint_ = nullptr;
    j->world_ = nullptr;
  }
  for (PointEffector2D* e : effectors_) e->world_ = nullptr;
  world_->SetContactListener(nullptr);
  world_->SetDestructionListener(nullptr);
}

PhysicsWorld& PhysicsWorld::Get() { return Engine::Current().GetSystem<PhysicsWorld>(); }

Vec2 PhysicsWorld::gravity() const { return FromB2(world_->GetGravity()); }
void PhysicsWorld::SetGravity(Vec2 g) { world_->SetGravity(ToB2(g)); }

uint32_t PhysicsWorld::Register(Collider2D* collider) {
  colliders_.push_back(collider);
  return nextColliderId_++;
}
void PhysicsWorld::Unregister(Collider2D* collider) { std::erase(colliders_, collider); }
void PhysicsWorld::Register(Rigidbody2D* body) {
  bodies_.push_back(body);
  depthOrderStale_ = true;
}
void PhysicsWorld::Unregister(Rigidbody2D* body) { std::erase(bodies_, body); }
void PhysicsWorld::Register(Joint2D* joint) {
  joints_.push_back(joint);
  MarkJointDirty(joint);
}
void PhysicsWorld::Unregister(Joint2D* joint) {
  std::erase(joints_, joint);
  std::erase(dirtyJoints_, joint);
}
void PhysicsWorld::MarkJointDirty(Joint2D* joint) {
  if (std::find(dirtyJoints_.begin(), dirtyJoints_.end(), joint) == dirtyJoints_.end()) dirtyJoints_.push_back(joint);
}
void PhysicsWorld::Register(PointEffector2D* effector) { effectors_.push_back(effector); }
void PhysicsWorld::Unregister(PointEffector2D* effector) { std::erase(effectors_, effector); }

void PhysicsWorld::BeginRebuild(Collider2D* collider) { contacts_->rebuilding.push_back(collider); }
void PhysicsWorld::EndRebuild(Collider2D* collider) {
  auto& r = contacts_->rebuilding;
  if (auto it = std::find(r.begin(), r.end(), collider); it != r.end()) r.erase(it);
}

void PhysicsWorld::SyncFromTransforms() {
  if (depthOrderStale_) {
    for (Rigidbody2D* b : bodies_) b->depth_ = HierarchyDepth(b->transform());
    // Parents before children, so a child's pose is computed from its parent's new one.
    std::stable_sort(bodies_.begin(), bodies_.end(),
                     [](const Rigidbody2D* x, const Rigidbody2D* y) { return x->depth_ < y->depth_; });
    depthOrderStale_ = false;
  }
  for (Rigidbody2D* b : bodies_) {
    b2Body* body = b->body_;
    if (!body) continue;
    const Transform* t = b->transform();
    uint32_t stamp = HierarchyStamp(t);
    if (stamp != b->poseStamp_) {
      // Game code moved the object (or an ancestor): teleport, keeping the velocity.
      Vec2 p = t->position();
      float angle = t->rotation();
      if (!InReach(p) || !std::isfinite(angle)) {
        Log::Error("'{}' was moved to a position that is not a number or out of reach; its body stays where it was",
                   b->gameObject()->name());
        b->poseStamp_ = stamp;
        continue;
      }
      body->SetTransform(ToB2(p), angle * kDeg2Rad);
      body->SetAwake(true);  // a sleeping body put in mid-air must fall
      b->poseStamp_ = stamp;
      int depth = HierarchyDepth(t);
      if (depth != b->depth_) depthOrderStale_ = true;
    }
  }
  for (size_t i = 0; i < colliders_.size(); ++i) {
    Collider2D* c = colliders_[i];
    if (c->fixtures_.empty() && !c->ownStaticBody_) continue;
    int layer = c->gameObject()->layer();
    if (layer != c->layer_) {
      c->layer_ = layer;
      for (b2Fixture* f : c->fixtures_) f->Refilter();
    }
    uint32_t stamp = c->RelativeStamp();
    // The stamp leaves out the body's own object (the body moves it every step), so a scale
    // change there is caught by comparing the scale itself.
    bool rescaled = c->transform()->lossyScale() != c->builtScale_;
    if (stamp == c->poseStamp_ && !rescaled) continue;
    if (c->ownStaticBody_ && !rescaled) {
      const Transform* t = c->transform();
      if (InReach(t->position()) && std::isfinite(t->rotation())) {
        c->ownStaticBody_->SetTransform(ToB2(t->position()), t->rotation() * kDeg2Rad);
      } else {
        Log::Error("'{}' was moved to a position that is not a number or out of reach; its collider stays where it was",
                   c->gameObject()->name());
      }
      c->poseStamp_ = stamp;
    } else {
      c->Rebuild();  // moved relative to its body, or rescaled
    }
  }
}

void PhysicsWorld::WriteBackTransforms() {
  for (Rigidbody2D* b : bodies_) {
    b2Body* body = b->body_;
    if (!body || !body->IsEnabled()) continue;
    Transform* t = b->transform();
    bool ancestorMoved = HierarchyStamp(t) != b->poseStamp_;
    if (b->bodyType_ == RigidbodyType2D::Dynamic) {
      // A dynamic body goes its own way even when its parent moved.
      if (body->IsAwake() || ancestorMoved)
        t->SetPositionAndRotation(FromB2(body->GetPosition()), body->GetAngle() * kRad2Deg);
    } else if (ancestorMoved) {
      // Kinematic and static bodies ride along with the objects they are parented to (the
      // step's start already refused a pose that is not a number).
      if (InReach(t->position()) && std::isfinite(t->rotation()))
        body->SetTransform(ToB2(t->position()), t->rotation() * kDeg2Rad);
    } else if (body->IsAwake()) {
      t->SetPositionAndRotation(FromB2(body->GetPosition()), body->GetAngle() * kRad2Deg);
    }
    b->poseStamp_ = HierarchyStamp(t);
  }
}

void PhysicsWorld::FixedStep(float dt) {
  if (dt <= 0.0f) return;
  lastDt_ = dt;
  SyncFromTransforms();
  // Joints are built from their fields as they are now (templates set them after AddComponent)
  // and from the bodies' poses after game code placed them.
  std::vector<Joint2D*> dirty;
  dirty.swap(dirtyJoints_);
  for (Joint2D* j : dirty) j->Apply();
  for (size_t i = 0; i < effectors_.size(); ++i) effectors_[i]->Apply(dt);
  for (Rigidbody2D* b : bodies_) {
    if (!b->body_ || (!b->movePosition_ && !b->moveRotation_)) continue;
    b2Body* body = b->body_;
    b2Vec2 target = b->movePosition_ ? ToB2(*b->movePosition_) : body->GetPosition();
    float angle = b->moveRotation_ ? *b->moveRotation_ * kDeg2Rad : body->GetAngle();
    if (b->bodyType_ == RigidbodyType2D::Kinematic) {
      // Moving by velocity for one step lets the body push what is in its way.
      b->velocityBeforeMove_ = FromB2(body->GetLinearVelocity());
      b->angularVelocityBeforeMove_ = body->GetAngularVelocity();
      body->SetLinearVelocity((1.0f / dt) * (target - body->GetPosition()));
      body->SetAngularVelocity((angle - body->GetAngle()) / dt);
      b->moving_ = true;
    } else {
      body->SetTransform(target, angle);
    }
    b->movePosition_.reset();
    b->moveRotation_.reset();
  }

  stepping_ = true;
  world_->Step(dt, velocityIterations, positionIterations);
  stepping_ = false;

  for (Rigidbody2D* b : bodies_) {
    if (!b->moving_ || !b->body_) continue;
    b->body_->SetLinearVelocity(ToB2(b->velocityBeforeMove_));
    b->body_->SetAngularVelocity(b->angularVelocityBeforeMove_);
    b->moving_ = false;
  }
  contacts_->ResolveLingering();
  WriteBackTransforms();
  DispatchEvents(true);
}

void PhysicsWorld::FlushRemovalEvents() {
  if (contacts_->removalEvents.empty()) return;
  DispatchEvents(false);
}

void PhysicsWorld::DispatchEvents(bool afterStep) {
  std::vector<ContactEvent> events;
  events.swap(afterStep ? contacts_->stepEvents : contacts_->removalEvents);
  for (const ContactEvent& ev : events) {
    Collider2D* a = ev.a.get();
    Collider2D* b = ev.b.get();
    if (!a || !b) continue;
    switch (ev.kind) {
      case EventKind::CollisionEnter:
      case EventKind::CollisionExit: {
        bool enter = ev.kind == EventKind::CollisionEnter;
        Collision2D toA;
        toA.collider = b;
        toA.otherCollider = a;
        toA.rigidbody = b->attachedRigidbody();
        toA.otherRigidbody = a->attachedRigidbody();
        toA.gameObject = b->gameObject();
        toA.contactCount = ev.pointCount;
        toA.relativeVelocity = ev.relativeVelocity;
        Collision2D toB = toA;
        std::swap(toB.collider, toB.otherCollider);
        std::swap(toB.rigidbody, toB.otherRigidbody);
        toB.gameObject = a->gameObject();
        toB.relativeVelocity = -ev.relativeVelocity;
        for (int i = 0; i < ev.pointCount; ++i) {
          // The Box2D normal points from a to b; each side gets the one pointing at itself.
          toA.contacts[i] = ev.points[i];
          toA.contacts[i].normal = -ev.points[i].normal;
          toB.contacts[i] = ev.points[i];
        }
        Deliver(a, [&](Component* c) { enter ? c->OnCollisionEnter2D(toA) : c->OnCollisionExit2D(toA); });
        if (!ev.a.get() || !ev.b.get()) break;
        Deliver(b, [&](Component* c) { enter ? c->OnCollisionEnter2D(toB) : c->OnCollisionExit2D(toB); });
        break;
      }
      case EventKind::TriggerEnter:
        Deliver(a, [&](Component* c) { c->OnTriggerEnter2D(b); });
        if (ev.a.get() && ev.b.get()) Deliver(b, [&](Component* c) { c->OnTriggerEnter2D(a); });
        break;
      case EventKind::TriggerExit:
        Deliver(a, [&](Component* c) { c->OnTriggerExit2D(b); });
        if (ev.a.get() && ev.b.get()) Deliver(b, [&](Component* c) { c->OnTriggerExit2D(a); });
        break;
    }
  }
  if (!afterStep) return;
  // Stay for every trigger pair that was already overlapping before this step.
  stayKeys_.assign(contacts_->triggerPairs.begin(), contacts_->triggerPairs.end());
  for (uint64_t key : stayKeys_) {
    auto it = contacts_->pairs.find(key);
    if (it == contacts_->pairs.end()) continue;
    if (it->second.enteredThisStep) {
      it->second.enteredThisStep = false;
      continue;
    }
    Ref<Collider2D> ra = it->second.a, rb = it->second.b;
    if (!ra.get() || !rb.get()) continue;
    Deliver(ra.get(), [&](Component* c) { c->OnTriggerStay2D(rb.get()); });
    if (ra.get() && rb.get()) Deliver(rb.get(), [&](Component* c) { c->OnTriggerStay2D(ra.get()); });
  }
  // Handlers may have removed shapes: deliver those exits too.
  FlushRemovalEvents();
}

}  // namespace engine
