/*
 * Checks the subject that calls its registered callbacks on Rise(), passing along up to three
 * values. The tests pin down the order of the walk, what identifies an entry, and what happens
 * when entries are removed, added, null or dead while the subject rises. Callbacks append to a
 * shared list of names, so one comparison covers both who was called and in which order.
 */
#include "core/observable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/game_object.h"
#include "support/engine_fixture.h"

namespace {

// OnRiseThenLeave follows the subject pointer, so a listener using it must be given one; for plain
// OnRise it may stay null.
struct Listener {
  std::vector<std::string>* calls;
  std::string name;
  Observable::Subject<>* subject = nullptr;
  void OnRise() { calls->push_back(name); }
  void OnRiseThenLeave() {
    calls->push_back(name);
    subject->Unregister(this, &Listener::OnRiseThenLeave);
  }
};

TEST(SubjectTest, RisesFromTheLastRegisteredToTheFirst) {
  std::vector<std::string> calls;
  Listener a{&calls, "a"}, b{&calls, "b"}, c{&calls, "c"};
  Observable::Subject<> subject;
  subject.Register(&a, &Listener::OnRise);
  subject.Register(&b, &Listener::OnRise);
  subject.Register(&c, &Listener::OnRise);
  subject.Rise();
  EXPECT_EQ(calls, (std::vector<std::string>{"c", "b", "a"}));
}

// An entry is identified by the object together with the method, so the second Register finds the
// first and the count stays 1.
TEST(SubjectTest, RegisteringTheSameCallbackTwiceKeepsOneEntry) {
  std::vector<std::string> calls;
  Listener a{&calls, "a"};
  Observable::Subject<> subject;
  subject.Register(&a, &Listener::OnRise);
  subject.Register(&a, &Listener::OnRise);
  EXPECT_EQ(subject.Count(), 1);
  subject.Rise();
  EXPECT_EQ(calls.size(), 1u);
  subject.Unregister(&a, &Listener::OnRise);
  subject.Unregister(&a, &Listener::OnRise);  // nothing left: no effect
  EXPECT_EQ(subject.Count(), 0);
}

// The walk goes c, b, a, and b removes itself in the middle of it. The entry for a must still be
// reached in that same Rise, and only the next one shows b gone.
TEST(SubjectTest, UnregisteringInsideItsOwnCallbackSkipsNobody) {
  std::vector<std::string> calls;
  Observable::Subject<> subject;
  Listener a{&calls, "a", &subject}, b{&calls, "b", &subject}, c{&calls, "c", &subject};
  subject.Register(&a, &Listener::OnRise);
  subject.Register(&b, &Listener::OnRiseThenLeave);
  subject.Register(&c, &Listener::OnRise);
  subject.Rise();
  EXPECT_EQ(calls, (std::vector<std::string>{"c", "b", "a"}));
  calls.clear();
  subject.Rise();
  EXPECT_EQ(calls, (std::vector<std::string>{"c", "a"}));
}

TEST(SubjectTest, AnEntryRemovedByAnotherCallbackDuringTheWalkIsNotCalled) {
  std::vector<std::string> calls;
  Observable::Subject<int> subject;
  subject.Register(engine::CallbackKey::Slot(nullptr, 1), [&](int) { calls.push_back("first"); });
  // Registered last, so it runs first. It removes entry 1 before the walk gets there and adds
  // entry 3, and neither is called in this Rise.
  subject.Register(engine::CallbackKey::Slot(nullptr, 2), [&](int) {
    calls.push_back("second");
    subject.Unregister(engine::CallbackKey::Slot(nullptr, 1));
    subject.Register(engine::CallbackKey::Slot(nullptr, 3), [&](int) { calls.push_back("late"); });
  });
  subject.Rise(7);
  EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
}

TEST(SubjectTest, CarriesUpToThreeValuesAndDropsNullEntries) {
  Observable::Subject<int, std::string, float> subject;
  std::string seen;
  subject.Register(engine::CallbackKey::Slot(nullptr, 1), nullptr);
  subject.Register(engine::CallbackKey::Slot(nullptr, 2),
                   [&](int i, std::string s, float f) { seen = std::to_string(i) + s + std::to_string(f); });
  // A null callback still counts when registered; Rise drops it, which takes the count from 2 to
  // 1.
  EXPECT_EQ(subject.Count(), 2);
  subject.Rise(3, "x", 0.5f);
  EXPECT_EQ(seen, "3x0.500000");
  EXPECT_EQ(subject.Count(), 1);
}

// A component, unlike the plain Listener above, so the subject can notice its destruction without
// an Unregister call.
class Receiver : public engine::Component {
 public:
  int calls = 0;
  void OnRise() { ++calls; }
};

using SubjectWithObjectsTest = testing_support::EngineTest;

TEST_F(SubjectWithObjectsTest, ADestroyedReceiverIsDroppedInsteadOfCalled) {
  Observable::Subject<> subject;
  auto* r = Create("r")->AddComponent<Receiver>();
  subject.Register(r, &Receiver::OnRise);
  subject.Rise();
  EXPECT_EQ(r->calls, 1);
  // From here r points to a destroyed object, so the test looks at the subject's count and no
  // longer at r->calls.
  engine_.DestroyImmediate(r->gameObject());
  subject.Rise();  // must not touch the dead receiver
  EXPECT_EQ(subject.Count(), 0);
}

}  // namespace
