/*
 * Carries an NPC from its announcement to its death. KillEntity is the full kill: it calls Kill,
 * which calls CreateRagdoll for the fall, the effects and the report, and then sets the death look
 * and isDead. BurnEntity adds smoke and ends in KillEntity, and a shock ends in BurnEntity after a
 * second of flicker. Leaving the play area skips all this: the NPC is reported and destroyed. The
 * flags started_, shocked_ and deathReported_ keep these paths from running too early or twice.
 */
#include "enemies/npc_entity.h"

#include <cmath>

#include "audio/audio_library.h"
#include "core/game_actions.h"
#include "core/globals.h"
#include "enemies/enemy_skin.h"
#include "enemies/ragdoll_2d.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/object/engine.h"
#include "engine/object/game_object.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/time/time.h"
#include "levels/level_data.h"
#include "save/user_preferences.h"

using engine::Vec2;

engine::TraceValue ToTraceValue(NPCEntity* npc) {
  return npc ? engine::TraceValue(engine::TraceNameOf(npc)) : engine::TraceValue(nullptr);
}

namespace {

// Five periods of 0.2 seconds make the one-second shock; each period is half normal look, half
// electrocuted.
constexpr float kShockPeriod = 0.2f;
constexpr int kShockPeriods = 5;
const Vec2 kChest{0.0f, 1.0f};  // where effects sit on the body, in its own frame

// How long an effect plays before it can go: its duration plus the longest particle life.
float EffectLifetime(engine::GameObject* effect) {
  float longest = 0.0f;
  std::vector<engine::ParticleSystem*> systems;
  effect->GetComponentsInChildren(systems, true);
  // A system lasting 1.5 seconds whose particles live up to 2 needs 3.5. If nothing gives a
  // length, 2 seconds is used so the effect is not destroyed at once.
  for (engine::ParticleSystem* p : systems) longest = std::max(longest, p->duration + p->startLifetime.max);
  return longest > 0.0f ? longest : 2.0f;
}

bool BloodAllowed() {
  UserPreferences* prefs = UserPreferences::instance();
  return !prefs || prefs->playerData.blood;
}

}  // namespace

void NPCEntity::Awake() {
  if (!enemySkin) enemySkin = gameObject()->GetComponent<EnemySkin>();
  if (!camera) camera = engine::Camera::main();
}

void NPCEntity::Start() {
  createTime = engine::Time::unscaledTime();
  started_ = true;
  if (!isNeutral) GameActions::OnEnemySpawned.Raise(this);
  if (Globals* globals = Globals::instance())
    if (const LevelData* level = globals->gameData.LevelData()) WORLD_ID = level->WorldId();
  if (enemySkin) enemySkin->SetSkin(EnemyAtlasType::Default, WORLD_ID);
}

void NPCEntity::Update() {
  if (!OutsidePlayArea()) return;
  // Reported while the object still exists, since listeners receive this NPC. A body that was
  // already reported is just removed.
  ReportDeath();
  engine::Destroy(gameObject());
}

bool NPCEntity::OutsidePlayArea() const {
  engine::Camera* view = camera ? camera.get() : engine::Camera::main();
  if (!view) return false;
  // Measured from the world's origin, not from the camera: an orthographic size of 10 with aspect
  // 0.5 allows 15 units up or down and 7.5 to either side.
  float h = 1.5f * view->orthographicSize;
  float w = h * view->aspect();
  Vec2 p = transform()->position();
  // A position that is not a number has left every area there is.
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) return true;
  return std::fabs(p.x) > w || std::fabs(p.y) > h;
}

bool NPCEntity::CanBeKilled() const {
  if (!started_) return false;  // nothing is announced yet: a death now would count before the birth
  // Unscaled time keeps slow motion or a pause from stretching the grace period.
  return std::fabs(engine::Time::unscaledTime() - createTime) > killDelay;
}

void NPCEntity::KillEntity(Vec2 hitForce, Vec2 hitPoint, EnemyAtlasType atlasType) {
  if (!CanBeKilled() || isDead) return;
  Kill(hitForce, hitPoint);
  if (enemySkin) enemySkin->SetSkin(atlasType, WORLD_ID);
  // Set last, so listeners to the events raised inside Kill still read isDead as false.
  isDead = true;
}

void NPCEntity::Kill(Vec2 hitForce, Vec2 hitPoint) {
  if (!CanBeKilled()) return;
  CreateRagdoll(hitForce, hitPoint);
  if (deadsAudioClips && enemyAudioSource)
    if (engine::ClipRef cry = deadsAudioClips->GetRandomClip()) enemyAudioSource->PlayOneShot(cry);
}

Ragdoll2D* NPCEntity::CreateRagdoll(Vec2 hitForce, Vec2 hitPoint) {
  Ragdoll2D* ragdoll = gameObject()->GetComponent<Ragdoll2D>();
  // A kinematic body ignores forces and gravity, so it is made dynamic before the fall.
  if (auto* body = gameObject()->GetComponent<engine::Rigidbody2D>()) body->SetIsKinematic(false);
  // Deaths without a hit point pass (0, 0): the hit then shows at the chest, not at the world's origin.
  SpawnHitAnimation(hitPoint == Vec2{0, 0} ? transform()->TransformPoint(kChest) : hitPoint);
  SpawnBlood(hitForce, hitPoint, gameObject());
  if (ragdoll) {
    ragdoll->EnableRagdoll();
    // A product, not a quotient: callers pass force-like values sized for this rule.
    ragdoll->ApplyRootVelocity(hitForce * engine::Time::fixedDeltaTime() * ragdoll->TotalMass());
  } else {
    engine::Log::Warning("NPCEntity on '{}' has no Ragdoll2D to fall with", gameObject()->name());
  }
  // Must follow EnableRagdoll: EnemyForceInteractor answers this event by checking
  // RagdollEnabled(), and would call Kill again if the ragdoll were not yet on.
  onRagdollEnabled.Raise();
  ReportDeath();
  return ragdoll;
}

void NPCEntity::SpawnHitAnimation(Vec2 position) {
  if (hitParticles) hitParticles.Instantiate(nullptr, position, 0.0f);
}

void NPCEntity::SpawnBlood(Vec2 hitForce, Vec2 hitPoint, engine::GameObject* parent) {
  if (!BloodAllowed()) return;
  // The spray follows the force: (0, 5) gives 90 degrees, and no force gives 0.
  float angle =
      (hitForce.x == 0.0f && hitForce.y == 0.0f) ? 0.0f : std::atan2(hitForce.y, hitForce.x) * engine::kRad2Deg;
  if (bloodParticles) {
    // Created under the body so that the chest offset and the angle are taken in its frame, then
    // detached.
    if (engine::GameObject* blood = bloodParticles.Instantiate(transform())) {
      blood->transform()->SetLocalPosition(kChest);
      blood->transform()->SetLocalRotation(angle);
      blood->transform()->SetParent(nullptr, true);  // the burst stays where it sprayed
      engine::Destroy(blood, EffectLifetime(blood));
    }
  }
  if (bloodFountainParticles) {
    if (engine::GameObject* fountain = bloodFountainParticles.Instantiate(nullptr, hitPoint, angle))
      if (parent) fountain->transform()->SetParent(parent->transform(), true);
  }
}

engine::GameObject* NPCEntity::SpawnChildEffect(const engine::TemplateRef& effect) {
  if (!effect) return nullptr;
  engine::GameObject* spawned = effect.Instantiate(transform());
  if (spawned) spawned->transform()->SetLocalPosition(kChest);
  return spawned;
}

void NPCEntity::TazeEntity() {
  if (shocked_ || isDead) return;
  shocked_ = true;
  StartCoroutine(TazeRoutine());
}

engine::Coroutine NPCEntity::TazeRoutine() {
  engine::Ref<engine::GameObject> sparks = SpawnChildEffect(tazerHitParticles);
  for (int periods = kShockPeriods; periods > 0; --periods) {
    // Killed some other way meanwhile: the death look stays.
    if (isDead) break;
    if (enemySkin) enemySkin->SetSkin(EnemyAtlasType::Default, WORLD_ID);
    co_await engine::WaitForSeconds{kShockPeriod / 2.0f};
    // Tested again because the NPC may have been killed during the wait just finished.
    if (isDead) break;
    if (enemySkin) enemySkin->SetSkin(EnemyAtlasType::Electrocuted, WORLD_ID);
    co_await engine::WaitForSeconds{kShockPeriod / 2.0f};
  }
  if (sparks) engine::Destroy(sparks.get());
  // Also reached after a break, where BurnEntity returns at once because isDead is set.
  BurnEntity();
  co_await engine::NextFrame{};
}

void NPCEntity::BurnEntity() {
  // KillEntity tests this too, but only after the smoke and burn effects would have been spawned
  // on a dead body.
  if (isDead) return;
  SpawnChildEffect(laserHitParticles);
  SpawnChildEffect(smokeParticles);
  KillEntity({0, 0}, {0, 0}, EnemyAtlasType::Burned);
}

void NPCEntity::ToggleMovement(bool enabled) {
  if (auto* body = gameObject()->GetComponent<engine::Rigidbody2D>()) body->SetSimulated(enabled);
}

void NPCEntity::ReportDeath() {
  if (isNeutral || deathReported_) return;
  // Set before raising, so a listener that causes another report cannot make the level count this
  // enemy twice.
  deathReported_ = true;
  GameActions::OnEnemyDie.Raise(this);
}
