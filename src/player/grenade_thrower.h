#pragma once
// The grenade thrower: while the player drags it shows the arc the grenade will fly, and on
// release it throws one with the impulse that arc was drawn for. Between throws it idles and
// now and then gets bored.
#include <string>

#include "engine/assets/template_ref.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "player/i_aim_listener.h"

namespace engine {
class Animator;
class AudioSource;
class Transform;
}  // namespace engine
class CharacterSkin;
class IThrowIndicator;

class GrenadeThrower : public engine::Component, public IAimListener {
 public:
  static constexpr float kAnimatorOffDelay = 0.035f;

  engine::Ref<CharacterSkin> skin;
  engine::TemplateRef bulletPrefab;  // a grenade
  engine::Ref<engine::Transform> throwPoint;
  float throwForce = 1.0f;
  engine::Ref<engine::Animator> animator;
  std::string borringTrigger = "IsBorred";
  std::string idleState = "anim_main_standingIdle";
  float borringDelay = 5.0f;
  engine::Ref<engine::AudioSource> throwAudio;

  // Found and read at creation.
  IThrowIndicator* throwIndicator = nullptr;
  float grenadeMass = 1.0f;
  float grenadeGravityScale = 1.0f;

  void Awake() override;
  void Start() override;

  void OnAimBegin(engine::Vec2 aim) override;
  void OnAimUpdate(engine::Vec2 aim) override;
  void OnAimEnd(engine::Vec2 aim) override;

 private:
  void ReadGrenadeBody();
  void StartBoredom();
  void ShowArc(engine::Vec2 aim);
  engine::Vec2 ThrowOrigin() const;
};
