/*
 * Runs coroutines and delayed calls through a stepped runtime and judges them by the log that
 * Runner's methods append to. A test starts a routine or invokes a method by name, advances frames
 * with Step or RunFor, then compares the log or the count of live routines. Setting the time scale
 * to zero separates what follows game time from what follows real time. The random generator is
 * checked last, without the runtime.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core.h"
#include "engine/core/type_registry.h"
#include "runtime_fixture.h"

namespace {

class Runner : public engine::Behaviour {
 public:
  std::vector<std::string> log;
  engine::Routine GameWait(float seconds) {
    log.push_back("start");
    co_await engine::WaitSeconds{seconds};
    log.push_back("game");
  }
  engine::Routine RealWait(float seconds) {
    co_await engine::WaitRealSeconds{seconds};
    log.push_back("real");
  }
  engine::Routine Child() {
    co_await engine::NextFrame{};
    log.push_back("child");
  }
  engine::Routine Parent() {
    co_await Child();
    log.push_back("parent");
  }
  void Ping() { log.push_back("ping"); }
  // Delayed calls name their method by string, so this name has to match the one given to Invoke
  // and IsInvoking.
  static void Reflect(engine::TypeBuilder<Runner>& t) { t.Operation("Ping", &Runner::Ping); }
};

using RoutinesTest = testing_support::RuntimeTest;

TEST_F(RoutinesTest, GameTimeWaitsFreezeAtTimeScaleZeroWhileRealTimeWaitsGoOn) {
  auto& r = engine::CreateGameObject("R").AddComponent<Runner>();
  r.StartRoutine(r.GameWait(0.5f));
  r.StartRoutine(r.RealWait(0.5f));
  EXPECT_EQ(r.log, std::vector<std::string>{"start"});  // first segment ran inside the call
  engine::Time::SetTimeScale(0.0f);
  RunFor(1.0);
  EXPECT_EQ(r.log, (std::vector<std::string>{"start", "real"}));
  engine::Time::SetTimeScale(1.0f);
  // None of the 0.5 s game wait passed while the scale was zero, so it needs its full length now.
  RunFor(0.6);
  EXPECT_EQ(r.log, (std::vector<std::string>{"start", "real", "game"}));
}

TEST_F(RoutinesTest, AwaitedRoutineRunsToCompletionFirst) {
  auto& r = engine::CreateGameObject("R").AddComponent<Runner>();
  r.StartRoutine(r.Parent());
  EXPECT_TRUE(r.log.empty());
  // One step is enough for both: the child resumes on this frame, and its end resumes the parent
  // within the same step.
  Step();
  EXPECT_EQ(r.log, (std::vector<std::string>{"child", "parent"}));
  EXPECT_EQ(runtime().routines().count(), 0u);
}

TEST_F(RoutinesTest, RoutinesDieWithDeactivationAndDestruction) {
  auto& go = engine::CreateGameObject("R");
  auto& r = go.AddComponent<Runner>();
  r.StartRoutine(r.GameWait(0.1f));
  go.SetActive(false);
  go.SetActive(true);
  // Reactivating the object does not revive the routine: 0.5 s is well past its 0.1 s wait, yet
  // "game" is missing.
  RunFor(0.5);
  EXPECT_EQ(r.log, std::vector<std::string>{"start"});
  r.StartRoutine(r.GameWait(0.1f));
  engine::Destroy(&go);
  RunFor(0.5);
  // Checks the count because r went away with its object and its log can no longer be read.
  EXPECT_EQ(runtime().routines().count(), 0u);
}

TEST_F(RoutinesTest, DelayedCallByNameOnGameAndRealTime) {
  auto& r = engine::CreateGameObject("R").AddComponent<Runner>();
  r.Invoke("Ping", 0.2f);
  EXPECT_TRUE(r.IsInvoking("Ping"));
  engine::Time::SetTimeScale(0.0f);
  RunFor(0.5);
  EXPECT_TRUE(r.log.empty());
  r.Invoke("Ping", 0.2f, /*realTime=*/true);
  RunFor(0.3);
  EXPECT_EQ(r.log, std::vector<std::string>{"ping"});
  // The first, game-time call is still pending, since its clock stood still. Cancelling it before
  // the scale returns to 1 keeps a second "ping" out.
  r.CancelInvoke();
  engine::Time::SetTimeScale(1.0f);
  RunFor(0.5);
  EXPECT_EQ(r.log, std::vector<std::string>{"ping"});
}

TEST_F(RoutinesTest, PhysicsStepsFollowTheScaledClock) {
  Step(60);  // one second at 60 frames per second, 50 steps of 0.02 s
  EXPECT_EQ(runtime().time().physicsSteps, 50u);
  engine::Time::SetTimeScale(0.0f);
  Step(30);
  EXPECT_EQ(runtime().time().physicsSteps, 50u);
}

}  // namespace

TEST(RandomTest, SameSeedSameSequenceAndRangesHold) {
  engine::RandomGenerator a(42);
  engine::RandomGenerator b(42);
  for (int i = 0; i < 100; ++i) {
    // Draws from a and b must stay paired, or the sequences drift apart. The integer range leaves
    // out its upper end, while the float range may reach it.
    const int ia = a.Range(0, 3);
    EXPECT_EQ(ia, b.Range(0, 3));
    EXPECT_GE(ia, 0);
    EXPECT_LT(ia, 3);
    const float f = a.Range(-1.0f, 2.0f);
    EXPECT_EQ(f, b.Range(-1.0f, 2.0f));
    EXPECT_GE(f, -1.0f);
    EXPECT_LE(f, 2.0f);
  }
  EXPECT_EQ(a.Range(5, 5), 5);
}
