#include "player/character_bullet_shoot.h"

#include "core/game_actions.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/object/engine.h"
#include "engine/object/game_object.h"
#include "engine/render/animator.h"
#include "player/i_aim_input.h"
#include "player/i_bullet.h"
#include "player/player_controller.h"
#include "player/refused_release.h"
#include "skins/character_skin.h"

void CharacterBulletShoot::Awake() {
  bulletsContainer = engine::GameObject::Create(CONTAINER_NAME);
  if (CharacterSkin* s = skin.get()) s->EquipCurrentSkinSet();
}

void CharacterBulletShoot::Start() {
  TakeAimFromDash();
  StartBoredom();
}

// The character carries a PlayerController only to die; the aim input found every aim listener
// on the object, so the dash is taken off it here.
void CharacterBulletShoot::TakeAimFromDash() {
  auto* dash = gameObject()->GetComponent<PlayerController>();
  if (!dash) return;
  for (const auto& c : gameObject()->components())
    if (auto* input = dynamic_cast<IAimInput*>(c.get())) input->Unregister(dash);
}

engine::Coroutine CharacterBulletShoot::BoredomLoop() {
  for (;;) {
    co_await engine::WaitForSeconds{borringDelay};
    if (engine::Animator* a = animator.get()) a->SetTrigger(borringTrigger);
  }
}

void CharacterBulletShoot::StartBoredom() {
  StopBoredom();
  boredom_ = StartCoroutine(BoredomLoop());
  boredomRunning_ = true;
}

void CharacterBulletShoot::StopBoredom() {
  if (boredomRunning_) StopCoroutine(boredom_);
  boredomRunning_ = false;
}

void CharacterBulletShoot::OnAimBegin(engine::Vec2 /*direction*/) {
  if (engine::Animator* a = animator.get()) {
    a->ResetTrigger(borringTrigger);
    a->Play(idleState, 0.0f);
    Invoke("FreezePose", FREEZE_DELAY, [this] {
      if (engine::Animator* frozen = animator.get()) frozen->SetEnabled(false);
    });
  }
  StopBoredom();
}

void CharacterBulletShoot::OnAimEnd(engine::Vec2 direction) {
  engine::Transform* from = shootPoint ? shootPoint.get() : transform();
  if (direction.SqrLength() < 1e-10f) {
    // A release right on the shoulder aims nowhere: a kunai thrown then would hang in the air,
    // counted as flying, and the level could never end.
    RefusedRelease::RefuseOn(gameObject(), RefusedRelease::NO_DIRECTION);
    Resume();
    return;
  }
  if (engine::AudioSource* audio = ThrowAudio.get()) audio->Play();
  engine::Transform* parent = bulletsContainer ? bulletsContainer->transform() : nullptr;
  if (engine::GameObject* made = bulletPrefab.Instantiate(parent, from->position(), 0.0f)) {
    if (IBullet* bullet = made->GetComponent<IBullet>())
      bullet->Shoot(direction);
    else
      engine::Log::Error("CharacterBulletShoot on '{}': the thrown template has no bullet", gameObject()->name());
  }
  GameActions::OnPlayerShoot.Raise(gameObject());
  Resume();
}

// Back to idle: the pose moves again (even when the aim was shorter than the freeze delay) and
// the fidgeting resumes.
void CharacterBulletShoot::Resume() {
  CancelInvoke("FreezePose");
  if (engine::Animator* a = animator.get()) a->SetEnabled(true);
  StartBoredom();
}
