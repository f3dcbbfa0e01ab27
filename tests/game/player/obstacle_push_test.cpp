// The push the chair takes from marked obstacles.
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_types.h"
#include "player/push/obstacle_pump_setup.h"
#include "player_fixture.h"

namespace player_test {
namespace {

// Feeds the chair's collision component hand-built collisions and, in the last test, a real one,
// then reads the body's velocity, the cool-down counter and the log. Obstacle builds a body with
// or without a marker and Hit wraps it in a collision, so marker, contact and relative velocity
// can be chosen separately. The hand-built hits need no touching bodies, which is why their
// obstacles can stand metres away from the chair. A push shows in the velocity only after a
// physics step, so the tests call OnCollisionEnter, step, and then measure.
class ObstaclePushTest : public PlayerTest {
 protected:
  engine::GameObject& Obstacle(const std::string& name, engine::Vector3 position, bool marked, float force = 120.0f,
                               float torque = 0.0f) {
    engine::GameObject& go = engine::CreateGameObject(name);
    // Stays inactive while it is assembled, so the marker already holds its force and torque when
    // activation runs its creation hook.
    go.SetActive(false);
    go.transform().SetPosition(position);
    go.AddComponent<engine::Rigidbody>();
    go.AddComponent<engine::BoxCollider>().set_size({2.0f, 1.0f, 0.5f});
    if (marked) {
      auto& marker = go.AddComponent<ObstaclePumpSetup>();
      marker.forceMultiplier = force;
      marker.randomTorque = torque;
    }
    go.SetActive(true);
    return go;
  }
  static engine::Collision Hit(engine::GameObject& obstacle, bool withContact, engine::Vector3 relativeVelocity) {
    engine::Collision c;
    c.gameObject = &obstacle;
    c.collider = obstacle.GetComponent<engine::BoxCollider>();
    c.rigidbody = obstacle.GetComponent<engine::Rigidbody>();
    c.relativeVelocity = relativeVelocity;
    // The normal has length 3 on purpose: a push of exactly forceMultiplier shows it is normalised
    // first (120, not 360).
    if (withContact) c.contacts.push_back({{0.0f, 0.3f, 0.25f}, {0.0f, 0.0f, -3.0f}, 0.0f, nullptr, c.collider});
    return c;
  }
  static constexpr const char* kPushLog = "Pump Impulso aplicado na direção do impacto";
  static constexpr const char* kTorqueLog = "Rotação aleatória aplicada ao player nos eixos X/Z";
};

TEST_F(ObstaclePushTest, MarkerMakesItsBodyKinematicWithUnitMass) {
  engine::GameObject& obstacle = Obstacle("Bumper", {0.0f, 5.0f, 0.0f}, true);
  const auto* body = obstacle.GetComponent<engine::Rigidbody>();
  EXPECT_TRUE(body->isKinematic());
  EXPECT_EQ(body->mass(), 1.0f);
}

TEST_F(ObstaclePushTest, PushAlongTheContactNormalThenACoolDown) {
  // In the air, so no tyre takes anything off the push.
  PlayerRefTenLevels& p = Spawn({0.0f, 50.0f, 0.0f});
  engine::GameObject& marked = Obstacle("Bumper", {0.0f, 0.5f, 5.0f}, true);
  engine::GameObject& other = Obstacle("Bumper 2", {2.0f, 0.5f, 5.0f}, true);
  engine::GameObject& wall = Obstacle("Wall", {-3.0f, 0.5f, 5.0f}, false);
  Step(30);
  CollisionAddImpulse& pump = *p.collisionPump;
  int pushes = 0;
  pump.OnCollision.AddListener([&] { ++pushes; });

  pump.OnCollisionEnter(Hit(wall, true, {}));
  EXPECT_EQ(pushes, 0);
  EXPECT_GE(pump.seconds, 0.0f) << "unmarked bodies never start the cool-down";

  pump.OnCollisionEnter(Hit(marked, true, {0.0f, 0.0f, 1.0f}));
  // A different obstacle is refused as well, because the cool-down belongs to the chair's
  // component and not to the obstacle that was hit.
  pump.OnCollisionEnter(Hit(other, true, {0.0f, 0.0f, 1.0f}));
  EXPECT_EQ(pushes, 1);
  // A push drops the counter below zero, and game time has to bring it back up before the next
  // one.
  EXPECT_FLOAT_EQ(pump.seconds, -pump.minTimeToCollision);
  EXPECT_EQ(log().Count(kPushLog), 1);
  EXPECT_EQ(log().Count(kTorqueLog), 0) << "no torque step for a marker without torque";
  // The impulse (unit normal times forceMultiplier) acts in the next physics step.
  ASSERT_TRUE(RunUntil([&] { return p.rb->velocity().z < -1.0f; }, 0.1));
  // Gravity changes only y, so the z velocity is the impulse divided by the mass.
  EXPECT_NEAR(p.rb->velocity().z, -120.0f / p.rb->mass(), 0.02f);

  // After minTimeToCollision of game time the next push may happen.
  RunFor(0.1);
  pump.OnCollisionEnter(Hit(other, true, {0.0f, 0.0f, 1.0f}));
  EXPECT_EQ(pushes, 2);
}

TEST_F(ObstaclePushTest, TippingTorqueGrowsWithTheImpactUpToItsCap) {
  FlatGround();
  PlayerRefTenLevels& p = Spawn();
  // With a force of 0 only the torque can turn the chair.
  engine::GameObject& bumper = Obstacle("Bumper", {0.0f, 0.5f, 5.0f}, true, 0.0f, 20.0f);
  Step(30);
  CollisionAddImpulse& pump = *p.collisionPump;
  // The rotation left from settling is subtracted, so only the torque's share is judged.
  const engine::Vector3 before = p.rb->angularVelocity();
  // |relative velocity| 2 x 20 = 40, capped at 20: a torque impulse of (-20, 0, 0).
  pump.OnCollisionEnter(Hit(bumper, true, {0.0f, 0.0f, 2.0f}));
  Step(2);
  EXPECT_LT(p.rb->angularVelocity().x - before.x, -0.5f);
  EXPECT_EQ(log().Count(kTorqueLog), 1);
}

TEST_F(ObstaclePushTest, ContactWithoutPointsPushesNowhereButStillCounts) {
  FlatGround();
  PlayerRefTenLevels& p = Spawn();
  engine::GameObject& bumper = Obstacle("Bumper", {0.0f, 0.5f, 5.0f}, true);
  // The chair must have come to rest, or leftover settling motion would break the 0.01 m/s bound
  // below.
  Step(60);
  int pushes = 0;
  p.collisionPump->OnCollision.AddListener([&] { ++pushes; });
  p.collisionPump->OnCollisionEnter(Hit(bumper, false, {0.0f, 0.0f, 1.0f}));
  Step(2);
  EXPECT_EQ(pushes, 1);
  EXPECT_LT(p.rb->velocity().magnitude(), 0.01f);
  EXPECT_LT(p.collisionPump->seconds, 0.0f);
}

TEST_F(ObstaclePushTest, DrivingIntoAMarkedObstacleThrowsTheChairBack) {
  FlatGround();
  PlayerRefTenLevels& p = Spawn();
  Obstacle("Bumper", {0.0f, 0.5f, 6.0f}, true, 300.0f, 0.0f);
  Hold("<Keyboard>/w");
  ASSERT_TRUE(RunUntil([&] { return log().Count(kPushLog) > 0; }, 5.0));
  // Released before measuring, so the drive does not work against the throw.
  Let("<Keyboard>/w");
  Step(3);
  EXPECT_LT(ForwardKmh(p), -3.0f);
  EXPECT_EQ(log().Count(kPushLog), 1);
}

}  // namespace
}  // namespace player_test
