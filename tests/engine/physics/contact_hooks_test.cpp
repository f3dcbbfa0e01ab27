// OnTriggerEnter/Stay/Exit and OnCollisionEnter reach the components of both objects.
#include <string>
#include <vector>

#include "component_fixture.h"

namespace physics_test {
namespace {

// Writes each hook as a verb and the other object's name, in the order of arrival, so that tests
// can check both counts and order. Collisions are also kept whole, for their contacts and
// velocities.
class Recorder : public Behaviour {
 public:
  std::vector<std::string> events;
  std::vector<Collision> collisions;
  void OnTriggerEnter(Collider& other) override { events.push_back("enter " + other.gameObject().name()); }
  void OnTriggerStay(Collider& other) override { events.push_back("stay " + other.gameObject().name()); }
  void OnTriggerExit(Collider& other) override { events.push_back("exit " + other.gameObject().name()); }
  void OnCollisionEnter(const Collision& c) override {
    events.push_back("collision " + c.collider->gameObject().name());
    collisions.push_back(c);
  }
  // Counts exact matches of the whole string, so "enter Chair" and "enter Wheel" stay apart.
  int Count(const std::string& e) const { return static_cast<int>(std::count(events.begin(), events.end(), e)); }
};

TEST_F(PhysicsComponents, TriggerReportsReachBothSidesOncePerPairAndStayEveryStep) {
  GameObject& zone = Crate("Zone", {0.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f}, false);
  // The zone has no body and spans x from -1 to 1.
  zone.GetComponent<BoxCollider>()->set_isTrigger(true);
  auto& zoneLog = zone.AddComponent<Recorder>();
  // A body with a child collider: the child's reports reach the body's object too.
  GameObject& chair = Crate("Chair", {-3.0f, 0.0f, 0.0f}, {0.4f, 0.4f, 0.4f});
  GameObject& wheel = CreateGameObject("Wheel");
  wheel.transform().SetParent(&chair.transform(), false);
  // The wheel's sphere spans y from -0.4 to -0.2, inside the zone's height, so it makes a pair of
  // its own with the zone.
  wheel.transform().SetLocalPosition({0.0f, -0.3f, 0.0f});
  wheel.AddComponent<SphereCollider>().set_radius(0.1f);
  auto& chairLog = chair.AddComponent<Recorder>();
  auto& wheelLog = wheel.AddComponent<Recorder>();
  Rigidbody& rb = *chair.GetComponent<Rigidbody>();
  // With gravity the chair would drop out of the zone's height before it crossed.
  rb.set_useGravity(false);
  rb.set_velocity({2.0f, 0.0f, 0.0f});
  // 150 steps at 2 m/s are 6 m: the chair goes from x = -3 to x = 3, so both colliders have
  // entered and left by the end.
  Steps(150);

  EXPECT_EQ(zoneLog.Count("enter Chair"), 1);
  EXPECT_EQ(zoneLog.Count("enter Wheel"), 1);
  EXPECT_EQ(zoneLog.Count("exit Chair"), 1);
  EXPECT_EQ(zoneLog.Count("exit Wheel"), 1);
  // Overlapping over 2.2 m (zone and sphere) at 2 m/s: 55 steps, the first of them the enter.
  EXPECT_NEAR(zoneLog.Count("stay Wheel"), 54, 1);
  EXPECT_EQ(chairLog.Count("enter Zone"), 2);      // once for its own collider, once for the wheel's
  EXPECT_EQ(wheelLog.Count("enter Zone"), 1);
  EXPECT_EQ(wheelLog.Count("exit Zone"), 1);
  // Enter comes before the stays, and exit after them.
  const auto first = std::find(zoneLog.events.begin(), zoneLog.events.end(), "stay Wheel");
  EXPECT_LT(std::find(zoneLog.events.begin(), zoneLog.events.end(), "enter Wheel"), first);
}

TEST_F(PhysicsComponents, CollisionEnterOnceWithTheOtherColliderNormalsTowardTheReceiverAndImpactSpeed) {
  GameObject& ground = Ground();
  auto& groundLog = ground.AddComponent<Recorder>();
  GameObject& ball = CreateGameObject("Ball");
  // The sphere's lowest point starts at y = 2, which makes the drop to the ground 2 m.
  ball.transform().SetPosition({0.0f, 2.25f, 0.0f});
  ball.AddComponent<SphereCollider>().set_radius(0.25f);
  ball.AddComponent<Rigidbody>();
  auto& ballLog = ball.AddComponent<Recorder>();
  // The fall takes about 32 steps. The ball then lies on the ground for the rest, and this lasting
  // contact must not be reported as a second enter.
  Steps(120);
  ASSERT_EQ(ballLog.collisions.size(), 1u);
  ASSERT_EQ(groundLog.collisions.size(), 1u);
  const Collision& seenByBall = ballLog.collisions[0];
  EXPECT_EQ(seenByBall.gameObject, &ground);
  // The ground has a collider but no Rigidbody, so the body is null while gameObject is still set.
  EXPECT_EQ(seenByBall.rigidbody, nullptr);
  ASSERT_GT(seenByBall.contactCount(), 0);
  EXPECT_NEAR(seenByBall.GetContact(0).normal.y, 1.0f, 1e-3f);  // from the ground toward the ball
  // Dropped 2 m: about 6.3 m/s at the impact; the ground comes up at the ball.
  EXPECT_NEAR(seenByBall.relativeVelocity.y, 6.2f, 0.3f);
  // The same impact from the other side: the normal and the relative velocity change sign, since
  // both are given from the receiver's point of view.
  const Collision& seenByGround = groundLog.collisions[0];
  EXPECT_EQ(seenByGround.gameObject, &ball);
  EXPECT_EQ(seenByGround.collider, ball.GetComponent<SphereCollider>());
  EXPECT_NEAR(seenByGround.GetContact(0).normal.y, -1.0f, 1e-3f);
  EXPECT_NEAR(seenByGround.relativeVelocity.y, -6.2f, 0.3f);
  // thisCollider is the receiver's own collider, while Collision::collider is the other one.
  EXPECT_EQ(seenByGround.GetContact(0).thisCollider, ground.GetComponent<BoxCollider>());
}

// Removes the other object at once, while the step's trigger reports are still being handed out.
class DestroyOnEnter : public Behaviour {
 public:
  void OnTriggerEnter(Collider& other) override { DestroyImmediate(&other.gameObject()); }
};

TEST_F(PhysicsComponents, DestroyingTheOtherObjectInsideAHookIsSafe) {
  GameObject& zone = Crate("Zone", {0.0f, 0.0f, 0.0f}, {3.0f, 3.0f, 3.0f}, false);
  zone.GetComponent<BoxCollider>()->set_isTrigger(true);
  zone.AddComponent<DestroyOnEnter>();
  auto& zoneLog = zone.AddComponent<Recorder>();
  for (int i = 0; i < 3; ++i) {
    // The balls sit at x = -0.5, 0 and 0.5, all inside the zone and 0.2 m apart, so the first step
    // has three enters to report and the balls don't touch each other.
    GameObject& b = Crate("Ball", {static_cast<float>(i) * 0.5f - 0.5f, 0.0f, 0.0f}, {0.3f, 0.3f, 0.3f});
    b.GetComponent<Rigidbody>()->set_useGravity(false);
    // A ball is also a receiver, so reports to an object that is already destroyed are covered
    // too.
    b.AddComponent<Recorder>();
  }
  Steps(5);
  // All three share the name, so finding none means that each was destroyed.
  EXPECT_EQ(world().Find("Ball"), nullptr);
  EXPECT_EQ(zoneLog.Count("exit Ball"), 0);  // gone, not left
}

// Writes to a log shared with the test's own phase callback, which gives one order across both.
// The pointer must be set before the first step, as the hooks use it unchecked.
class PhaseLog : public Behaviour {
 public:
  std::vector<std::string>* log = nullptr;
  void FixedUpdate() override { log->push_back("FixedUpdate"); }
  void OnTriggerStay(Collider&) override { log->push_back("TriggerStay"); }
};

TEST_F(PhysicsComponents, ThePhysicsStepRunsAfterFixedUpdateAndTheFixedStepCallbacks) {
  std::vector<std::string> log;
  GameObject& zone = Crate("Zone", {}, {2.0f, 2.0f, 2.0f}, false);
  zone.GetComponent<BoxCollider>()->set_isTrigger(true);
  zone.AddComponent<PhaseLog>().log = &log;
  GameObject& body = Crate("Body", {}, {0.2f, 0.2f, 0.2f});
  body.GetComponent<Rigidbody>()->set_useGravity(false);
  runtime().AddPhaseCallback(FramePhase::FixedStep, [&] { log.push_back("FixedStep"); });
  // These steps use up the enter, so the next one reports a stay.
  Steps(3);
  log.clear();
  Steps(1);
  EXPECT_EQ(log, (std::vector<std::string>{"FixedUpdate", "FixedStep", "TriggerStay"}));
}

}  // namespace
}  // namespace physics_test
