#pragma once
// The four settings of a body that force tools change and later put back.
namespace engine {
class Rigidbody2D;
}

struct RigidBody2DData {
  float mass = 1.0f;
  float gravityScale = 1.0f;
  float linearDrag = 0.0f;
  float angularDrag = 0.05f;

  RigidBody2DData() = default;
  RigidBody2DData(float mass_, float gravityScale_, float linearDrag_, float angularDrag_)
      : mass(mass_), gravityScale(gravityScale_), linearDrag(linearDrag_), angularDrag(angularDrag_) {}
  explicit RigidBody2DData(const engine::Rigidbody2D& body);

  void ApplyData(engine::Rigidbody2D& body) const;
};
