/*
 * Tests the table of physics layers loaded from JSON and the splitting of outlines into convex
 * polygons. PhysicsLayers::Get() is one table shared by the whole process, so each load changes
 * what later code sees, and the fixture reloads the shipped file when a test ends. Bad input must
 * make loading return false and log an error, yet leave a usable table. The polygon test judges
 * pieces by size, winding, convexity and total area, so the splitter may choose its cuts freely.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/object/engine.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/polygon_split.h"

namespace {

using namespace engine;

// Restores the shipped table after each test that replaces it.
class LayersTest : public ::testing::Test {
 protected:
  LayersTest() { Log::SetConsoleEnabled(false); }
  ~LayersTest() override {
    // A destructor runs even when an ASSERT ends the test early, so a replaced table cannot leak
    // into the next one.
    PhysicsLayers::Get().LoadFile(TARVEK_RESOURCES_DIR "/physics.json");
    Log::SetConsoleEnabled(true);
  }
};

TEST_F(LayersTest, ShippedTableNamesTheGameLayers) {
  PhysicsLayers& layers = PhysicsLayers::Get();
  ASSERT_TRUE(layers.LoadFile(TARVEK_RESOURCES_DIR "/physics.json"));
  for (const char* name : {"Default", "IgnoreRaycast", "UI", "Player", "Enemy", "Ground", "Props", "Ragdoll", "Bullet",
                           "Hazard", "Trigger", "Hostage"})
    EXPECT_GE(layers.NameToLayer(name), 0) << name;
  EXPECT_EQ(layers.NameToLayer("Ground"), 10);  // the layer grenades push with their ground factor
  // Layer n is bit n of a mask: bits 0 and 10 give 1 + 1024 = 1025.
  EXPECT_EQ(LayerMask::GetMask("Default", "Ground"), (1 << 0) | (1 << 10));
  EXPECT_FALSE(layers.Collides(layers.NameToLayer("Bullet"), layers.NameToLayer("Enemy")));
  EXPECT_TRUE(layers.Collides(layers.NameToLayer("Bullet"), layers.NameToLayer("Ground")));
  EXPECT_FALSE(layers.Collides(layers.NameToLayer("UI"), layers.NameToLayer("Default")));
  // An empty string marks an unused slot in the table, so looking it up must not return such a
  // slot.
  EXPECT_EQ(layers.NameToLayer(""), -1);
  EXPECT_EQ(layers.LayerToName(40), "");
}

// {"layers": ["L0", "L1", ...]} with `count` names.
std::string ManyLayers(int count) {
  std::string names;
  // Only the first name goes without a leading comma: a count of 2 gives "L0","L1".
  for (int i = 0; i < count; ++i) names += (i ? ",\"L" : "\"L") + std::to_string(i) + "\"";
  return R"({"layers": [)" + names + "]}";
}

TEST_F(LayersTest, MissingOrBadFileFallsBackToEverythingCollides) {
  struct Case {
    std::optional<std::string> json;  // none: no file at all
    const char* message;
  };
  // These faults spoil the whole table. The 200 nested brackets must be refused for their depth,
  // and 33 names are one more than the 32 layers there are.
  const Case cases[] = {
      {std::nullopt, "could not be read"},
      {"{ not json", "not valid JSON at line 1"},
      {"[1]", "not a JSON object"},
      {R"({"layers": 3})", "\"layers\" must be a list"},
      {R"({"ignoreCollisions": []})", "layers: is missing"},
      {R"({"layers": [)" + std::string(200, '[') + std::string(200, ']') + "]}", "levels deep"},
      {ManyLayers(33), "the list has 33 entries"},
  };
  for (const Case& c : cases) {
    std::string path = ::testing::TempDir() + "tarvek_physics_bad.json";
    // The path is shared by all cases, so a file left by an earlier run would defeat the case that
    // needs none.
    std::remove(path.c_str());
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // LoadFile reads it.
    if (c.json) std::ofstream(path) << *c.json;
    LogCapture logs;
    EXPECT_FALSE(PhysicsLayers::Get().LoadFile(path));
    EXPECT_TRUE(logs.Contains(LogLevel::Error, path)) << c.message;
    EXPECT_TRUE(logs.Contains(LogLevel::Error, c.message)) << c.message;
    EXPECT_TRUE(PhysicsLayers::Get().Collides(13, 9));
    EXPECT_EQ(PhysicsLayers::Get().NameToLayer("Default"), 0);
  }
}

TEST_F(LayersTest, ABadLayerOrPairIsLeftOutAndTheRestOfTheTableKept) {
  struct Case {
    const char* json;
    const char* message;
  };
  // In each case slot 1 is bad or empty and a valid Bullet and Enemy pair is present, so one set
  // of checks serves them all. Faulty entries come before the good pair to show that reading goes
  // on after an error.
  const Case cases[] = {
      {R"({"layers": ["Default", 5, "Bullet", "Enemy"], "ignoreCollisions": [["Bullet", "Enemy"]]})",
       "physics.json: layers[1]: expected a string"},
      {R"({"layers": ["Default", "", "Bullet", "Enemy"], "ignoreCollisions": [["Bullet", "Ghost"], ["Bullet", "Enemy"]]})",
       "physics.json: ignoreCollisions[0]: unknown layer 'Ghost'"},
      {R"({"layers": ["Default", "", "Bullet", "Enemy"], "ignoreCollisions": [["Bullet"], ["Bullet", "Enemy"]]})",
       "physics.json: ignoreCollisions[0]: expected a pair of layer names"},
      {R"({"layers": ["Default", "", "Bullet", "Enemy"], "ignoreCollisions": [[1, 2], "Bullet", ["Bullet", "Enemy"]]})",
       "physics.json: ignoreCollisions[1]: expected a pair of layer names"},
  };
  for (const Case& c : cases) {
    LogCapture logs;
    // False here means that something was left out, not that the table was dropped.
    EXPECT_FALSE(PhysicsLayers::Get().LoadText(c.json, "physics.json")) << c.json;
    EXPECT_TRUE(logs.Contains(LogLevel::Error, c.message)) << c.json;
    PhysicsLayers& layers = PhysicsLayers::Get();
    EXPECT_EQ(layers.LayerToName(1), "") << c.json;
    // A rejected name keeps its slot. If it were removed, Enemy would slide from 3 to 2 and masks
    // built from the numbers would point at the wrong layers.
    EXPECT_EQ(layers.NameToLayer("Enemy"), 3) << c.json;
    EXPECT_FALSE(layers.Collides(2, 3)) << c.json;
    EXPECT_TRUE(layers.Collides(0, 3)) << c.json;
  }
  LogCapture logs;
  // A collision list of the wrong type is dropped, but the names read beside it stay.
  EXPECT_FALSE(PhysicsLayers::Get().LoadText(R"({"layers": ["Default"], "ignoreCollisions": {}})", "physics.json"));
  EXPECT_TRUE(logs.Contains(LogLevel::Error, "physics.json: ignoreCollisions: expected a list"));
  EXPECT_EQ(PhysicsLayers::Get().NameToLayer("Default"), 0);
}

TEST_F(LayersTest, AWorldReadsItsOwnEnginesResources) {
  std::string dir = ::testing::TempDir() + "tarvek_physics_resources";
  std::filesystem::create_directories(dir);
  std::ofstream(dir + "/physics.json") << R"({"layers": ["Default", "", "", "Custom"]})";
  EngineConfig config;
  config.resourcesDir = dir;
  {
    Engine e(config);
    // Called for its effect: getting the world makes it load the table from this engine's
    // resources directory.
    e.GetSystem<PhysicsWorld>();
    EXPECT_EQ(LayerMask::NameToLayer("Custom"), 3);
    EXPECT_EQ(LayerMask::NameToLayer("Bullet"), -1);
  }
  {
    // The first engine is gone by now, and its Custom layer must not survive in the shared table.
    Engine e;  // the built-in resources again
    e.GetSystem<PhysicsWorld>();
    EXPECT_EQ(LayerMask::NameToLayer("Custom"), -1);
    EXPECT_GE(LayerMask::NameToLayer("Bullet"), 0);
  }
}

TEST_F(LayersTest, WildcardIgnoresEveryPairing) {
  ASSERT_TRUE(PhysicsLayers::Get().LoadText(R"({"layers": ["Default", "Ghost"], "ignoreCollisions": [["Ghost", "*"]]})",
                                            "test"));
  EXPECT_FALSE(PhysicsLayers::Get().Collides(1, 0));
  // The wildcard covers slots without a name too, such as 31, while pairs that do not involve
  // Ghost still collide.
  EXPECT_FALSE(PhysicsLayers::Get().Collides(1, 31));
  EXPECT_TRUE(PhysicsLayers::Get().Collides(0, 31));
}

// Takes the cross product of the edges meeting at each corner, wrapping round at the end. A left
// turn is positive: edges (1, 0) and (0, 1) give 1, and the reverse order gives -1. The small
// tolerance lets collinear points pass. An empty list passes too, so callers check the size
// themselves.
bool IsConvexCcw(const std::vector<Vec2>& p) {
  for (size_t i = 0; i < p.size(); ++i)
    if (Vec2::Cross(p[(i + 1) % p.size()] - p[i], p[(i + 2) % p.size()] - p[(i + 1) % p.size()]) < -1e-5f) return false;
  return true;
}

float TotalArea(const std::vector<std::vector<Vec2>>& pieces) {
  float a = 0;
  // SignedArea2 is twice the area, hence the half. A clockwise piece would count as negative.
  for (const auto& p : pieces) a += SignedArea2(p) * 0.5f;
  return a;
}

TEST(PolygonSplit, ConcaveAndLargeOutlinesBecomeSmallConvexPieces) {
  struct Case {
    const char* name;
    std::vector<Vec2> outline;
    float area;
  };
  std::vector<Vec2> circle;
  // Twenty steps of 18 degrees close the circle counter-clockwise. With at most 8 corners per
  // piece it cannot stay whole.
  for (int i = 0; i < 20; ++i) circle.push_back(Vec2{1, 0}.Rotated(18.0f * static_cast<float>(i)));
  float circleArea = 0.5f * SignedArea2(circle);
  // The L is a 2x2 square less a 1x1 corner, 3; the U is 3x2 less a 1x1 notch, 5. The clockwise L
  // must still yield counter-clockwise pieces.
  std::vector<Case> cases = {
      {"L shape, clockwise", {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}, 3.0f},
      {"U shape", {{0, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 5.0f},
      {"twenty-gon", circle, circleArea},
      {"square with repeated and collinear points", {{0, 0}, {0.5f, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, 1.0f},
  };
  for (const auto& c : cases) {
    // Eight is Box2D's default limit on polygon vertices.
    auto pieces = SplitIntoConvex(c.outline, 8);
    ASSERT_FALSE(pieces.empty()) << c.name;
    for (const auto& p : pieces) {
      EXPECT_LE(p.size(), 8u) << c.name;
      EXPECT_GE(p.size(), 3u) << c.name;
      EXPECT_GT(SignedArea2(p), 0.0f) << c.name;
      EXPECT_TRUE(IsConvexCcw(p)) << c.name;
    }
    // A gap between pieces would lower the sum and an overlap would raise it.
    EXPECT_NEAR(TotalArea(pieces), c.area, 1e-3f) << c.name;
  }
  // Two points or a straight line enclose nothing, and the answer is an empty list.
  EXPECT_EQ(SplitIntoConvex({{0, 0}, {1, 1}}).size(), 0u);
  EXPECT_EQ(SplitIntoConvex({{0, 0}, {1, 0}, {2, 0}}).size(), 0u);
}

}  // namespace
