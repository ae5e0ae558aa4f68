/*
 * Copies the four settings out of a body by value, so ApplyData can write them back later, or onto
 * another body.
 */
#include "props/rigid_body_2d_data.h"

#include "engine/physics/rigidbody2d.h"

RigidBody2DData::RigidBody2DData(const engine::Rigidbody2D& body)
    : mass(body.mass()), gravityScale(body.gravityScale()), linearDrag(body.drag()), angularDrag(body.angularDrag()) {}

void RigidBody2DData::ApplyData(engine::Rigidbody2D& body) const {
  body.SetMass(mass);
  body.SetGravityScale(gravityScale);
  body.SetDrag(linearDrag);
  body.SetAngularDrag(angularDrag);
}
