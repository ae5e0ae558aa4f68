/*
 * Checks the base class that gives a component type a single shared instance, found in the scene
 * or created on first use. The tests follow that instance through creation, reuse, duplicates,
 * scene changes and destruction, after which instance() returns null until a new engine starts.
 * Since the type's state is static, it spans engines, and the last test runs two in a row to show
 * that it starts over. Log lines are compared word for word, so their wording is part of what is
 * tested.
 */
#include "core/singleton.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "support/engine_fixture.h"

// A named namespace, so the full type name in the log lines is a predictable one.
namespace singleton_test {

class Keeper : public Singleton<Keeper> {
 public:
  int value = 0;
};

// Awake runs while instance() is still creating the object. The inner call must find that
// half-made one instead of creating a second or recursing.
class Asker : public Singleton<Asker> {
 public:
  Asker* seenInAwake = nullptr;
  void Awake() override { seenInAwake = Asker::instance(); }
};

using SingletonTest = testing_support::EngineTest;

constexpr const char* kQuitWarning =
    "[Singleton] Instance 'singleton_test::Keeper' already destroyed on application quit. Won't create again - "
    "returning null.";

TEST_F(SingletonTest, CreatesOnePersistentObjectOnFirstUse) {
  engine::LogCapture log;
  Keeper* k = Keeper::instance();
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(k->gameObject()->name(), "(singleton) singleton_test::Keeper");
  EXPECT_EQ(k->gameObject()->scene(), &engine_.persistentScene());
  EXPECT_EQ(Keeper::instance(), k);
  // The capture covers both calls to instance(), so a count of 1 also shows that the second call
  // created nothing.
  EXPECT_EQ(log.Count("(singleton) singleton_test::Keeper"), 1);  // only the creation line
}

TEST_F(SingletonTest, UsesAComponentAlreadyInTheScene) {
  engine::LogCapture log;
  Keeper* placed = Create("Placed")->AddComponent<Keeper>();
  EXPECT_EQ(Keeper::instance(), placed);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "[Singleton] Using instance already created: Placed"));
}

// A duplicate is reported but not fatal: callers still get the component that was added first.
TEST_F(SingletonTest, DuplicatesLogTheErrorAndTheFirstOneIsUsed) {
  engine::LogCapture log;
  Keeper* first = Create("First")->AddComponent<Keeper>();
  Create("Second")->AddComponent<Keeper>();
  EXPECT_EQ(Keeper::instance(), first);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                           "Reopening the scene might fix it."));
}

TEST_F(SingletonTest, AfterDestructionReturnsNullAndWarnsOnEveryCall) {
  Keeper* k = Keeper::instance();
  ASSERT_NE(k, nullptr);
  engine_.Destroy(k->gameObject());
  // Destroy takes effect as the frame runs, so one frame must pass before instance() is asked
  // again.
  Frames(1);
  // Opened after the destruction, so the count of 2 comes from the two calls below alone.
  engine::LogCapture log;
  EXPECT_EQ(Keeper::instance(), nullptr);
  EXPECT_EQ(Keeper::instance(), nullptr);
  EXPECT_TRUE(Keeper::applicationIsQuitting);
  EXPECT_EQ(log.Count(kQuitWarning), 2);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, kQuitWarning));
}

TEST_F(SingletonTest, SurvivesASceneChange) {
  engine_.RegisterScene("A", [](engine::Scene&) {});
  engine_.RegisterScene("B", [](engine::Scene&) {});
  engine_.LoadSceneImmediate("A");
  // Created while scene A is active, yet it lives in the persistent scene, so loading B leaves
  // both the pointer and the value 5 intact.
  Keeper* k = Keeper::instance();
  k->value = 5;
  engine_.LoadSceneImmediate("B");
  ASSERT_EQ(Keeper::instance(), k);
  EXPECT_EQ(k->value, 5);
}

TEST_F(SingletonTest, AskingForItselfDuringCreationFindsTheOneBeingMade) {
  Asker* a = Asker::instance();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->seenInAwake, a);
  EXPECT_EQ(engine_.FindObjectsOfType<Asker>(true).size(), 1u);
}

// The inner blocks set each engine's lifetime. Leaving the first one destroys its Keeper, and the
// second must clear the quitting flag, or instance() would go on returning null.
TEST(SingletonRunTest, ANewEngineIsANewRun) {
  engine::Log::SetConsoleEnabled(false);
  {
    engine::Engine first(testing_support::TestConfig());
    ASSERT_NE(Keeper::instance(), nullptr);
  }  // quitting destroys it
  {
    engine::Engine second(testing_support::TestConfig());
    Keeper* k = Keeper::instance();
    ASSERT_NE(k, nullptr);
    EXPECT_FALSE(Keeper::applicationIsQuitting);
  }
  EXPECT_EQ(Keeper::instance(), nullptr);  // no engine, nothing to create in
  engine::Log::SetConsoleEnabled(true);
}

}  // namespace singleton_test
