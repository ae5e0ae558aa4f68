/*
 * Publishes the NPC classes to the template system: the names under which their fields, events and
 * operations can be reached, and the argument defaults that apply. RegisterEnemyComponents is the
 * entry point and runs the group functions in order, once per process. Each group chains calls on
 * the builder that a Register call returns, passing member pointers, so no NPC is created here.
 * The strings are separate from the C++ names: a member can be renamed freely, while a changed
 * string no longer matches data written with the old one.
 */
#include "enemies/enemies_registry.h"

#include <nlohmann/json.hpp>

#include "audio/audio_library.h"
#include "enemies/default_enemy.h"
#include "enemies/enemies_list.h"
#include "enemies/enemy_controller.h"
#include "enemies/enemy_force_interactor.h"
#include "enemies/enemy_skin.h"
#include "enemies/hostage_bubble.h"
#include "enemies/hostage_enemy.h"
#include "enemies/hugger_enemy.h"
#include "enemies/npc_death_audio.h"
#include "enemies/npc_entity.h"
#include "enemies/ragdoll_2d.h"
#include "enemies/skull_sprites.h"
#include "enemies/tags_list.h"
#include "engine/assets/component_registration.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider2d.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/image.h"
#include "props/destructible.h"
#include "skins/skin_element.h"

namespace {

// The settings record and the bone component spell similar properties differently, mass against
// boneMass and angleMin against boneAngleLimitMin, so a key from one does not fit the other.
void RegisterRagdoll() {
  using namespace engine;
  RegisterRecord<RagdollBoneSettings>("RagdollBoneSettings")
      .Field("bone", &RagdollBoneSettings::bone)
      .Field("mass", &RagdollBoneSettings::mass)
      .Field("angleMin", &RagdollBoneSettings::angleMin)
      .Field("angleMax", &RagdollBoneSettings::angleMax)
      .Field("hasNoJoint", &RagdollBoneSettings::hasNoJoint)
      .Field("parent", &RagdollBoneSettings::parent)
      .Field("size", &RagdollBoneSettings::size)
      .Field("offset", &RagdollBoneSettings::offset);
  // EnableBone may be called without an argument and then gets a gravityScale of 1.
  RegisterComponent<RagdollBone>("RagdollBone")
      .Field("boneMass", &RagdollBone::boneMass)
      .Field("boneAngleLimitMin", &RagdollBone::boneAngleLimitMin)
      .Field("boneAngleLimitMax", &RagdollBone::boneAngleLimitMax)
      .Field("ParentRig", &RagdollBone::ParentRig)
      .Field("hasNoJoint", &RagdollBone::hasNoJoint)
      .Field("boneCollider", &RagdollBone::boneCollider)
      .Field("boneSize", &RagdollBone::boneSize)
      .Field("boneOffset", &RagdollBone::boneOffset)
      .Operation("EnableBone", &RagdollBone::EnableBone, {Param("gravityScale", 1.0f)})
      .Operation("DisableBone", &RagdollBone::DisableBone)
      .Operation("ResetVelocity", &RagdollBone::ResetVelocity);
  // The defaults make a bare SetSimulationActive switch the simulation on and a bare ExpandMass
  // multiply by 1. ApplyRootVelocity lists its velocity by name alone, with no default.
  RegisterComponent<Ragdoll2D>("Ragdoll2D")
      .Field("IKTransform", &Ragdoll2D::IKTransform)
      .Field("MainCollider", &Ragdoll2D::MainCollider)
      .Field("Animator", &Ragdoll2D::Animator)
      .Field("enableOnStart", &Ragdoll2D::enableOnStart)
      .Field("boneSettings", &Ragdoll2D::boneSettings)
      .Field("boneLayer", &Ragdoll2D::boneLayer)
      .Operation("EnableRagdoll", &Ragdoll2D::EnableRagdoll)
      .Operation("DisableRagdoll", &Ragdoll2D::DisableRagdoll)
      .Operation("SetSimulationActive", &Ragdoll2D::SetSimulationActive, {Param("active", true)})
      .Operation("ExpandMass", &Ragdoll2D::ExpandMass, {Param("multiply", 1.0f)})
      .Operation("DisconnectBody", &Ragdoll2D::DisconnectBody)
      .Operation("ApplyRootVelocity", &Ragdoll2D::ApplyRootVelocity, {"velocity"})
      .Operation("ResetVelocity", &Ragdoll2D::ResetVelocity);
}

// A tag list is authored as the tag names: ["Player", "Rope"].
void RegisterTags() {
  using namespace engine;
  // Needs its own parser because the authored form is a bare list of strings, while TagsList holds
  // a vector of tag entries.
  RegisterValueType<TagsList>("TagsList", [](const nlohmann::json& v, TagsList& out, FieldReader& r) {
    if (!v.is_array()) {
      r.Error("expected a list of tag names");
      return false;
    }
    // Collected aside so that a bad entry leaves out untouched: ["Player", 3] fails at the 3, and
    // the Player already parsed is dropped with it. An empty list is accepted and gives no tags.
    TagsList parsed;
    for (const auto& tag : v) {
      if (!tag.is_string()) {
        r.Error("expected a list of tag names");
        return false;
      }
      parsed.tags.push_back({tag.get<std::string>()});
    }
    out = std::move(parsed);
    return true;
  });
}

void RegisterEntity() {
  using namespace engine;
  // No values accompany the names, so position in the list is what ties a name to an enumerator,
  // and reordering the enum means reordering this list. EnemyAtlasesList::Load keeps its own table
  // of the same three names; a new kind has to be added in both places.
  RegisterEnum<EnemyType>("EnemyType", {"Default", "Hugger", "Hostage"});
  RegisterEnum<EnemyAtlasType>("EnemyAtlasType", {"Default", "Beaten", "Electrocuted", "Burned"});
  // SetSkin takes world 1 when no worldId is given, which the atlas lookup maps to the first atlas
  // of a list. skinType has no default.
  RegisterComponent<EnemySkin>("EnemySkin")
      .Field("atlasesList", &EnemySkin::atlasesList)
      .Field("enemyType", &EnemySkin::enemyType)
      .Field("skinElements", &EnemySkin::skinElements)
      .Operation("SetSkin", &EnemySkin::SetSkin, {"skinType", Param("worldId", 1)});
  // KillEntity and Kill both fall back to zero vectors for the force and the point of the hit.
  // Only KillEntity lets the caller choose the look, Beaten when left out.
  RegisterComponent<NPCEntity>("NPCEntity")
      .Field("enemySkin", &NPCEntity::enemySkin)
      .Field("killDelay", &NPCEntity::killDelay)
      .Field("hitParticles", &NPCEntity::hitParticles)
      .Field("bloodParticles", &NPCEntity::bloodParticles)
      .Field("bloodFountainParticles", &NPCEntity::bloodFountainParticles)
      .Field("tazerHitParticles", &NPCEntity::tazerHitParticles)
      .Field("laserHitParticles", &NPCEntity::laserHitParticles)
      .Field("smokeParticles", &NPCEntity::smokeParticles)
      .Field("camera", &NPCEntity::camera)
      .Field("isNeutral", &NPCEntity::isNeutral)
      .Field("deadsAudioClips", &NPCEntity::deadsAudioClips)
      .Field("enemyAudioSource", &NPCEntity::enemyAudioSource)
      .Event("onRagdollEnabled", &NPCEntity::onRagdollEnabled)
      .Operation("KillEntity", &NPCEntity::KillEntity,
                 {Param("hitForce", Vec2{}), Param("hitPoint", Vec2{}), Param("atlasType", EnemyAtlasType::Beaten)})
      .Operation("Kill", &NPCEntity::Kill, {Param("hitForce", Vec2{}), Param("hitPoint", Vec2{})})
      .Operation("TazeEntity", &NPCEntity::TazeEntity)
      .Operation("BurnEntity", &NPCEntity::BurnEntity)
      .Operation("ToggleMovement", &NPCEntity::ToggleMovement, {Param("enabled", true)});
  // OnDeath without an argument passes DeathCause::DEFAULT.
  RegisterComponent<NPCDeathAudio>("NPCDeathAudio")
      .Field("bloodAudio", &NPCDeathAudio::bloodAudio)
      .Field("bonesAudio", &NPCDeathAudio::bonesAudio)
      .Field("katanaAudio", &NPCDeathAudio::katanaAudio)
      .Field("tntAudio", &NPCDeathAudio::tntAudio)
      .Field("laserAudio", &NPCDeathAudio::laserAudio)
      .Field("spikesAudio", &NPCDeathAudio::spikesAudio)
      .Field("grinderAudio", &NPCDeathAudio::grinderAudio)
      .Field("kunaiAudio", &NPCDeathAudio::kunaiAudio)
      .Field("crushAudio", &NPCDeathAudio::crushAudio)
      .Field("audioSource", &NPCDeathAudio::audioSource)
      .Operation("OnDeath", &NPCDeathAudio::OnDeath, {Param("cause", DeathCause::DEFAULT)});
  // OnRagdollEnabled is published here as an operation and NPCEntity publishes an event of nearly
  // the same name, but nothing in these registrations connects the two.
  RegisterComponent<EnemyForceInteractor>("EnemyForceInteractor")
      .Field("mainRagdollBone", &EnemyForceInteractor::mainRagdollBone)
      .Field("mainBoneName", &EnemyForceInteractor::mainBoneName)
      .Operation("OnForceInfluenced", &EnemyForceInteractor::OnForceInfluenced)
      .Operation("OnForceReleased", &EnemyForceInteractor::OnForceReleased)
      .Operation("OnRagdollEnabled", &EnemyForceInteractor::OnRagdollEnabled);
  // entity may stay unset in a template, because EnemyController::Awake then looks for an
  // NPCEntity on its own object.
  RegisterComponent<EnemyController>("EnemyController").Field("entity", &EnemyController::entity);
}

// Adds the members of FightingEnemy to the builder of a derived kind, so a line added here reaches
// both kinds that RegisterKinds passes in. The animator's key is a parameter because each kind
// publishes that one base member under a different name.
template <class T>
void FightingEnemyFields(engine::ComponentBuilder<T>& b, const char* animatorField) {
  using namespace engine;
  // The pointers name the base class, yet HappyReaction called on a DefaultEnemy still lands in
  // its override, since a pointer to a virtual method dispatches on the object's real type.
  // OnExplosionDeath without a force uses a zero vector.
  b.Field("deathAudio", &FightingEnemy::deathAudio)
      .Field("DestructibleScript", &FightingEnemy::DestructibleScript)
      .Field(animatorField, &FightingEnemy::animator)
      .Field("fallingVelocityMultipler", &FightingEnemy::fallingVelocityMultipler)
      .Field("killEnemyVelocityThreshold", &FightingEnemy::killEnemyVelocityThreshold)
      .Field("entity", &FightingEnemy::entity)
      .Field("ignoreCollisionLayer", &FightingEnemy::ignoreCollisionLayer)
      .Field("collisionIgnoreTags", &FightingEnemy::collisionIgnoreTags)
      .Field("idleAnimations", &FightingEnemy::idleAnimations)
      .Field("boredAnimations", &FightingEnemy::boredAnimations)
      .Operation("OnDefaultDeath", &FightingEnemy::OnDefaultDeath)
      .Operation("OnLaserDeath", &FightingEnemy::OnLaserDeath)
      .Operation("OnTazerDeath", &FightingEnemy::OnTazerDeath)
      .Operation("OnKatanaDeath", &FightingEnemy::OnKatanaDeath)
      .Operation("OnKunaiDeath", &FightingEnemy::OnKunaiDeath)
      .Operation("OnExplosionDeath", &FightingEnemy::OnExplosionDeath, {Param("force", Vec2{})})
      .Operation("HappyReaction", &FightingEnemy::HappyReaction);
}

void RegisterKinds() {
  using namespace engine;
  // The builder is kept in a variable so that the shared fields and the kind's own fields go into
  // the same registration.
  auto defaultEnemy = RegisterComponent<DefaultEnemy>("DefaultEnemy");
  // The key DefaultAnimator fills FightingEnemy::animator, the member that IsScared and SetScared
  // work through.
  FightingEnemyFields(defaultEnemy, "DefaultAnimator");
  // A template that leaves this out keeps the member's initial 0.05. mainCharacter is not
  // published, as RegisterWithInput looks it up at run time.
  defaultEnemy.Field("scareOffset", &DefaultEnemy::scareOffset);
  auto hugger = RegisterComponent<HuggerEnemy>("HuggerEnemy");
  // Fills the same base member as DefaultAnimator does above, so the animator key has to change
  // when a template moves from one kind to the other.
  FightingEnemyFields(hugger, "HuggerAnimator");
  hugger.Field("HandTransform", &HuggerEnemy::HandTransform).Field("BloodParts", &HuggerEnemy::BloodParts);
  // Hostages are listed in full instead of going through FightingEnemyFields, so a change to that
  // helper does not reach them. Their set differs too: OnKunaiDeath and HappyReaction are absent,
  // and OnAnyDeath is added.
  RegisterComponent<HostageEnemy>("HostageEnemy")
      .Field("HostageAnimator", &HostageEnemy::HostageAnimator)
      .Field("DestructibleScript", &HostageEnemy::DestructibleScript)
      .Field("fallingVelocityMultipler", &HostageEnemy::fallingVelocityMultipler)
      .Field("killEnemyVelocityThreshold", &HostageEnemy::killEnemyVelocityThreshold)
      .Field("additionalCollsToDisable", &HostageEnemy::additionalCollsToDisable)
      .Field("collisionIgnoreTags", &HostageEnemy::collisionIgnoreTags)
      .Field("bubbleSpawnPoint", &HostageEnemy::bubbleSpawnPoint)
      .Field("normalBubblePrefab", &HostageEnemy::normalBubblePrefab)
      .Field("reversedBubblePrefab", &HostageEnemy::reversedBubblePrefab)
      .Field("entity", &HostageEnemy::entity)
      .Operation("OnDefaultDeath", &HostageEnemy::OnDefaultDeath)
      .Operation("OnLaserDeath", &HostageEnemy::OnLaserDeath)
      .Operation("OnTazerDeath", &HostageEnemy::OnTazerDeath)
      .Operation("OnKatanaDeath", &HostageEnemy::OnKatanaDeath)
      .Operation("OnExplosionDeath", &HostageEnemy::OnExplosionDeath, {Param("force", Vec2{})})
      .Operation("OnAnyDeath", &HostageEnemy::OnAnyDeath);
  // The keys follow the members letter for letter, HideBuble included, and data has to use that
  // spelling.
  RegisterComponent<HostageBubble>("HostageBubble")
      .Field("SpeechBubble", &HostageBubble::SpeechBubble)
      .Field("BubbleText", &HostageBubble::BubbleText)
      .Field("StartingRotation", &HostageBubble::StartingRotation)
      .Operation("HideBuble", &HostageBubble::HideBuble);
}

void RegisterKillCounter() {
  using namespace engine;
  // The class has pure virtual methods, so no icon can be made from this entry itself. It is
  // registered first because UI_EnemySkull names it as its base.
  RegisterComponent<IEnemyElement>("IEnemyElement");
  // isEnabled is not published, so a template has no field here for marking an icon as filled;
  // that is left to EnableElement.
  RegisterComponent<UI_EnemySkull>("UI_EnemySkull")
      .Base<IEnemyElement>()
      .Field("activeImage", &UI_EnemySkull::activeImage)
      .Field("cutImage", &UI_EnemySkull::cutImage)
      .Operation("EnableElement", &UI_EnemySkull::EnableElement)
      .Operation("DisableElement", &UI_EnemySkull::DisableElement);
  // Spawn without a count adds a single icon, the same result as Add. spawnedElements is run-time
  // state and is not published.
  RegisterComponent<UI_EnemiesList>("UI_EnemiesList")
      .Field("listElementPrefab", &UI_EnemiesList::listElementPrefab)
      .Field("layoutTransform", &UI_EnemiesList::layoutTransform)
      .Operation("Spawn", &UI_EnemiesList::Spawn, {Param("count", 1)})
      .Operation("Add", &UI_EnemiesList::Add)
      .Operation("EnableNext", &UI_EnemiesList::EnableNext);
  // Called without a count, SetEnemiesAmount adds no icon: its default is 0, unlike the 1 of
  // Spawn.
  RegisterComponent<EnemiesList>("EnemiesList")
      .Field("enemiesListView", &EnemiesList::enemiesListView)
      .Operation("SetEnemiesAmount", &EnemiesList::SetEnemiesAmount, {Param("count", 0)});
  RegisterSkullSprites();
}

}  // namespace

void RegisterEnemyComponents() {
  // The flag lasts for the whole process and is set before the work starts, so a repeated or
  // nested call returns at once and no name is registered twice through here.
  static bool done = false;
  if (done) return;
  done = true;
  RegisterRagdoll();
  // Tag lists are registered ahead of the kinds, which carry the collisionIgnoreTags fields.
  RegisterTags();
  RegisterEntity();
  RegisterKinds();
  RegisterKillCounter();
}
