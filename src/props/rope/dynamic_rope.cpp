/*
 * Builds a chain of linked particles over point objects and moves it with spring, friction,
 * gravity and air forces. CreateRope makes the objects and Awake rebuilds the particles from
 * spawnedObjects, whose order is the order of the chain. FixedUpdate then drives Step, which
 * checks the points and runs SubStep; the constraints have the last word in each sub-step.
 * Particles point at each other inside particles_, so that vector must not grow or be reordered
 * once linked.
 */
#include "props/rope/dynamic_rope.h"

#include <cmath>
#include <string>

#include "engine/object/engine.h"
#include "engine/object/game_object.h"
#include "engine/object/scene.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/time/time.h"
#include "props/rope/body.h"
#include "props/rope/body_rigid.h"

namespace QuorvexRope {

namespace {

// The point component on a saved point object: a free Body or a tied BodyRigid.
engine::Component* PointOf(engine::GameObject* o, IBody*& body) {
  if (auto* b = o->GetComponent<Body>()) return body = b, b;
  if (auto* r = o->GetComponent<BodyRigid>()) return body = r, r;
  body = nullptr;
  return nullptr;
}

}  // namespace

engine::GameObject* DynamicRope::SpawnPoint(const std::string& name) {
  engine::GameObject* o = gameObject()->scene()->CreateObject(name, transform());
  // Listing the object here is what lets ClearRope destroy it and Awake find it again.
  spawnedObjects.emplace_back(o);
  return o;
}

void DynamicRope::AddParticle(engine::GameObject* /*point*/, IBody* body, engine::Component* owner, float rest) {
  // The list is filled before it is linked: links point into the finished list.
  particles_.emplace_back(body, owner, rest, springConstant, frictionConstant);
}

void DynamicRope::CreateRope(engine::Rigidbody2D* from, engine::Rigidbody2D* to) {
  ClearRope();
  if (!from) return;
  const engine::Vec2 start = from->position();
  const engine::Vec2 end = to ? to->position() : start + engine::Vec2::Down() * ropeLength;
  const float length = to ? (end - start).Length() : ropeLength;
  const float spacing = 2.0f * particleSize;
  // A length of 1.9 with particleSize 0.2 gives a spacing of 0.4, so 1.9 / 0.4 - 1 = 3.75 rounds
  // up to 4 free masses, and segment becomes 0.475. A zero or negative spacing gives none.
  const int count = spacing > 0.0f ? std::max(0, static_cast<int>(std::ceil(length / spacing - 1.0f))) : 0;
  const float segment = count > 0 ? length / static_cast<float>(count) : 0.0f;
  const engine::Vec2 direction = length > 0.0f ? (end - start) / length : engine::Vec2::Down();

  // Room for the free masses and the two possible ties.
  particles_.reserve(static_cast<size_t>(count) + 2);
  auto tie = [&](engine::Rigidbody2D* body) {
    engine::GameObject* o = SpawnPoint("Body_" + body->gameObject()->name());
    auto* rigid = o->AddComponent<BodyRigid>();
    rigid->body = body;
    AddParticle(o, rigid, rigid, segment);
  };
  // Upper tie, free masses, lower tie: this order becomes the chain, both here and when Awake
  // reads the saved list.
  if (upperConnect) tie(upperConnect.get());
  for (int i = 0; i < count; ++i) {
    engine::GameObject* o = SpawnPoint("Body_" + std::to_string(i));
    o->transform()->SetPosition(start + direction * (segment * static_cast<float>(i)));
    auto* b = o->AddComponent<Body>();
    b->mass = particleMass;
    AddParticle(o, b, b, segment);
  }
  if (lowerConnect) tie(lowerConnect.get());
  for (size_t i = 1; i < particles_.size(); ++i) {
    particles_[i].previous = &particles_[i - 1];
    particles_[i - 1].next = &particles_[i];
  }
}

void DynamicRope::ClearRope() {
  // The particles go first because they refer to components on the objects destroyed next.
  particles_.clear();
  for (auto& o : spawnedObjects)
    if (o) engine::Engine::Current().DestroyImmediate(o.get());
  spawnedObjects.clear();
}

void DynamicRope::Awake() {
  particles_.clear();
  particles_.reserve(spawnedObjects.size());
  for (auto& o : spawnedObjects) {
    IBody* body = nullptr;
    engine::Component* owner = o ? PointOf(o.get(), body) : nullptr;
    if (!owner) continue;  // a point lost from the saved level: the rope closes over it
    AddParticle(o.get(), body, owner, 2.0f * particleSize);
  }
  // Neighbours are linked by position in the finished list, so the masses on either side of a
  // skipped point become direct neighbours.
  for (size_t i = 1; i < particles_.size(); ++i) {
    particles_[i].previous = &particles_[i - 1];
    particles_[i - 1].next = &particles_[i];
  }
}

void DynamicRope::FixedUpdate() { Step(engine::Time::fixedDeltaTime()); }

int DynamicRope::Step(float dt) {
  if (particles_.empty()) return 0;
  // A point removed under the rope would leave it pulling on nothing: the rope is given up.
  for (const Particle& p : particles_) {
    // This runs before any force is computed, since the sub-steps read every body without checking
    // it.
    if (!p.alive()) {
      particles_.clear();
      return 0;
    }
  }
  // Written as a negation so that a NaN step is refused along with zero and negative ones.
  if (!(dt > 0.0f)) return 0;
  // An iterations value of zero or less counts as 1, which avoids a division by zero.
  const float h = dt / static_cast<float>(std::max(1, iterations));
  gravity_ = engine::PhysicsWorld::Get().gravity();
  int steps = 0;
  for (float accumulated = 0.0f; accumulated <= dt; accumulated += h) {
    SubStep(h);
    ++steps;
  }
  return steps;
}

void DynamicRope::SubStep(float t) {
  const engine::Vec2 gravity = gravity_;
  for (Particle& p : particles_) {
    // Both neighbours are visited from each mass, so a link between two masses is applied twice
    // per sub-step, once from either end.
    for (Particle* other : {p.next, p.previous}) {
      if (!other) continue;
      const engine::Vec2 d = p.Position() - other->Position();
      const float length = d.Length();
      // Coinciding points have no direction to push along, and dividing by the length would give
      // NaN.
      if (length == 0.0f) continue;
      // Friction opposes the relative velocity and the spring opposes the stretch: at length 0.5,
      // rest length 0.4 and constant 10000, the pull towards the neighbour is about 1000. A link
      // shorter than its rest length pushes apart instead.
      const engine::Vec2 force = -(p.Velocity() - other->Velocity()) * p.frictionContant -
                                 (d / length) * ((length - p.springLenght) * p.springConstant);
      p.ApplyForce(force, t);
      // The neighbour gets the opposite force, so a link adds no net push to the rope.
      other->ApplyForce(-force, t);
    }
    p.ApplyForce(gravity * p.Mass(), t);
    p.ApplyForce(-p.Velocity() * airFriction, t);
    // The mass moves inside the loop, so masses later in the list see its new position.
    p.SetPosition(p.Position() + p.Velocity() * t);
  }
  // Constraints run after every mass has moved, so they correct the final positions of this
  // sub-step.
  for (auto& c : constrains) c->Apply(particles_, t);
}

}  // namespace QuorvexRope
