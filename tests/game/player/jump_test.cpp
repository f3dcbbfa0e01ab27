// The jump, the air boost and air control on the shipped chair.
#include "engine/physics/wheel_collider.h"
#include "player/jump/wc_air_control_ten_levels.h"
#include "player_fixture.h"

namespace player_test {
namespace {

// Presses the jump, boost and steering keys on a standing, rolling or flying chair and checks
// velocity, suspension travel and event counts. Jump and boost are tapped for one frame, while
// throttle and steering are held over many. An impulse shows in the velocity only after a later
// physics step, so the tests step or wait before they measure it. Some of them replace the jump
// force to get a very short hop or a long flight.
class JumpTest : public PlayerTest {
 protected:
  // The release is not stepped here, so callers step at least once before they tap the same key
  // again.
  void Tap(const char* control) {
    Hold(control);
    Step();
    Let(control);
  }
  // Reads one rear wheel as a sample; where every wheel matters, the tests go through the whole
  // list.
  static float Suspension(const PlayerRefTenLevels& p) { return p.wcController->wheels.wheelRL->suspensionDistance(); }
};

TEST_F(JumpTest, JumpLaunchesWithTheImpulseDropsTheSuspensionAndRestoresItAfterATenth) {
  FlatGround();
  PlayerRefTenLevels& p = Spawn();
  WcJumpFeatureTenLevels& jump = *p.jumpFeature;
  jump.jumpDirection = {0.8f, 1.0f};  // ignored without throttle
  int jumps = 0;
  jump.OnJump.AddListener([&] { ++jumps; });
  Step(60);
  const double pressedAt = engine::Time::timeAsDouble();
  Tap("<Keyboard>/space");
  EXPECT_EQ(jumps, 1);
  EXPECT_TRUE(jump.isJumping);
  // The cool-down counts up from -0.2, and a new jump is refused while it is below zero.
  EXPECT_FLOAT_EQ(jump.seconds, -0.2f);
  for (engine::WheelCollider* w : p.wcController->wheels.GetWheelsList()) EXPECT_FLOAT_EQ(w->suspensionDistance(), 0.01f);
  // The impulse acts in the next physics step: straight up, jumpForce / mass.
  ASSERT_TRUE(RunUntil([&] { return p.rb->velocity().y > 1.0f; }, 0.1));
  EXPECT_NEAR(p.rb->velocity().y, jump.jumpForce / p.rb->mass(), 0.4f);
  EXPECT_NEAR(p.rb->velocity().x, 0.0f, 0.05f);
  EXPECT_NEAR(p.rb->velocity().z, 0.0f, 0.05f);

  ASSERT_TRUE(RunUntil([&] { return Suspension(p) != 0.01f; }, 0.5));
  // Measured in game time from just before the press, with one frame of tolerance, so the
  // suspension may come back after about five to seven frames.
  EXPECT_NEAR(engine::Time::timeAsDouble() - pressedAt, 0.1, 1.0 / 60.0 + 1e-6);
  for (engine::WheelCollider* w : p.wcController->wheels.GetWheelsList()) EXPECT_FLOAT_EQ(w->suspensionDistance(), 0.1f);
  // The vertical speed is checked as well, so that a chair still on its way up is not taken for
  // one that has landed.
  ASSERT_TRUE(RunUntil([&] { return p.wcController->isGrounded && p.rb->velocity().y < 0.1f && !jump.isJumping; }, 3.0));
  EXPECT_EQ(jumps, 1);
}

TEST_F(JumpTest, SecondPressWithinTheCoolDownIsRefused) {
  FlatGround();
  PlayerRefTenLevels& p = Spawn();
  int jumps = 0;
  p.jumpFeature->OnJump.AddListener([&] { ++jumps; });
  p.jumpFeature->jumpForce = 30.0f;  // a hop that lands within the cool-down
  Step(60);
  Tap("<Keyboard>/space");
  // With the tap before it, about 0.05 s have passed, well inside the cool-down of 0.2 s.
  Step(2);
  Tap("<Keyboard>/space");
  EXPECT_EQ(jumps, 1);
  EXPECT_LT(p.jumpFeature->seconds, 0.0f);
}

TEST_F(JumpTest, BackwardJumpIsRefusedWithoutJumpBack) {
  FlatGround();
  PlayerRefTenLevels& p = Spawn();
  int jumps = 0;
  p.jumpFeature->OnJump.AddListener([&] { ++jumps; });
  Step(30);
  Hold("<Keyboard>/s");
  RunFor(1.5);
  // Makes sure the chair really rolls backwards, as the refusal is about reverse motion.
  ASSERT_LE(p.wcController->currentRPM, -5.0f);
  Tap("<Keyboard>/space");
  EXPECT_EQ(jumps, 0);
  // A refused jump must not touch the suspension, which would otherwise be at 0.01.
  EXPECT_FLOAT_EQ(Suspension(p), 0.1f);
}

TEST_F(JumpTest, OneAirBoostPerFlightAndNoneOnTheGround) {
  FlatGround();
  PlayerRefTenLevels& p = Spawn();
  Step(60);
  Tap("<Keyboard>/shift");
  Step();
  EXPECT_EQ(log().Count("BOOST USADO"), 0);
  // A press on the ground must not use up the boost of the next flight.
  EXPECT_FALSE(p.boostFeature->boostUsed);

  Tap("<Keyboard>/space");
  Step(10);
  ASSERT_FALSE(p.wcController->isGrounded);
  Tap("<Keyboard>/shift");
  // The impulse lands in the next physics step, along the chair's flat forward axis.
  Step(2);
  // The jump went straight up from a standstill, so all the forward speed comes from the boost.
  EXPECT_NEAR(p.rb->velocity().z, p.boostFeature->boostForce / p.rb->mass(), 0.3f);
  Step(3);
  Tap("<Keyboard>/shift");
  EXPECT_EQ(log().Count("BOOST USADO"), 1);
  EXPECT_TRUE(p.boostFeature->boostUsed);
  // Landing clears the flag, which makes the boost available again.
  ASSERT_TRUE(RunUntil([&] { return !p.boostFeature->boostUsed; }, 3.0));
  EXPECT_TRUE(p.wcController->isGrounded);
}

TEST_F(JumpTest, AirControlPushesSidewaysAlongTheCameraOnlyInTheAir) {
  FlatGround();
  engine::GameObject& camera = engine::CreateGameObject("Main Camera");
  camera.set_tag("MainCamera");
  PlayerRefTenLevels& p = Spawn();
  auto* air = p.GetComponent<WcAirControlTenLevels>();
  ASSERT_NE(air, nullptr);
  Step(30);
  EXPECT_EQ(air->mainCamera.get(), &camera);
  // The same key on the ground first, as a comparison for the push in the air.
  Hold("<Keyboard>/d");
  Step(30);
  EXPECT_LT(std::fabs(p.rb->velocity().x), 0.05f) << "no push on the ground";
  Let("<Keyboard>/d");
  // A stronger jump keeps the chair in the air for the half second of steering that follows.
  p.jumpFeature->jumpForce = 400.0f;
  Tap("<Keyboard>/space");
  Hold("<Keyboard>/d");
  Step(30);
  // About one push of airControlForce per physics step: 5 m/s^2 over the flight so far.
  EXPECT_GT(p.rb->velocity().x, 1.0f);
  // Half a second at 5 m/s^2 gives about 2.5 m/s, inside the range of 1 to 3.
  EXPECT_LT(p.rb->velocity().x, 3.0f);
}

TEST_F(JumpTest, APlayerLostAfterCreationIsReportedOnceAndEveryStepIsSkipped) {
  FlatGround();
  PlayerRefTenLevels& p = Spawn();
  WcJumpFeatureTenLevels& jump = *p.jumpFeature;
  int jumps = 0;
  jump.OnJump.AddListener([&] { ++jumps; });
  Step(60);
  jump.player = nullptr;  // no controller, no rigid body
  jump.isJumping = true;  // the levelling step runs every frame too
  Tap("<Keyboard>/space");
  Step(10);
  // Called directly too, since both methods must cope with a missing player without relying on the
  // key handling.
  jump.JumpUp();
  jump.PlaneChair();
  EXPECT_EQ(jumps, 0);
  EXPECT_EQ(log().Count("WcJumpFeatureTenLevels em " + p.gameObject().name() +
                        ": player, wcController ou rigidbody não referenciado; o pulo fica desligado."),
            1);
}

}  // namespace
}  // namespace player_test
