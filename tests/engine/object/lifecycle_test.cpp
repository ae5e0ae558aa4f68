/*
 * Tests when the engine calls a component's lifecycle methods, and when creation, destruction and
 * scene loads take effect. Recorder adds a line to g_calls for each callback, and the tests run
 * whole frames and compare the list. Waking happens at once on an active object, while Start,
 * destruction and scene changes wait for a frame to run. The last test checks how transforms
 * combine with their parent.
 */
#include <string>
#include <vector>

#include "engine/object/game_object.h"
#include "support/engine_fixture.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// Global so that the calls can still be read after the component that made them is destroyed.
std::vector<std::string> g_calls;

class Recorder : public Component {
 public:
  explicit Recorder(std::string name = "r") : id(std::move(name)) {}
  std::string id;
  void Awake() override { g_calls.push_back(id + ".Awake"); }
  void OnEnable() override { g_calls.push_back(id + ".OnEnable"); }
  void Start() override { g_calls.push_back(id + ".Start"); }
  void FixedUpdate() override { g_calls.push_back(id + ".FixedUpdate"); }
  void Update() override { g_calls.push_back(id + ".Update"); }
  void LateUpdate() override { g_calls.push_back(id + ".LateUpdate"); }
  void OnDisable() override { g_calls.push_back(id + ".OnDisable"); }
  void OnDestroy() override { g_calls.push_back(id + ".OnDestroy"); }
};

class LifecycleTest : public EngineTest {
 protected:
  // GoogleTest builds a new fixture for each test, so clearing here keeps one test's calls out of
  // the next.
  LifecycleTest() { g_calls.clear(); }
};

TEST_F(LifecycleTest, FirstFrameRunsAwakeEnableStartThenTheFramePhases) {
  // On an active object, AddComponent() runs Awake and OnEnable before it returns; Start waits for
  // the next frame.
  Create("a")->AddComponent<Recorder>();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  Frames(1);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.FixedUpdate", "r.Update",
                                               "r.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectDefersAwakeUntilActivated) {
  GameObject* o = Create("a");
  // The object has to be inactive before the component is added, or Awake would run straight away.
  o->SetActive(false);
  o->AddComponent<Recorder>();
  Frames(2);
  EXPECT_TRUE(g_calls.empty());
  o->SetActive(true);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesChildren) {
  GameObject* parent = Create("p");
  GameObject* child = Create("c", parent->transform());
  child->AddComponent<Recorder>("child");
  Frames(1);
  g_calls.clear();
  parent->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_EQ(g_calls, (std::vector<std::string>{"child.OnDisable"}));
  // A further frame must add nothing, neither an update nor a second OnDisable.
  Frames(1);
  EXPECT_EQ(g_calls.size(), 1u);
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
  GameObject* o = Create("a");
  auto* r = o->AddComponent<Recorder>();
  Ref<Recorder> ref(r);
  Frames(1);
  g_calls.clear();
  // The object still goes through every phase of the coming frame. OnDisable comes before
  // OnDestroy, and after that the Ref turns false.
  engine_.Destroy(o);
  EXPECT_TRUE(ref);  // still there until the frame ends
  Frames(1);
  EXPECT_FALSE(ref);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"r.FixedUpdate", "r.Update", "r.LateUpdate", "r.OnDisable",
                                               "r.OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyWithDelayWaitsThatMuchGameTime) {
  GameObject* o = Create("a");
  Ref<GameObject> ref(o);
  Frames(1);
  // The 0.1 s delay outlasts four frames and ends in the fifth, so these counts depend on the
  // fixture's frame length.
  engine_.Destroy(o, 0.1f);
  Frames(4);
  EXPECT_TRUE(ref);
  Frames(1);
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, DestroyingAParentDestroysItsChildren) {
  GameObject* parent = Create("p");
  // The Ref can be tested after the child is gone, where a raw pointer would dangle.
  Ref<GameObject> child(Create("c", parent->transform()));
  engine_.Destroy(parent);
  Frames(1);
  EXPECT_FALSE(child);
  EXPECT_EQ(engine_.activeScene().ObjectCount(), 0);
}

TEST_F(LifecycleTest, ComponentCreatedDuringUpdateStartsNextFrame) {
  struct Spawner : Component {
    bool done = false;
    void Update() override {
      if (done) return;
      // Set before adding, so later updates don't create more recorders.
      done = true;
      gameObject()->AddComponent<Recorder>("late");
    }
  };
  Create("a")->AddComponent<Spawner>();
  Frames(1);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
  Frames(1);
  // Index 2 is the first call after Awake and OnEnable, made in the frame after the one that
  // created the component.
  EXPECT_EQ(g_calls[2], "late.Start");
}

TEST_F(LifecycleTest, ScenesLoadByNameAndKeepPersistentObjects) {
  int built = 0;
  engine_.RegisterScene("One", [&](Scene& s) {
    ++built;
    s.CreateObject("inOne");
  });
  GameObject* keeper = Create("keeper");
  engine_.DontDestroyOnLoad(keeper);
  Ref<GameObject> temp(Create("temp"));
  // The load is only requested here: temp survives until the frame runs, then goes with the old
  // scene, while keeper is carried over.
  engine_.LoadScene("One");
  EXPECT_TRUE(temp);
  Frames(1);
  EXPECT_FALSE(temp);
  EXPECT_EQ(built, 1);
  EXPECT_EQ(engine_.activeScene().name(), "One");
  EXPECT_NE(engine_.Find("keeper"), nullptr);
  EXPECT_NE(engine_.Find("inOne"), nullptr);
}

TEST_F(LifecycleTest, TransformWorldPoseFollowsParent) {
  GameObject* parent = Create("p");
  parent->transform()->SetLocalPosition({10, 0});
  parent->transform()->SetLocalRotation(90);
  GameObject* child = Create("c", parent->transform());
  // The parent's 90-degree turn takes the local (1, 0) to (0, 1), and adding its position gives
  // (10, 1) in the world.
  child->transform()->SetLocalPosition({1, 0});
  EXPECT_NEAR(child->transform()->position().x, 10, 1e-5);
  EXPECT_NEAR(child->transform()->position().y, 1, 1e-5);
  EXPECT_FLOAT_EQ(child->transform()->rotation(), 90);
  // Detaching keeps the world pose, so the rotation that came from the parent moves into the
  // child's local rotation: 0 becomes 90.
  child->transform()->SetParent(nullptr);
  EXPECT_NEAR(child->transform()->position().y, 1, 1e-5);
  EXPECT_FLOAT_EQ(child->transform()->localRotation(), 90);
  EXPECT_EQ(parent->transform()->Find("c"), nullptr);
}

}  // namespace
