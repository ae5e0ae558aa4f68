#pragma once
// The default enemy: idles and fidgets, looks scared while the player aims at its head, cheers
// when the player or a hostage dies, and dies by every cause with its own look and sound.
#include <string>

#include "enemies/fighting_enemy.h"
#include "player/i_aim_listener.h"

class MainCharacter;

class DefaultEnemy : public FightingEnemy, public IAimListener {
 public:
  static constexpr const char* AIMING_BOOL = "Aiming";
  float scareOffset = 0.05f;  // |1 - cos| of the angle between the aim and the head
  engine::Ref<MainCharacter> mainCharacter;

  bool IsScared() const;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnAimBegin(engine::Vec2 point) override;
  void OnAimUpdate(engine::Vec2 point) override;
  void OnAimEnd(engine::Vec2 point) override;

  void HappyReaction() override;

 protected:
  bool CanFidget() const override { return !IsScared(); }
  const char* ElectrocutedState() const override { return "anim_enemy_electrocuted"; }

 private:
  void RegisterWithInput();
  void SetScared(bool scared);
  bool started_ = false;
  bool registered_ = false;
};
