// Explosive boxes, crates, trampolines, magnets, the camera shake and the body-settings snapshot.
#include <gtest/gtest.h>

#include <vector>

#include "core/game_actions.h"
#include "engine/physics/point_effector2d.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "props/camera_shake.h"
#include "props/circle_path_creator.h"
#include "props/destructible_box.h"
#include "props/explodable.h"
#include "props/explosion_box.h"
#include "props/force_interactor.h"
#include "props/magnet_behaviour.h"
#include "props/trampoline_behaviour.h"
#include "props/trampoline_receiver.h"
#include "props_fixture.h"

namespace props_test {
namespace {

// Records the force of each blast its object hears. Awake uses the Explodable on the same object
// without a null check, so that component has to be added first, as Target does.
struct BlastLog : Component {
  std::vector<Vec2> forces;
  void Awake() override {
    gameObject()->GetComponent<Explodable>()->OnExplosionEvent.Subscribe(CallbackKey::Slot(this, 1),
                                                                         [this](Vec2 f) { forces.push_back(f); });
  }
};

class BlastPropsTest : public PropsTest {
 protected:
  ~BlastPropsTest() override { GameActions::ResetAll(); }

  // The box is built inactive so that its collision setting is in place before it wakes. Without
  // gravity it stays where it is put until a blast or a test moves it.
  ExplosionBox* Box(Vec2 at, bool byContact = false, const char* name = "Box") {
    GameObject* o = CreateInactive(name, at);
    o->SetLayer(LayerMask::NameToLayer("Props"));
    auto* body = o->AddComponent<Rigidbody2D>();
    body->SetGravityScale(0.0f);
    o->AddComponent<BoxCollider2D>()->SetSize({1, 1});
    auto* box = o->AddComponent<ExplosionBox>();
    box->canExplodeByCollsion = byContact;
    o->SetActive(true);
    return box;
  }
  // A small free body of mass 1000 (so the default blast moves it a few units a second).
  BlastLog* Target(Vec2 at, const char* layer = "Enemy") {
    GameObject* o = Create("Target");
    o->SetLayer(LayerMask::NameToLayer(layer));
    o->transform()->SetPosition(at);
    auto* body = o->AddComponent<Rigidbody2D>();
    body->SetGravityScale(0.0f);
    body->SetMass(1000.0f);
    auto* c = o->AddComponent<CircleCollider2D>();
    c->SetRadius(0.05f);
    // A trigger is not pushed by contacts, so a target can sit right on the box and still get its
    // velocity from the blast alone.
    c->SetIsTrigger(true);
    o->AddComponent<Explodable>();
    return o->AddComponent<BlastLog>();
  }
  Vec2 Velocity(BlastLog* t) const { return t->gameObject()->GetComponent<Rigidbody2D>()->velocity(); }
  int boxBlasts = 0;
  // Counts the blasts of all boxes together, so a test with two boxes waits for a total of two.
  void CountBlasts() {
    GameActions::OnExplosionBoxDestroyed.Subscribe(CallbackKey::Slot(this, 7), [this] { ++boxBlasts; });
  }
};

// The impulse here is 5000 per unit of distance: 5000 at 1 and 10000 at 2, where the rim still
// counts. Divided by the target's mass of 1000 this gives 5 and 10 units a second. At the centre
// there is no direction to push in, but the event is still raised.
TEST_F(BlastPropsTest, TheImpulseGrowsFromNothingAtTheCentreToDoubleAtTheRim) {
  ExplosionBox* box = Box({0, 0});
  BlastLog* centre = Target({0, 0});
  BlastLog* one = Target({1, 0});
  BlastLog* rim = Target({0, -2});
  Frames(1);
  box->Explode(0.0f);
  Frames(1);
  ASSERT_EQ(centre->forces.size(), 1u) << "the centre still hears the blast";
  EXPECT_EQ(centre->forces[0], (Vec2{0, 0}));
  EXPECT_EQ(Velocity(centre), (Vec2{0, 0}));
  ASSERT_EQ(one->forces.size(), 1u);
  EXPECT_NEAR(one->forces[0].x, 5000.0f, 0.01f);
  EXPECT_NEAR(Velocity(one).x, 5.0f, 1e-3f);
  ASSERT_EQ(rim->forces.size(), 1u);
  EXPECT_NEAR(rim->forces[0].y, -10000.0f, 0.01f);
  EXPECT_NEAR(Velocity(rim).y, -10.0f, 1e-3f);
}

TEST_F(BlastPropsTest, AnExcludedLayerGetsNeitherPushNorEvent) {
  ExplosionBox* box = Box({0, 0});
  box->explostionExclusionMask = LayerMask::GetMask("Hostage");
  // At this distance an ordinary target gets an impulse of 5000, so the silence here comes from
  // the mask alone.
  BlastLog* spared = Target({1, 0}, "Hostage");
  Frames(1);
  box->Explode(0.0f);
  Frames(1);
  EXPECT_TRUE(spared->forces.empty());
  EXPECT_EQ(Velocity(spared), (Vec2{0, 0}));
}

TEST_F(BlastPropsTest, ExplodingTwiceBlowsOnceAfterTheFirstDelayAndStopsTheBoxBothTimes) {
  CountBlasts();
  ExplosionBox* box = Box({0, 0});
  auto* body = box->gameObject()->GetComponent<Rigidbody2D>();
  Frames(1);
  const float start = Time::time();
  body->SetVelocity({3, 0});
  box->Explode(1.0f);
  EXPECT_EQ(body->velocity(), (Vec2{0, 0}));
  // Half a second passes before the second call. If that call started the delay over, the blast
  // would come at 1.5 s instead of 1.0 s.
  Frames(25);
  // The box is set moving again so that the second call has something to stop.
  body->SetVelocity({0, 4});
  box->Explode(1.0f);
  EXPECT_EQ(body->velocity(), (Vec2{0, 0}));
  while (boxBlasts == 0 && Time::time() - start < 3.0f) Frames(1);
  EXPECT_NEAR(Time::time() - start, 1.0f, 0.03f);
  // Another two seconds take the clock well past 1.5 s, when a second blast would have shown.
  Frames(100);
  EXPECT_EQ(boxBlasts, 1);
}

TEST_F(BlastPropsTest, ABlastFlingsTheNextBoxIntoAWallWhereItGoesOffToo) {
  CountBlasts();
  GameObject* camera = Create("Main Camera");
  auto* shake = camera->AddComponent<CameraShake>();
  // Only the second box goes off by contact. It stands 1.5 away, inside the blast, with a gap of
  // 0.5 between the two boxes. Its right side at 2.0 has two units to fly before the wall's face
  // at 4.0.
  ExplosionBox* first = Box({0, 0}, false, "First");
  Box({1.5f, 0}, true, "Second");
  Ground({4.5f, 0}, {1, 6});
  Frames(1);
  first->Explode(0.0f);
  Frames(2);
  EXPECT_EQ(boxBlasts, 1);
  EXPECT_TRUE(shake->IsShaking());
  while (boxBlasts < 2 && Time::time() < 3.0f) Frames(1);
  // Asserted, because the time taken next means something only if the second blast has happened.
  ASSERT_EQ(boxBlasts, 2);
  const float second = Time::time();
  while (shake->IsShaking() && Time::time() < 5.0f) Frames(1);
  // Measured from the second blast: had the shake kept its first timing, it would end too early by
  // the flight time of the box.
  EXPECT_NEAR(Time::time() - second, shake->shakeTime, 0.05f) << "the second blast starts the shake over";
}

struct CrateCase {
  float speed;
  bool breaks;
};

class CrateTest : public BlastPropsTest, public ::testing::WithParamInterface<CrateCase> {};

// The collision is made up and handed straight to the handler, so the speed is exact and not left
// to the physics. The hammer only lends its collider.
TEST_P(CrateTest, BreaksFromTenUnitsASecond) {
  GameObject* o = CreateInactive("Crate");
  o->AddComponent<Rigidbody2D>();
  o->AddComponent<BoxCollider2D>();
  auto* crate = o->AddComponent<DestructibleBox>();
  o->SetActive(true);
  GameObject* hammer = Ground({5, 5}, {1, 1}, "Hammer");
  Collision2D hit;
  hit.collider = hammer->GetComponent<BoxCollider2D>();
  hit.relativeVelocity = {0, -GetParam().speed};
  // The Ref reads as empty once the object is destroyed, while the raw pointer could no longer be
  // used to ask.
  Ref<GameObject> kept(o);
  crate->OnCollisionEnter2D(hit);
  Frames(1);
  EXPECT_EQ(!kept, GetParam().breaks);
}

// The limit itself breaks the crate: 10.0 does, 9.9 does not.
INSTANTIATE_TEST_SUITE_P(Speeds, CrateTest, ::testing::Values(CrateCase{10.0f, true}, CrateCase{9.9f, false}));

TEST_F(BlastPropsTest, ACrateIgnoresTheTagsItIsToldTo) {
  GameObject* o = CreateInactive("Crate");
  o->AddComponent<Rigidbody2D>();
  o->AddComponent<BoxCollider2D>();
  auto* crate = o->AddComponent<DestructibleBox>();
  crate->collisionIgnoreTags.tags.push_back({"Player"});
  o->SetActive(true);
  GameObject* player = Ground({5, 5}, {1, 1}, "Player");
  player->SetTag("Player");
  Collision2D hit;
  hit.collider = player->GetComponent<BoxCollider2D>();
  // Three times the breaking speed, so only the ignored tag can save the crate.
  hit.relativeVelocity = {30, 0};
  Ref<GameObject> kept(o);
  crate->OnCollisionEnter2D(hit);
  Frames(1);
  EXPECT_TRUE(kept);
}

class TrampolineTest : public BlastPropsTest {
 protected:
  // The collider starts 1.2 wide, below the least width, so that start-up has something to
  // correct. The references are set while the object is inactive, and one frame then lets it
  // start.
  TrampolineBehaviour* Trampoline() {
    GameObject* o = CreateInactive("Trampoline");
    o->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Static);
    auto* top = o->AddComponent<BoxCollider2D>();
    top->SetSize({1.2f, 0.3f});
    auto* sprite = o->AddComponent<SpriteRenderer>();
    auto* t = o->AddComponent<TrampolineBehaviour>();
    t->bouncyCollider = top;
    t->topSpriteRenderer = sprite;
    t->topSpriteSizeOffset = 0.2f;
    t->playerLayer = LayerMask::GetMask("Player");
    o->SetActive(true);
    Frames(1);
    return t;
  }
};

TEST_F(TrampolineTest, ItsWidthStaysBetweenTwoAndSeven) {
  TrampolineBehaviour* t = Trampoline();
  EXPECT_FLOAT_EQ(t->trampolineSize, 2.0f);
  EXPECT_FLOAT_EQ(t->bouncyCollider->size().x, 2.0f);
  EXPECT_FLOAT_EQ(t->bouncyCollider->size().y, 0.3f);
  // The top sprite is wider than the collider by the offset: 2.0 + 0.2 = 2.2.
  EXPECT_FLOAT_EQ(t->topSpriteRenderer->size.x, 2.2f);
  t->SetSize(9.0f);
  EXPECT_FLOAT_EQ(t->trampolineSize, 7.0f);
  EXPECT_FLOAT_EQ(t->bouncyCollider->size().x, 7.0f);
}

TEST_F(TrampolineTest, TwoTouchesCloserThanTheDelayBounceOnce) {
  TrampolineBehaviour* t = Trampoline();
  t->transform()->SetRotation(90.0f);
  GameObject* player = Create("Player");
  player->SetLayer(LayerMask::NameToLayer("Player"));
  // The touching collider sits on a child and the receiver on its parent, so the trampoline has to
  // find the receiver from the foot upwards.
  GameObject* foot = Create("Foot", player->transform());
  foot->SetLayer(LayerMask::NameToLayer("Player"));
  auto* shape = foot->AddComponent<CircleCollider2D>();
  auto* receiver = player->AddComponent<TrampolineReceiver>();
  std::vector<Vec2> rises;
  receiver->onTrapolineEnter.Subscribe(CallbackKey::Slot(this, 3), [&rises](Vec2 d) { rises.push_back(d); });

  Collision2D touch;
  touch.collider = shape;
  // The touch comes straight down, yet the expected bounce points left: its direction is taken
  // from the trampoline's rotation, not from this velocity.
  touch.relativeVelocity = {0, -5};
  Frames(10);  // well past the start-up
  t->OnCollisionEnter2D(touch);
  Frames(2);  // 0.04 s later (the steps are 0.02 s)
  t->OnCollisionEnter2D(touch);
  ASSERT_EQ(rises.size(), 1u);
  EXPECT_NEAR(rises[0].x, -1.0f, 1e-5f) << "the trampoline's up, turned a quarter left";
  // The third touch comes 0.14 s after the first and 0.10 s after the ignored one, late enough to
  // bounce again.
  Frames(5);
  t->OnCollisionEnter2D(touch);
  EXPECT_EQ(rises.size(), 2u);
}

TEST_F(TrampolineTest, OnlyThePlayersLayersAreBounced) {
  TrampolineBehaviour* t = Trampoline();
  GameObject* rock = Create("Rock");
  // The receiver and the touch are like those of the bounce test; the layer is what rules this
  // object out.
  rock->SetLayer(LayerMask::NameToLayer("Props"));
  auto* receiver = rock->AddComponent<TrampolineReceiver>();
  int rises = 0;
  receiver->onTrapolineEnter.Subscribe(CallbackKey::Slot(this, 3), [&rises](Vec2) { ++rises; });
  Collision2D touch;
  touch.collider = rock->AddComponent<CircleCollider2D>();
  touch.relativeVelocity = {0, -5};
  Frames(10);
  t->OnCollisionEnter2D(touch);
  EXPECT_EQ(rises, 0);
}

class MagnetTest : public BlastPropsTest {
 protected:
  // Builds the magnet with its parts linked before it wakes: a field of radius 3 over 90 degrees,
  // a trigger polygon for the effector, and one particle system for each direction.
  MagnetBehaviour* Magnet(bool startOn) {
    GameObject* o = CreateInactive("Magnet");
    auto* area = o->AddComponent<CirclePathCreator>();
    area->radius = 3.0f;
    area->arcAngle = 90.0f;
    GameObject* field = Create("Field", o->transform());
    field->AddComponent<PolygonCollider2D>()->SetIsTrigger(true);
    auto* effector = field->AddComponent<PointEffector2D>();
    area->col = field->GetComponent<PolygonCollider2D>();
    auto* magnet = o->AddComponent<MagnetBehaviour>();
    magnet->PointEffector = effector;
    magnet->toggleOnAwake = startOn;
    // Each pair holds an object name and the address of the magnet's field, so one loop body fills
    // both references.
    for (auto [name, slot] :
         {std::pair{"Pull", &magnet->PullingParticlePrefab}, std::pair{"Push", &magnet->PushingParticlePrefab}}) {
      GameObject* visual = Create(name, o->transform());
      *slot = visual->AddComponent<ParticleSystem>();
      Create("Glow", visual->transform())->AddComponent<ParticleSystem>();
    }
    o->SetActive(true);
    Frames(1);
    return magnet;
  }
};

TEST_F(MagnetTest, PullsOrPushesWithItsForceAndShowsTheWayItWorks) {
  MagnetBehaviour* m = Magnet(true);
  // A negative force pulls towards the magnet and a positive one pushes away; swapping changes
  // only the sign.
  EXPECT_FLOAT_EQ(m->PointEffector->forceMagnitude, -100.0f);
  EXPECT_EQ(m->CurrentParticleSystem(), m->PullingParticlePrefab.get());
  EXPECT_TRUE(m->PullingParticlePrefab->emissionEnabled);
  EXPECT_FLOAT_EQ(m->PullingParticlePrefab->shapeRadius, 3.0f);
  EXPECT_FLOAT_EQ(m->PullingParticlePrefab->shapeArc, 90.0f);
  m->SwapForce();
  EXPECT_FLOAT_EQ(m->PointEffector->forceMagnitude, 100.0f);
  EXPECT_EQ(m->CurrentParticleSystem(), m->PushingParticlePrefab.get());
  EXPECT_FALSE(m->PullingParticlePrefab->emissionEnabled);
  EXPECT_TRUE(m->PushingParticlePrefab->emissionEnabled);
  // Pushing particles start from a single point, while pulling ones use the field's radius. For
  // pushing, that radius of 3 appears as the longest lifetime instead.
  EXPECT_FLOAT_EQ(m->PushingParticlePrefab->shapeRadius, 0.0f);
  EXPECT_FLOAT_EQ(m->PushingParticlePrefab->startLifetime.max, 3.0f);
}

TEST_F(MagnetTest, ASwitchedOffMagnetKeepsItsDirectionWhenSwapped) {
  MagnetBehaviour* m = Magnet(false);
  EXPECT_FALSE(m->IsOn());
  EXPECT_FALSE(m->PullingParticlePrefab->emissionEnabled);
  m->SwapForce();
  EXPECT_TRUE(m->isPulling);
  // The force keeps its value of -100 while the magnet is off, so ask IsOn, not the force, whether
  // it works.
  EXPECT_FLOAT_EQ(m->PointEffector->forceMagnitude, -100.0f);
  m->ToggleMagnet();
  EXPECT_TRUE(m->IsOn());
  EXPECT_TRUE(m->PullingParticlePrefab->emissionEnabled);
  m->ToggleMagnet();
  EXPECT_FALSE(m->PullingParticlePrefab->emissionEnabled);
}

// The slice is centred on startAngle: 90 degrees wide around 90 runs from 45 to 135. A resolution
// of 4 gives five points on the arc, and the centre closes the slice as the sixth. The full circle
// keeps five and drops the centre.
TEST_F(BlastPropsTest, TheFieldIsAPieSliceOrAWholeCircle) {
  GameObject* o = CreateInactive("Area");
  auto* area = o->AddComponent<CirclePathCreator>();
  area->radius = 2.0f;
  area->arcAngle = 90.0f;
  area->startAngle = 90.0f;
  area->resolution = 4;
  std::vector<Vec2> slice = area->PathPoints();
  ASSERT_EQ(slice.size(), 6u);
  EXPECT_NEAR(slice[0].x, 2.0f * 0.70710678f, 1e-4f);   // 45°
  EXPECT_NEAR(slice[4].x, -2.0f * 0.70710678f, 1e-4f);  // 135°
  EXPECT_EQ(slice[5], (Vec2{0, 0}));
  area->arcAngle = 360.0f;
  EXPECT_EQ(area->PathPoints().size(), 5u) << "a whole circle has no centre point";
}

TEST_F(BlastPropsTest, TheShakeStaysInsideAShrinkingDiscAndSettlesBack) {
  // The camera rests slightly off the origin, so the last position check tells a return to its own
  // place from a return to zero.
  GameObject* camera = CreateInactive("Main Camera", {0.1f, 0});
  auto* shake = camera->AddComponent<CameraShake>();
  shake->shakeRange = 0.5f;
  shake->shakeTime = 0.4f;
  camera->SetActive(true);
  GameActions::OnExplosionBoxDestroyed.Raise();
  float elapsed = 0.0f;
  while (shake->IsShaking() && elapsed < 1.0f) {
    Frames(1);
    elapsed += Time::fixedDeltaTime();
    // One frame's move past the shrinking limit at most.
    EXPECT_LE(camera->transform()->position().Length(), 0.5f + shake->shakeSpeed * 0.02f + 1e-4f);
  }
  // A shake of 0.4 s takes 20 frames of 0.02 s, and the expected 0.42 leaves one more for noticing
  // the end.
  EXPECT_NEAR(elapsed, 0.42f, 0.03f);
  EXPECT_EQ(camera->transform()->position(), (Vec2{0.1f, 0}));
  camera->SetActive(false);
  GameActions::OnExplosionBoxDestroyed.Raise();
  EXPECT_FALSE(shake->IsShaking()) << "a switched-off camera does not listen";
}

TEST_F(BlastPropsTest, BodySettingsArePutBackAsTheyWere) {
  GameObject* o = CreateInactive("Held");
  auto* body = o->AddComponent<Rigidbody2D>();
  body->SetMass(3.0f);
  body->SetGravityScale(2.0f);
  body->SetDrag(0.5f);
  body->SetAngularDrag(0.25f);
  auto* interactor = o->AddComponent<ForceInteractor>();
  o->SetActive(true);
  EXPECT_EQ(interactor->TargetBody(), body);
  // None of these numbers equals a value set above, so a setting that is not put back would show.
  // ResumeDefaultData is given no values, which means the interactor must have stored the
  // originals before this line.
  RigidBody2DData(1.0f, 0.0f, 4.0f, 1.0f).ApplyData(*body);
  EXPECT_FLOAT_EQ(body->gravityScale(), 0.0f);
  interactor->ResumeDefaultData();
  EXPECT_FLOAT_EQ(body->mass(), 3.0f);
  EXPECT_FLOAT_EQ(body->gravityScale(), 2.0f);
  EXPECT_FLOAT_EQ(body->drag(), 0.5f);
  EXPECT_FLOAT_EQ(body->angularDrag(), 0.25f);
}

}  // namespace
}  // namespace props_test
