/*
 * Tests the order in which an event calls its subscribers and how subscriptions are matched for
 * removal. A callback is identified by its object and method, or by an explicit key for lambdas,
 * and the same one may be subscribed more than once. Calls are written to a list whose order is
 * then compared.
 */
#include <string>
#include <vector>

#include "engine/core/event.h"
#include <gtest/gtest.h>

using engine::Event;

namespace {

struct Listener {
  // Not owned; the log must outlive the listener.
  std::vector<std::string>* log;
  std::string id;
  void OnValue(int v) { log->push_back(id + std::to_string(v)); }
  void Other(int v) { log->push_back(id + "other" + std::to_string(v)); }
};

TEST(EventTest, RaisesInSubscriptionOrderAndCountsDuplicates) {
  std::vector<std::string> log;
  Listener a{&log, "a"}, b{&log, "b"};
  Event<int> e;
  e.Subscribe(&a, &Listener::OnValue);
  e.Subscribe(&b, &Listener::OnValue);
  e.Subscribe(&a, &Listener::OnValue);
  e.Raise(1);
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "a1"}));
}

TEST(EventTest, UnsubscribeRemovesTheMostRecentEqualCallbackOnly) {
  std::vector<std::string> log;
  Listener a{&log, "a"}, b{&log, "b"};
  Event<int> e;
  e.Subscribe(&a, &Listener::OnValue);
  e.Subscribe(&b, &Listener::OnValue);
  e.Subscribe(&a, &Listener::OnValue);
  e.Subscribe(&a, &Listener::Other);
  // Removes a's second OnValue and keeps the first, although Other was subscribed after both.
  e.Unsubscribe(&a, &Listener::OnValue);
  e.Raise(2);
  EXPECT_EQ(log, (std::vector<std::string>{"a2", "b2", "aother2"}));
  e.Unsubscribe(&b, &Listener::Other);  // not subscribed: nothing happens
  EXPECT_EQ(e.Count(), 3);
}

TEST(EventTest, UnsubscribingDuringARaiseSkipsNobody) {
  Event<> e;
  std::vector<int> calls;
  // Lambdas can't be compared with each other, so each gets a key by which it can be removed
  // later.
  auto key1 = engine::CallbackKey::Slot(&calls, 1);
  auto key2 = engine::CallbackKey::Slot(&calls, 2);
  e.Subscribe(key1, [&] {
    calls.push_back(1);
    e.Unsubscribe(key1);
  });
  e.Subscribe(key2, [&] { calls.push_back(2); });
  // The first callback removes itself while the raise is running, yet the second is still called:
  // 1, 2. The next raise gives just 2.
  e.Raise();
  e.Raise();
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 2}));
}

TEST(EventTest, RaisingWithNoSubscribersDoesNothing) {
  Event<int, float> e;
  e.Raise(1, 2.0f);
  EXPECT_EQ(e.Count(), 0);
}

}  // namespace
