/*
 * Exercises engine::Event through the ways a listener gets in: a lambda removed by its token, an
 * owner with a member function, and an authored entry that names an operation. Each test builds
 * its own event, invokes it, and reads what the listeners left in Listener or in local variables.
 * The fixture supplies the runtime in which the Listener objects are created and destroyed.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core.h"
#include "engine/core/type_registry.h"
#include "runtime_fixture.h"

namespace {

class Listener : public engine::Behaviour {
 public:
  std::vector<int> heard;
  void Hear(int v) { heard.push_back(v); }
  void Ping() { ++pings; }
  int pings = 0;
  // Ping is published by name because the authored listener below refers to it as a string; Hear
  // is bound by member pointer and needs no entry.
  static void Reflect(engine::TypeBuilder<Listener>& t) { t.Operation("Ping", &Listener::Ping); }
};

using EventsTest = testing_support::RuntimeTest;

TEST_F(EventsTest, ListenersRunInOrderOverASnapshot) {
  engine::Event<int> ev;
  std::vector<std::string> calls;
  // Captured by reference, so the first listener sees the token assigned further down, before
  // Invoke runs.
  engine::ListenerToken second;
  ev.AddListener([&](int) {
    calls.push_back("first");
    ev.RemoveListener(second);                                     // removed during the call: still runs this time?
    ev.AddListener([&](int) { calls.push_back("added-late"); });  // not called in this invoke
  });
  second = ev.AddListener([&](int) { calls.push_back("second"); });
  ev.Invoke(1);
  // The snapshot was taken before the call, but a listener removed during it is skipped.
  EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
  calls.clear();
  // The first listener runs again and adds another late listener, which this invoke does not reach
  // either, so "added-late" appears once.
  ev.Invoke(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "added-late"}));
}

TEST_F(EventsTest, OwnerBoundListenersArePrunedOnceTheOwnerIsDestroyed) {
  engine::Event<int> ev;
  auto& go = engine::CreateGameObject("L");
  auto& l = go.AddComponent<Listener>();
  ev.AddListener(&l, &Listener::Hear);
  ev.Invoke(1);
  EXPECT_EQ(l.heard, std::vector<int>{1});
  engine::DestroyImmediate(&go);
  // Checked before the next Invoke, so pruning must not depend on one.
  EXPECT_EQ(ev.listenerCount(), 0u);
  ev.Invoke(2);  // no call into a destroyed listener
}

TEST_F(EventsTest, RemovalByOwnerAndMemberFunction) {
  engine::Event<int> ev;
  auto& l = engine::CreateGameObject("L").AddComponent<Listener>();
  ev.AddListener(&l, &Listener::Hear);
  EXPECT_TRUE(ev.RemoveListener(&l, &Listener::Hear));
  EXPECT_FALSE(ev.RemoveListener(&l, &Listener::Hear));
  ev.Invoke(3);
  EXPECT_TRUE(l.heard.empty());
}

TEST_F(EventsTest, RemoveAllListenersKeepsAuthoredOnes) {
  engine::Event<> ev;
  auto& l = engine::CreateGameObject("L").AddComponent<Listener>();
  ev.AddAuthoredListener({engine::Ref<engine::Object>(&l), "Ping", {}});
  int runtimeCalls = 0;
  ev.AddListener([&] { ++runtimeCalls; });
  ev.RemoveAllListeners();
  ev.Invoke();
  EXPECT_EQ(l.pings, 1);
  EXPECT_EQ(runtimeCalls, 0);
  engine::Event<> copy = ev;  // copies carry the authored listeners only
  copy.Invoke();
  EXPECT_EQ(l.pings, 2);
}

}  // namespace
