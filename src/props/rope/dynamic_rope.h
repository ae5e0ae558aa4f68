#pragma once
// DynamicRope: the soft rope, simulated by the game rather than by the physics engine: point
// masses joined by damped springs, pulled by gravity and slowed by air, stepped in sub-steps of
// each physics step. Its ends may be tied to level bodies, which it then moves. The points are
// laid out once with CreateRope and kept with the level; at run time the chain is rebuilt from
// them. A step allocates nothing.
#include <memory>
#include <vector>

#include "engine/object/component.h"
#include "engine/object/object.h"
#include "props/rope/i_constrain.h"
#include "props/rope/particle.h"

namespace engine {
class Rigidbody2D;
}

namespace QuorvexRope {

class DynamicRope : public engine::Component {
 public:
  float particleSize = 0.2f;  // half the spacing of the masses
  float particleMass = 0.1f;
  float ropeLength = 0.0f;  // length of a rope tied at its upper end only
  float springConstant = 10000.0f;
  float frictionConstant = 0.02f;
  float airFriction = 0.05f;
  int iterations = 1;  // the physics step is divided by this into sub-steps
  std::vector<engine::Ref<engine::GameObject>> spawnedObjects;
  engine::Ref<engine::Rigidbody2D> upperConnect;
  engine::Ref<engine::Rigidbody2D> lowerConnect;
  std::vector<std::unique_ptr<IConstrain>> constrains;

  const std::vector<Particle>& Particles() const { return particles_; }

  // Lays the rope out between two bodies (`to` may be null: the rope then hangs ropeLength
  // straight down). The points it makes are children of the rope, listed in spawnedObjects.
  void CreateRope(engine::Rigidbody2D* from, engine::Rigidbody2D* to);
  void CreateTestRope() { CreateRope(upperConnect.get(), lowerConnect.get()); }
  void ClearRope();

  void Awake() override;
  void FixedUpdate() override;
  // One physics step of dt, in sub-steps; returns how many ran.
  int Step(float dt);

 private:
  void SubStep(float t);
  void AddParticle(engine::GameObject* point, IBody* body, engine::Component* owner, float restLength);
  engine::GameObject* SpawnPoint(const std::string& name);

  std::vector<Particle> particles_;
  engine::Vec2 gravity_;  // read once per physics step
};

}  // namespace QuorvexRope
