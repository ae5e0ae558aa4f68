#include "props/rope/body_rigid.h"

#include "engine/physics/rigidbody2d.h"

namespace QuorvexRope {

bool BodyRigid::IsStatic() const { return body && body->bodyType() == engine::RigidbodyType2D::Static; }

engine::Vec2 BodyRigid::Position() const { return body ? body->position() : engine::Vec2{}; }

// A static body is part of the level's frame: the rope may pull on it but never shifts it.
void BodyRigid::SetPosition(engine::Vec2 p) {
  if (body && !IsStatic()) body->SetPosition(p);
}

engine::Vec2 BodyRigid::Velocity() const { return body && !IsStatic() ? body->velocity() : engine::Vec2{}; }

void BodyRigid::SetVelocity(engine::Vec2 v) {
  if (body && !IsStatic()) body->SetVelocity(v);
}

float BodyRigid::Mass() const { return body ? body->mass() : 0.0f; }

void BodyRigid::SetMass(float m) {
  if (body) body->SetMass(m);
}

}  // namespace QuorvexRope
