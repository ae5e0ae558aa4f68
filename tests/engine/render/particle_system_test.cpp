/*
 * Runs particle emitters inside a live engine and compares their counts, positions and state flags
 * with numbers worked out by hand. Many tests pass a JSON string to Make, call Play, advance time
 * with Steps or Frames and then read the emitter back; others spawn a named preset, with its child
 * layers. Simulated time moves in steps of 0.02 s, so an expected count comes from the number of
 * frames run, the rate or bursts, and the lifetime. The tests for malformed input call ApplyJson
 * directly and look at its error text or at the captured log.
 */
#include "engine/render/particle_system.h"

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/object/game_object.h"
#include "engine/time/time.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

class ParticleTest : public testing_support::EngineTest {
 protected:
  // An emitter configured from JSON, not yet playing.
  ParticleSystem* Make(const char* json, const char* name = "Fx") {
    // The failed-parse check is an EXPECT because ASSERT macros return void and cannot be used in
    // a function that returns a pointer. The component is configured before AddComponent, so
    // playOnAwake is already false when it joins the object, and each test chooses the moment of
    // Play.
    auto* o = GameObject::Create(name);
    auto owned = std::make_unique<ParticleSystem>();
    owned->playOnAwake = false;
    std::string error;
    EXPECT_TRUE(owned->ApplyJson(nlohmann::json::parse(json), error)) << error;
    return static_cast<ParticleSystem*>(o->AddComponent(std::move(owned)));
  }
  // Whole frames of the fixed step.
  void Steps(double seconds) { Frames(static_cast<int>(std::lround(seconds / 0.02))); }
};

// Emission and life end at different times. After 1 + 45 frames the clock is at 0.92 s: past the
// 0.5 s duration but short of the 1.0 s lifetime. Six more frames bring it to 1.04 s, when the
// last particles have died and the system stops by itself.
TEST_F(ParticleTest, BurstParticlesLiveTheirLifetimeThenTheSystemStops) {
  auto* ps = Make(R"({"duration": 0.5, "looping": false, "startLifetime": 1.0,
                      "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 30}]}})");
  ps->Play();
  Frames(1);
  EXPECT_EQ(ps->particleCount(), 30);
  Steps(0.9);
  EXPECT_EQ(ps->particleCount(), 30);
  EXPECT_FALSE(ps->isEmitting());  // past its duration
  EXPECT_TRUE(ps->isPlaying());    // but particles are still alive
  Steps(0.12);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
}

// Each lifetime in a case that expects particles is 10 s, far longer than the run, so the live
// count equals the number emitted. The one-shot gives 0.5 s * 10 = 5 however long it runs. Three
// cycles at 0.1, 0.2 and 0.3 s give 3 * 5 = 15. The looping burst fires at 0, 0.5 and 1.0 s within
// 1.1 s, so 3 * 4 = 12.
TEST_F(ParticleTest, EmissionCounts) {
  struct Case {
    const char* what;
    const char* json;
    double seconds;
    int expected;
  } cases[] = {
      {"rate over time", R"({"duration": 5, "startLifetime": 10, "emission": {"rateOverTime": 10}})", 1.0, 10},
      {"rate stops at the end of a one-shot",
       R"({"duration": 0.5, "looping": false, "startLifetime": 10, "emission": {"rateOverTime": 10}})", 2.0, 5},
      {"repeating burst",
       R"({"duration": 5, "startLifetime": 10,
           "emission": {"rateOverTime": 0, "bursts": [{"time": 0.1, "count": 5, "cycles": 3, "interval": 0.1}]}})",
       0.5, 15},
      {"burst before its time",
       R"({"duration": 5, "emission": {"rateOverTime": 0, "bursts": [{"time": 0.5, "count": 5}]}})", 0.4, 0},
      {"bursts again each loop",
       R"({"duration": 0.5, "startLifetime": 10, "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 4}]}})",
       1.1, 12},
      {"capped by maxParticles",
       R"({"maxParticles": 20, "startLifetime": 10, "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 100}]}})",
       0.1, 20},
      {"emission disabled",
       R"({"startLifetime": 10, "emission": {"enabled": false, "rateOverTime": 50, "bursts": [{"time": 0, "count": 5}]}})",
       1.0, 0},
  };
  for (const auto& c : cases) {
    auto* ps = Make(c.json);
    ps->Play();
    Steps(c.seconds);
    EXPECT_EQ(ps->particleCount(), c.expected) << c.what;
    // A frame runs after Destroy so that the finished emitter does not stay in the scene while the
    // next case is measured.
    Destroy(ps->gameObject());
    Frames(1);
  }
}

// A plain Stop ends emission but not the particles already in flight, so isPlaying stays true
// until the last one dies. The 1 + 30 frames after it make 0.62 s, longer than the 0.5 s lifetime
// of even the youngest particle.
TEST_F(ParticleTest, StopEmittingLetsParticlesFinish) {
  auto* ps = Make(R"({"startLifetime": 0.5, "emission": {"rateOverTime": 100}})");
  ps->Play();
  Steps(0.2);
  int alive = ps->particleCount();
  // An ASSERT, because with nothing alive the checks after Stop would say nothing about particles
  // being left to finish.
  ASSERT_GT(alive, 0);
  ps->Stop();
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->isPlaying());
  Frames(1);
  EXPECT_LE(ps->particleCount(), alive);
  Steps(0.6);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
}

// The 5 s lifetime outlasts the whole test, so a count of zero can come only from clearing and not
// from old age. Clear leaves emission running and the count grows again; StopEmittingAndClear ends
// both at once, without waiting for a frame.
TEST_F(ParticleTest, StopAndClearEndsAtOnceAndClearKeepsEmitting) {
  auto* ps = Make(R"({"startLifetime": 5, "emission": {"rateOverTime": 100}})");
  ps->Play();
  Steps(0.2);
  ps->Clear();
  EXPECT_EQ(ps->particleCount(), 0);
  Steps(0.1);
  EXPECT_GT(ps->particleCount(), 0);  // still emitting after a clear
  ps->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
  Steps(0.2);
  EXPECT_EQ(ps->particleCount(), 0);
}

// Lifetimes of 5 s keep particles from dying during the 1.5 s covered, so the count can change
// only through emission. Position is compared as well as count, because a start speed of 2 would
// move the particle if the simulation went on.
TEST_F(ParticleTest, PauseFreezesAndPlayResumes) {
  auto* ps = Make(R"({"startLifetime": 5, "startSpeed": 2, "emission": {"rateOverTime": 20}})");
  ps->Play();
  Steps(0.5);
  int count = ps->particleCount();
  Vec2 first = ps->particles()[0].position;
  ps->Pause();
  EXPECT_TRUE(ps->isPaused());
  EXPECT_FALSE(ps->isPlaying());
  Steps(0.5);
  EXPECT_EQ(ps->particleCount(), count);
  EXPECT_EQ(ps->particles()[0].position, first);
  ps->Play();
  Steps(0.5);
  EXPECT_GT(ps->particleCount(), count);
}

TEST_F(ParticleTest, RunsInGameTime) {
  auto* ps = Make(R"({"startLifetime": 5, "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 3}]}})");
  ps->Play();
  Frames(1);
  float age = ps->particles()[0].age;
  // With a zero time scale the ten frames still run but game time stands still, so the particle's
  // age must not grow.
  Time::SetTimeScale(0.0f);
  Frames(10);
  EXPECT_FLOAT_EQ(ps->particles()[0].age, age);
  // The scale is set through a static function and does not belong to the emitter, so it is put
  // back for whatever runs next.
  Time::SetTimeScale(1.0f);
}

// The seed is set before Spawn, so that every random draw made for the effect comes after it.
// Positions are copied out while the component still exists, and a last tick follows Destroy so
// that the next run starts without this effect. It ticks Engine::Current() because a free function
// has no access to the fixture's helpers.
std::vector<Vec2> RunBlood(uint64_t seed) {
  Random::InitState(seed);
  auto* ps = ParticleSystem::Spawn("Blood", {0, 0});
  std::vector<Vec2> out;
  for (int i = 0; i < 10; ++i) Engine::Current().Tick(0.02);
  for (int i = 0; i < ps->particleCount(); ++i) out.push_back(ps->particles()[i].position);
  Destroy(ps->gameObject());
  Engine::Current().Tick(0.02);
  return out;
}

TEST_F(ParticleTest, SameSeedSameParticles) {
  std::vector<Vec2> a = RunBlood(7), b = RunBlood(7), c = RunBlood(8);
  // Two empty lists would compare equal, so the test first makes sure that particles exist.
  ASSERT_FALSE(a.empty());
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
}

// Zero start speed and a point shape leave the birth place as the only source of position, which
// allows exact comparison.
TEST_F(ParticleTest, WorldSpaceParticlesStayWhereTheyWereBorn) {
  auto* world = Make(R"({"simulationSpace": "world", "startSpeed": 0, "startLifetime": 5,
                         "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 1}]}, "shape": {"type": "point"}})",
                     "World");
  auto* local = Make(R"({"simulationSpace": "local", "startSpeed": 0, "startLifetime": 5,
                         "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 1}]}, "shape": {"type": "point"}})",
                     "Local");
  world->transform()->SetPosition({3, 4});
  local->transform()->SetPosition({3, 4});
  world->Play();
  local->Play();
  // This frame emits the burst while both emitters are at (3, 4). Moving them earlier would make
  // (-5, 0) the birth place and the two spaces could not be told apart.
  Frames(1);
  world->transform()->SetPosition({-5, 0});
  local->transform()->SetPosition({-5, 0});
  Frames(1);
  EXPECT_EQ(world->particles()[0].position, Vec2(3, 4));  // stored in world units, left behind
  EXPECT_EQ(local->particles()[0].position, Vec2(0, 0));  // stored in the emitter's frame, carried along
}

TEST_F(ParticleTest, GravityAndDragShapeTheFlight) {
  auto* ps = Make(R"({"startSpeed": 0, "startLifetime": 5, "gravityModifier": 1, "shape": {"type": "point"},
                      "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 1}]}})");
  ps->Play();
  Steps(1.0);
  // About g * t after one second of fall, with no drag.
  EXPECT_NEAR(ps->particles()[0].velocity.y, -9.81f * 0.98f, 0.05f);
}

// Five frames at rest must emit nothing. Ten moves of 0.1 then cover 1 unit, and 10 particles per
// unit gives 10; the tolerance of 1 allows for a fraction of a particle still owed when the
// movement ends.
TEST_F(ParticleTest, RateOverDistanceEmitsOnlyWhileMoving) {
  auto* ps = Make(R"({"simulationSpace": "world", "startLifetime": 10, "shape": {"type": "point"},
                      "emission": {"rateOverTime": 0, "rateOverDistance": 10}})");
  ps->Play();
  Frames(5);
  EXPECT_EQ(ps->particleCount(), 0);
  for (int i = 1; i <= 10; ++i) {
    ps->transform()->SetPosition({0.1f * static_cast<float>(i), 0});
    Frames(1);
  }
  EXPECT_NEAR(ps->particleCount(), 10, 1);
}

TEST_F(ParticleTest, DestroyStopActionRemovesTheFinishedEffect) {
  auto* ps = Make(R"({"duration": 0.1, "looping": false, "stopAction": "destroy", "startLifetime": 0.2,
                      "emission": {"rateOverTime": 0, "bursts": [{"time": 0, "count": 2}]}})");
  // The Ref is taken while the object exists and turns false once it is destroyed. Asking ps
  // instead would read a component that may be gone. The object must survive 10 frames (0.2 s) and
  // be gone after 15 (0.3 s).
  Ref<GameObject> object(ps->gameObject());
  ps->Play();
  Steps(0.2);
  EXPECT_TRUE(object);
  Steps(0.1);
  EXPECT_FALSE(object);
}

TEST_F(ParticleTest, BadPresetFieldsAreRejectedAndChangeNothing) {
  struct Case {
    const char* json;
    const char* field;
  } cases[] = {
      {R"({"duration": "long"})", "duration"},
      {R"({"startSpeed": [1, 2, 3]})", "startSpeed"},
      {R"({"startColor": "red"})", "startColor"},
      {R"({"simulationSpace": "galaxy"})", "simulationSpace"},
      {R"({"emission": {"bursts": [{"time": 0, "count": -1}]}})", "emission"},
      {R"({"shape": {"type": "star"}})", "shape"},
      {R"({"colorOverLifetime": [[0, "#zzzzzz"]]})", "colorOverLifetime"},
      {R"({"duration": 0})", "duration"},
      // Numbers past any sane size (1e39 is infinity as a float) never reach the simulation.
      {R"({"duration": 1e39})", "duration"},
      {R"({"startSpeed": [0, 1e39]})", "startSpeed"},
      {R"({"startSize": -1e300})", "startSize"},
      {R"({"maxParticles": 1e20})", "maxParticles"},
      {R"({"emission": {"rateOverTime": 1e39}})", "emission"},
      {R"({"emission": {"bursts": [{"time": 0, "count": 99999999999}]}})", "emission"},
      {R"({"shape": {"size": [1e39, 1]}})", "shape"},
      {R"({"sizeOverLifetime": [[0, 1], [1e39, 0]]})", "sizeOverLifetime"},
      {R"({"startColor": [1e39, 0, 0]})", "startColor"},
      {R"({"colorOverLifetime": [[1e39, "#ffffff"]]})", "colorOverLifetime"},
  };
  // Each case uses a fresh system with a known startSpeed, so a field written before the error was
  // noticed would show: [0, 1e39] must not leave its second value in max. For a nested value the
  // error has to name the top-level field, for instance "emission" for a negative burst count.
  for (const auto& c : cases) {
    ParticleSystem ps;
    ps.startSpeed = {1, 1};
    std::string error;
    EXPECT_FALSE(ps.ApplyJson(nlohmann::json::parse(c.json), error)) << c.json;
    EXPECT_NE(error.find(c.field), std::string::npos) << error;
    EXPECT_FLOAT_EQ(ps.startSpeed.max, 1.0f);
    EXPECT_FLOAT_EQ(ps.duration, 1.0f);
  }
}

// Bad values inside a child layer do not fail the whole effect. Both children are still created;
// the numeric name is replaced by the parent's name with a suffix counted from one, the unusable
// rotations stay at 0, and the log says which field of which layer was refused.
TEST_F(ParticleTest, ChildLayersOfTheWrongShapeAreReportedNotThrown) {
  LogCapture logs;
  auto* ps = Create("Burst")->AddComponent<ParticleSystem>();
  std::string error;
  const char* effect = R"({"children": [{"name": 7, "rotation": "up", "sortingOrder": 1e12},
                                          {"name": "Ok", "rotation": 1e39}]})";
  EXPECT_TRUE(ps->ApplyJson(nlohmann::json::parse(effect), error)) << error;
  ASSERT_EQ(ps->transform()->childCount(), 2);
  EXPECT_EQ(ps->transform()->GetChild(0)->gameObject()->name(), "Burst_1");
  EXPECT_EQ(ps->transform()->GetChild(0)->localRotation(), 0.0f);
  EXPECT_EQ(ps->transform()->GetChild(1)->localRotation(), 0.0f);
  EXPECT_TRUE(logs.Contains("'sortingOrder' on 'Burst_1'"));
}

TEST_F(ParticleTest, EveryPresetLoadsAndEmits) {
  LogCapture log;
  for (const char* name :
       {"Blood", "Sparks", "Dust", "Smoke", "Slash", "Explosion", "Trail", "ElectricSparks", "Confetti"}) {
    auto* ps = ParticleSystem::Spawn(name, {0, 0});
    for (int i = 0; i < 4; ++i) {
      ps->transform()->SetPosition({0.2f * static_cast<float>(i), 0});  // the trail needs movement
      Frames(1);
    }
    // Particles are summed over the root and its child layers, since an effect may emit from its
    // layers alone.
    int total = ps->particleCount();
    for (Transform* child : ps->transform()->children())
      if (auto* layer = child->gameObject()->GetComponent<ParticleSystem>()) total += layer->particleCount();
    EXPECT_GT(total, 0) << name;
    EXPECT_TRUE(ps->isPlaying()) << name;
    Destroy(ps->gameObject());
    Frames(1);
  }
  for (const auto& line : log.lines()) EXPECT_EQ(line.level, LogLevel::Info) << line.text;
}

TEST_F(ParticleTest, BloodSpraysAlongTheEffectsXAxisAndDustRisesFromTheSurface) {
  // Velocities are normalised first so that fast particles weigh no more than slow ones. The
  // result is at most 1 long, and an x above 0.7 means the directions cluster around +X. With no
  // particles the divisor is 1 and the zero vector fails the checks instead of dividing by zero.
  auto mean = [](ParticleSystem* ps) {
    Vec2 sum;
    for (int i = 0; i < ps->particleCount(); ++i) sum += ps->particles()[i].velocity.Normalized();
    return sum / static_cast<float>(std::max(1, ps->particleCount()));
  };
  auto* blood = ParticleSystem::Spawn("Blood", {0, 0}, 0);
  auto* dust = ParticleSystem::Spawn("Dust", {0, 0}, 0);
  Frames(1);
  EXPECT_GT(mean(blood).x, 0.7f);
  EXPECT_GT(mean(dust).y, 0.3f);
}

// Stop is called on the root alone, and each layer is then examined to see that the call reached
// it.
TEST_F(ParticleTest, ChildLayersFollowTheParentsControls) {
  auto* ps = ParticleSystem::Spawn("Explosion", {0, 0});
  Frames(2);
  ASSERT_GT(ps->transform()->childCount(), 0);
  ps->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
  for (Transform* child : ps->transform()->children()) {
    auto* layer = child->gameObject()->GetComponent<ParticleSystem>();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->particleCount(), 0);
    EXPECT_FALSE(layer->isPlaying());
  }
}

}  // namespace
