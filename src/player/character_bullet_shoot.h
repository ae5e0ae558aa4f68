#pragma once
// The kunai thrower: on each release it throws a kunai from its hand along the aim. While no aim
// is in progress it fidgets now and then; an aim freezes its pose so the rig can turn to it.
// It owns the aim: the PlayerController it carries for its death never hears it, so it never
// dashes.
#include <string>

#include "engine/assets/template_ref.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/time/coroutine.h"
#include "player/i_aim_listener.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine
class CharacterSkin;

class CharacterBulletShoot : public engine::Component, public IAimListener {
 public:
  // After an aim begins, the pose is frozen this much later.
  static constexpr float FREEZE_DELAY = 0.035f;
  static constexpr const char* CONTAINER_NAME = "Bullets_Container";

  // Authored.
  engine::Ref<CharacterSkin> skin;
  engine::TemplateRef bulletPrefab;  // an object with an IBullet
  engine::Ref<engine::Transform> shootPoint;
  engine::Ref<engine::Animator> animator;
  std::string borringTrigger = "IsBorred";
  std::string idleState = "anim_main_standingIdle";
  float borringDelay = 5.0f;
  engine::Ref<engine::AudioSource> ThrowAudio;

  // Made at creation: the parent of every kunai thrown.
  engine::Ref<engine::GameObject> bulletsContainer;

  void Awake() override;
  void Start() override;

  void OnAimBegin(engine::Vec2 direction) override;
  void OnAimUpdate(engine::Vec2 /*direction*/) override {}
  void OnAimEnd(engine::Vec2 direction) override;

 private:
  engine::Coroutine BoredomLoop();
  void StartBoredom();
  void StopBoredom();
  void TakeAimFromDash();
  void Resume();

  engine::CoroutineId boredom_{};
  bool boredomRunning_ = false;
};
