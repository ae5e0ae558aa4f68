/*
 * Turns a collider's settings into Box2D fixtures and takes them away again. CreateFixtures picks
 * the body, either that of the nearest Rigidbody2D or a static one made for this collider, then
 * the derived class's BuildShapes passes its shapes to a FixtureSink, which records the fixtures
 * in fixtures_. DestroyFixtures must run before a new build, since CreateFixtures does nothing
 * while fixtures exist. Awake has to come first, as both need world_, and neither touches the
 * fixtures while the Box2D world is locked in a step.
 */
#include "engine/physics/collider2d.h"

#include "engine/core/log.h"
#include "engine/physics/box2d_util.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"

namespace engine {

// Adds each shape as a fixture of the collider's body.
class Collider2D::FixtureSink : public Collider2D::ShapeSink {
 public:
  explicit FixtureSink(Collider2D& c) : c_(c) {}
  void Add(const b2Shape& shape) override {
    b2FixtureDef def;
    def.shape = &shape;
    def.density = c_.density_;
    def.friction = c_.material_.friction;
    def.restitution = c_.material_.bounciness;
    def.isSensor = c_.isTrigger_;
    // The way back from a fixture to its collider: ColliderOf reads this pointer.
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c_);
    c_.fixtures_.push_back(c_.body_->CreateFixture(&def));
  }

 private:
  Collider2D& c_;
};

// Fixtures are not removed here; that is the work of OnDestroy.
Collider2D::~Collider2D() = default;

void Collider2D::Awake() {
  if (world_) return;
  world_ = &PhysicsWorld::Get();
  id_ = world_->Register(this);
}

void Collider2D::OnEnable() { CreateFixtures(); }

void Collider2D::OnDisable() {
  DestroyFixtures(false);
  if (world_) world_->FlushRemovalEvents();
}

void Collider2D::OnDestroy() {
  DestroyFixtures(false);
  if (!world_) return;
  world_->FlushRemovalEvents();
  world_->Unregister(this);
  // From here on CreateFixtures, DestroyFixtures and Rebuild return at once.
  world_ = nullptr;
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  if (rigidbody_ && !rigidbody_->IsBeingDestroyed()) return rigidbody_;
  return gameObject() ? gameObject()->GetComponentInParent<Rigidbody2D>() : nullptr;
}

uint32_t Collider2D::RelativeStamp() const {
  // Shapes on a body move with it: only moves below the body's object change them.
  const Transform* stopAt = rigidbody_ ? rigidbody_->transform() : nullptr;
  return HierarchyStamp(transform(), stopAt);
}

void Collider2D::CreateFixtures() {
  if (!world_ || !fixtures_.empty() || ownStaticBody_ || !isActiveAndEnabled()) return;
  b2World* w = world_->world();
  if (w->IsLocked()) {
    Log::Error("Collider on '{}' changed during the physics step; the change is ignored", gameObject()->name());
    return;
  }
  const Transform* t = transform();
  Rigidbody2D* rb = gameObject()->GetComponentInParent<Rigidbody2D>();
  if (rb) {
    // Making the body can build this collider's fixtures too, which is how rigidbody_ may already
    // equal rb afterwards.
    b2Body* body = rb->EnsureBody();
    // A new body gathers its colliders as it is made, this one included.
    if (rigidbody_ == rb || !body) return;
    body_ = body;
    rigidbody_ = rb;
  } else {
    if (!InReach(t->position()) || !std::isfinite(t->rotation())) {
      Log::Error("Collider on '{}' is placed at a position that is not a number or out of reach; it makes no shape",
                 gameObject()->name());
      return;
    }
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = ToB2(t->position());
    def.angle = t->rotation() * kDeg2Rad;
    ownStaticBody_ = body_ = w->CreateBody(&def);
  }
  if (!body_) return;
  const b2Transform& xf = body_->GetTransform();
  // The pose carries no scale, so the object's scale ends up in the shapes. With nothing rotated,
  // the body at (10, 0) and the collider at (12, 0) with scale 2, local (1, 0) is world (14, 0)
  // and becomes (4, 0) on the body.
  Mat23 bodyPose = Mat23::TRS(FromB2(xf.p), xf.q.GetAngle() * kRad2Deg, Vec2::One());
  Mat23 toBody = bodyPose.Inverse() * t->LocalToWorld();
  FixtureSink sink(*this);
  BuildShapes(toBody, sink);
  layer_ = gameObject()->layer();
  builtScale_ = t->lossyScale();
  // Taken after rigidbody_ is set, because RelativeStamp stops its sum at that body's transform.
  poseStamp_ = RelativeStamp();
  if (rb) rb->ApplyMass();
}

void Collider2D::DestroyFixtures(bool keepContacts) {
  if (!world_) return;
  b2World* w = world_->world();
  if (w->IsLocked()) return;
  if (keepContacts) world_->BeginRebuild(this);
  if (body_) {
    for (b2Fixture* f : fixtures_) body_->DestroyFixture(f);
  }
  fixtures_.clear();
  if (ownStaticBody_) w->DestroyBody(ownStaticBody_);
  ownStaticBody_ = nullptr;
  // Kept aside because the mass is applied after the link is cleared.
  Rigidbody2D* rb = rigidbody_;
  body_ = nullptr;
  rigidbody_ = nullptr;
  if (rb && !rb->IsBeingDestroyed()) rb->ApplyMass();
  if (keepContacts) world_->EndRebuild(this);
}

void Collider2D::Rebuild() {
  if (!world_) return;
  DestroyFixtures(true);
  CreateFixtures();
}

void Collider2D::SetIsTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  // A solid contact is not a trigger overlap: this one really ends the old contacts.
  DestroyFixtures(false);
  if (world_) world_->FlushRemovalEvents();
  CreateFixtures();
}

void Collider2D::SetOffset(Vec2 offset) {
  offset_ = offset;
  Rebuild();
}

void Collider2D::SetSharedMaterial(const PhysicsMaterial2D& material) {
  material_ = material;
  for (b2Fixture* f : fixtures_) {
    f->SetFriction(material.friction);
    f->SetRestitution(material.bounciness);
  }
}

void Collider2D::SetDensity(float density) {
  // The comparison is also false for a value that is not a number, so that becomes 0 just as -3
  // does.
  density_ = density > 0.0f ? density : 0.0f;
  for (b2Fixture* f : fixtures_) f->SetDensity(density_);
  // Box2D doesn't update a body's mass by itself when a fixture's density changes.
  if (rigidbody_) rigidbody_->ApplyMass();
}

Bounds Collider2D::bounds() const {
  bool any = false;
  b2AABB box;
  for (b2Fixture* f : fixtures_) {
    for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) {
      const b2AABB& a = f->GetAABB(i);
      if (!any) {
        box = a;
        any = true;
      } else {
        box.Combine(a);
      }
    }
  }
  if (!any) return {transform()->TransformPoint(LocalCenter()), {}};
  // Extents are half sizes: a box from (0, 0) to (4, 2) gives centre (2, 1) and extents (2, 1).
  return {FromB2(box.GetCenter()), FromB2(box.GetExtents())};
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
  for (b2Fixture* f : fixtures_)
    if (f->TestPoint(ToB2(worldPoint))) return true;
  return false;
}

bool Collider2D::IsTouching(const Collider2D* other) const {
  if (!body_) return false;
  for (b2ContactEdge* ce = body_->GetContactList(); ce; ce = ce->next) {
    b2Contact* contact = ce->contact;
    // A contact can exist while only the bounding boxes overlap, before the shapes touch.
    if (!contact->IsTouching()) continue;
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    // The list holds the contacts of the whole body, so those of its other colliders are passed
    // over.
    if (a != this && b != this) continue;
    Collider2D* o = a == this ? b : a;
    if (!other || o == other) return true;
  }
  return false;
}

int Collider2D::OverlapCollider(const ContactFilter2D& filter, std::span<Collider2D*> results) const {
  return Physics2D::OverlapCollider(this, filter, results);
}

}  // namespace engine
