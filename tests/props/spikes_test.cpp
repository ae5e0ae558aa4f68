/*
 * Drops ragdoll limbs, victims and plain bodies on a strip of spikes and checks who gets pinned,
 * who dies and who is ignored. SetUp builds the strip over a floor, with its sound and a hidden
 * blood sprite on each spike. A pinned limb shows up in several places at once: the count for its
 * ragdoll, its disabled collider, a distance joint on the strip, the sound and the blood on the
 * nearest spike. The tests compare these after letting the bodies fall for a second.
 */
#include "props/spikes.h"

#include <gtest/gtest.h>

#include "audio/game_sounds.h"
#include "enemies/ragdoll_2d.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/joints.h"
#include "engine/render/sprite_renderer.h"
#include "props/spikes_effector.h"
#include "props_fixture.h"

namespace props_test {
namespace {

class SpikesTest : public PropsTest {
 protected:
  // A strip of four spikes, 4 wide, centred on the origin, over a floor.
  void SetUp() override {
    Ground({0, -0.7f}, {10, 0.4f});
    GameObject* o = CreateInactive("Spikes");
    o->SetLayer(LayerMask::NameToLayer("Hazard"));
    auto* body = o->AddComponent<Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Static);
    auto* area = o->AddComponent<BoxCollider2D>();
    area->SetSize({4, 0.4f});
    area->SetIsTrigger(true);
    audio = o->AddComponent<AudioSource>();
    audio->playOnAwake = false;
    audio->SetClip(GameSounds::Get(GameSounds::kBoneCrunch));
    audio->SetLoop(true);  // keeps playing once played, so a test can tell whether it was
    spikes = o->AddComponent<Spikes>();
    for (int i = 0; i < 4; ++i) {
      GameObject* spike = Create(("Spike" + std::to_string(i)).c_str(), o->transform());
      // Spikes 0 to 3 stand at x = -1.5, -0.5, 0.5 and 1.5, one unit apart, so spike 0 covers -2
      // to -1. The tests choose their drop positions by this layout, and Bloody takes the same
      // index.
      spike->transform()->SetLocalPosition({-1.5f + static_cast<float>(i), 0.0f});
      auto* sprite = spike->AddComponent<SpriteRenderer>();
      sprite->SetSprite("Spikes");
      GameObject* blood = Create("Blood", spike->transform());
      blood->AddComponent<SpriteRenderer>()->SetSprite("Props/SpikeBlood");
      blood->SetActive(false);
      spikes->spawnedSpikes.emplace_back(sprite);
    }
    spikes->connectBody = body;
    spikes->overlapingCollider = area;
    spikes->overlapingLayer = LayerMask::GetMask("Ragdoll", "Enemy");
    spikes->spikeAudio = audio;
    o->SetActive(true);
  }

  GameObject* Ragdoll(const char* name) {
    GameObject* root = Create(name);
    root->AddComponent<Ragdoll2D>();
    return root;
  }
  // Limbs belong to a ragdoll by being children of the object with the Ragdoll2D. The Ragdoll
  // layer is needed as well, since the strip's overlap mask holds just Ragdoll and Enemy.
  Collider2D* Limb(GameObject* ragdoll, Vec2 at) {
    GameObject* limb = Create("Limb", ragdoll->transform());
    limb->SetLayer(LayerMask::NameToLayer("Ragdoll"));
    limb->transform()->SetPosition(at);
    limb->AddComponent<Rigidbody2D>();
    auto* box = limb->AddComponent<BoxCollider2D>();
    box->SetSize({0.2f, 0.2f});
    return box;
  }
  // Relies on the blood sprite being the spike's first child, as SetUp creates it. It starts
  // inactive, so an active one means something was pinned there.
  bool Bloody(int spike) const {
    return spikes->spawnedSpikes[static_cast<size_t>(spike)]->transform()->GetChild(0)->gameObject()->activeSelf();
  }

  Spikes* spikes = nullptr;
  AudioSource* audio = nullptr;
};

TEST_F(SpikesTest, PinsFourLimbsOfARagdollAndNotTheFifth) {
  GameObject* a = Ragdoll("A");
  std::vector<Collider2D*> limbs;
  // The first two limbs fall on spike 0 and the other two on spike 1, which leaves spikes 2 and 3
  // unstained for the later steps.
  for (float x : {-1.7f, -1.3f, -0.7f, -0.3f}) limbs.push_back(Limb(a, {x, 1.0f}));
  Seconds(1.0);
  EXPECT_EQ(spikes->PinnedLimbs(a->GetComponent<Ragdoll2D>()), 4);
  for (Collider2D* limb : limbs) {
    // With its collider off, a limb can't rest on the floor any more. Staying above -0.45
    // therefore means that the joint is carrying it.
    EXPECT_FALSE(limb->enabled());
    // Hanging on the strip, not lying on the floor below it.
    EXPECT_GT(limb->transform()->position().y, -0.45f);
  }
  EXPECT_TRUE(audio->isPlaying());
  EXPECT_TRUE(Bloody(0));
  EXPECT_TRUE(Bloody(1));
  EXPECT_FALSE(Bloody(3));

  // The clip loops, so it has to be stopped here. Otherwise the sound from the first four pins
  // would hide whether the fifth limb set it off again.
  audio->Stop();
  Collider2D* fifth = Limb(a, {1.5f, 1.0f});
  Seconds(1.0);
  EXPECT_EQ(spikes->PinnedLimbs(a->GetComponent<Ragdoll2D>()), 4);
  EXPECT_TRUE(fifth->enabled());
  EXPECT_FALSE(audio->isPlaying());
  EXPECT_FALSE(Bloody(3));

  // Another ragdoll has pins of its own.
  GameObject* b = Ragdoll("B");
  Collider2D* other = Limb(b, {0.5f, 1.0f});
  Seconds(1.0);
  EXPECT_EQ(spikes->PinnedLimbs(b->GetComponent<Ragdoll2D>()), 1);
  EXPECT_FALSE(other->enabled());
  EXPECT_TRUE(audio->isPlaying());
  EXPECT_TRUE(Bloody(2));
  // Every pin is a distance joint on the strip's body.
  std::vector<DistanceJoint2D*> joints;
  spikes->gameObject()->GetComponents(joints);
  // Four pins for ragdoll A and one for B. The refused fifth limb must leave no joint behind.
  EXPECT_EQ(joints.size(), 5u);
  for (DistanceJoint2D* j : joints) EXPECT_LE(j->distance(), 0.75f);
}

TEST_F(SpikesTest, ADestructibleDiesAndIsNotPinned) {
  // Victim uses the Enemy layer, which is in the strip's overlap mask. The missing joint and the
  // enabled collider are thus not owed to the layer filter.
  DeathLog* victim = Victim({0.5f, 1.0f});
  Seconds(1.0);
  ASSERT_GE(victim->Count(), 1);
  EXPECT_EQ(victim->causes.front(), DeathCause::SPIKES);
  EXPECT_TRUE(audio->isPlaying());
  std::vector<DistanceJoint2D*> joints;
  spikes->gameObject()->GetComponents(joints);
  EXPECT_TRUE(joints.empty());
  EXPECT_TRUE(victim->gameObject()->GetComponent<Collider2D>()->enabled());
}

TEST_F(SpikesTest, LoneBodiesWithoutARagdollAreLeftAlone) {
  GameObject* rock = Create("Rock");
  // The layer matches the mask on purpose, so that only the lack of a Ragdoll2D sets this body
  // apart from a limb.
  rock->SetLayer(LayerMask::NameToLayer("Ragdoll"));
  rock->transform()->SetPosition({0, 1});
  rock->AddComponent<Rigidbody2D>();
  auto* shape = rock->AddComponent<CircleCollider2D>();
  shape->SetRadius(0.2f);
  Seconds(1.0);
  EXPECT_TRUE(shape->enabled());
  EXPECT_FALSE(audio->isPlaying());
}

TEST_F(SpikesTest, EffectorsInTheAreaHearEveryStep) {
  auto makeBody = [this](const char* name, Vec2 at) {
    GameObject* o = Create(name);
    o->SetLayer(LayerMask::NameToLayer("Enemy"));
    o->transform()->SetPosition(at);
    // Without gravity the bodies stay where they are put: one at y = 0 inside the area, which
    // reaches from -0.2 to 0.2, and one at y = 2 above it.
    o->AddComponent<Rigidbody2D>()->SetGravityScale(0.0f);
    o->AddComponent<CircleCollider2D>()->SetRadius(0.1f);
    return o->AddComponent<SpikesEffector>();
  };
  SpikesEffector* inside = makeBody("Inside", {1.0f, 0.0f});
  SpikesEffector* outside = makeBody("Outside", {1.0f, 2.0f});
  int insideCount = 0;
  int outsideCount = 0;
  inside->onSpikeEnter.Subscribe(CallbackKey::Slot(&insideCount, 1), [&insideCount] { ++insideCount; });
  outside->onSpikeEnter.Subscribe(CallbackKey::Slot(&outsideCount, 1), [&outsideCount] { ++outsideCount; });
  Frames(10);
  // Ten steps should bring one call each. The lower bound allows for one step without a call, and
  // the upper bound rules out a second call within a step.
  EXPECT_GE(insideCount, 9);
  EXPECT_LE(insideCount, 10);
  EXPECT_EQ(outsideCount, 0);
}

}  // namespace
}  // namespace props_test
