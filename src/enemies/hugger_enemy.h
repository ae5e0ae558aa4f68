#pragma once
// The hugger: an enemy a katana cannot cut. A dash into it makes it seize the player in its hand
// and crush them; it dies only by the other causes.
#include "enemies/fighting_enemy.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

class HuggerEnemy : public FightingEnemy {
 public:
  engine::Ref<engine::Transform> HandTransform;  // where the player is crushed
  engine::Ref<engine::ParticleSystem> BloodParts;

  void OnKatanaDeath() override;
  void HappyReaction() override;

 protected:
  const char* ElectrocutedState() const override { return "anim_hugger_electrocuted"; }
};
