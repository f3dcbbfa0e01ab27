// The shipped chair driven by the player's controls on the test courses.
#include <algorithm>
#include <cmath>
#include <memory>

#include "player_fixture.h"

namespace player_test {
namespace {

// Holds simulated keys on a spawned chair and compares its speed, wheel torques and controller
// flags with the expected limits. A test builds its ground, spawns the chair, usually lets it
// settle for 30 frames, then presses keys, steps and measures. Where one test needs several
// chairs, the earlier one is destroyed before the next is spawned, so two never react to the same
// keys. Speeds are compared in km/h, except the overall cap and the airborne velocities, which are
// in metres per second.
class ControllerDriveTest : public PlayerTest {
 protected:
  BaseWheelchairController& C(PlayerRefTenLevels& p) { return *p.wcController; }
  // The comparisons are exact on purpose: a wheel that is braked but still driven does not count,
  // nor does one with the thousandfold brake used in the air.
  static bool RearHardBraked(const BaseWheelchairController& c) {
    return c.wheels.wheelRL->brakeTorque() == c.handBrakeTorque && c.wheels.wheelRR->brakeTorque() == c.handBrakeTorque &&
           c.wheels.wheelRL->motorTorque() == 0.0f && c.wheels.wheelRR->motorTorque() == 0.0f;
  }
};

TEST_F(ControllerDriveTest, FullThrottleSettlesNearTheForwardLimitWithTheRearBrakeAtTheLimit) {
  FlatGround();
  PlayerRefTenLevels& p = Spawn();
  Step(30);
  Hold("<Keyboard>/w");
  // Reaches the limit before sampling starts; frames from the acceleration would pull down both
  // the lowest speed and the mean.
  RunFor(4.0);
  float lowest = 1e9f, highest = 0.0f, sum = 0.0f;
  int frames = 0, hardBrakes = 0;
  for (; frames < 180; ++frames) {
    Step();
    const float v = SpeedKmh(p);
    lowest = std::min(lowest, v);
    highest = std::max(highest, v);
    sum += v;
    // Counted frame by frame, because the brake comes and goes at the limit and a single look at
    // the end could miss it.
    hardBrakes += RearHardBraked(C(p)) ? 1 : 0;
  }
  // The mean of 180 frames must lie between 13.2 and 14.8 km/h, while single frames may swing
  // further, from 12.5 to 15.
  EXPECT_NEAR(sum / static_cast<float>(frames), 14.0f, 0.8f);
  EXPECT_GT(lowest, 12.5f);
  EXPECT_LT(highest, 15.0f);
  EXPECT_GT(hardBrakes, 0) << "the limit is held by the hard brake";
  EXPECT_FLOAT_EQ(C(p).currentSpeedLimit, 14.0f);
  EXPECT_FALSE(C(p).reversing);
}

TEST_F(ControllerDriveTest, PullingBackWhileRollingHardBrakesThenReversesNearTheReverseLimit) {
  FlatGround();
  PlayerRefTenLevels& p = Spawn();
  Step(30);
  Hold("<Keyboard>/w");
  RunFor(2.0);
  // Stops the test here if the chair is not rolling fast enough, since pulling back from a near
  // standstill would not exercise the braking.
  ASSERT_GT(ForwardKmh(p), 10.0f);
  Let("<Keyboard>/w");
  Hold("<Keyboard>/s");
  Step(2);
  // Rolling forward: hard brake each step, one line per step, the negative torque still applied.
  EXPECT_GE(log().Count("<color=orange>HardBreak()</color>"), 1);
  // Either result is accepted after two frames: the rear brake at its full value, or the wheel
  // already driven backwards.
  EXPECT_TRUE(C(p).wheels.wheelRL->brakeTorque() == C(p).handBrakeTorque || C(p).wheels.wheelRL->motorTorque() < 0.0f);
  RunFor(6.0);
  EXPECT_TRUE(C(p).reversing);
  EXPECT_LT(ForwardKmh(p), 0.0f);
  // The speed here carries no sign, so the direction needs its own check on the forward speed
  // above.
  EXPECT_NEAR(SpeedKmh(p), 10.0f, 0.8f);
  EXPECT_FLOAT_EQ(C(p).currentSpeedLimit, 10.0f);
  // At the reverse limit only the drive torque stops: no hard brake.
  int hardBrakes = 0;
  for (int i = 0; i < 60; ++i) {
    Step();
    hardBrakes += RearHardBraked(C(p)) ? 1 : 0;
  }
  EXPECT_EQ(hardBrakes, 0);
}

struct SlopeCase {
  float degrees;
  bool holds;
};

TEST_F(ControllerDriveTest, IdleBrakeHoldsOnGentleSlopesAndFreesTheWheelsAboveEightDegrees) {
  // The two angles lie on either side of the eight-degree limit, and no key is held.
  for (const SlopeCase c : {SlopeCase{5.0f, true}, SlopeCase{10.0f, false}}) {
    SCOPED_TRACE(c.degrees);
    engine::GameObject& ramp = Ramp(c.degrees);
    PlayerRefTenLevels& p = SpawnOnRamp(c.degrees);
    Step(30);
    // Taken after settling, so that the drop onto the ramp is not counted as sliding.
    const engine::Vector3 start = p.transform().position();
    RunFor(2.0);
    const float moved = engine::Vector3::Distance(start, p.transform().position());
    BaseWheelchairController& ctl = C(p);
    if (c.holds) {
      EXPECT_LT(moved, 0.01f);
      EXPECT_FALSE(ctl.banguelaState);
      EXPECT_NEAR(ctl.currentDecelerationTorque, ctl.desacelerationTorque, 0.01f);
      // Compared with the current torque, not the configured one, because the current value is
      // only required to come within 0.01 of it.
      for (engine::WheelCollider* w : ctl.wheels.GetWheelsList()) EXPECT_FLOAT_EQ(w->brakeTorque(), ctl.currentDecelerationTorque);
    } else {
      EXPECT_GT(moved, 1.0f);
      EXPECT_TRUE(ctl.banguelaState);
      EXPECT_EQ(ctl.currentDecelerationTorque, 0.0f);
      for (engine::WheelCollider* w : ctl.wheels.GetWheelsList()) EXPECT_EQ(w->brakeTorque(), 0.0f);
    }
    // Chair and ramp both go before the next angle, or the second ramp would stand in the first.
    engine::DestroyImmediate(&p.gameObject());
    engine::DestroyImmediate(&ramp);
  }
}

TEST_F(ControllerDriveTest, InTheAirNoDriveTorqueAndTheBrakedWheelsHoldAThousandfoldBrake) {
  FlatGround();
  PlayerRefTenLevels& p = Spawn({0.0f, 30.0f, 0.0f});
  Hold("<Keyboard>/w");
  // Still slower than the forward limit: falling faster would add the limit's hard brake (x1).
  Step(10);
  BaseWheelchairController& ctl = C(p);
  ASSERT_FALSE(ctl.isGrounded);
  // Ten frames are a sixth of a second, so under normal gravity the fall reaches about 1.6 m/s, or
  // 6 km/h, against a limit of 14.
  ASSERT_LT(ctl.getCurrentRbSpeed, ctl.forwardSpeed->maxSpeedLimit);
  for (engine::WheelCollider* w : ctl.wheels.GetWheelsList()) EXPECT_EQ(w->motorTorque(), 0.0f);
  EXPECT_FLOAT_EQ(ctl.wheels.wheelRL->brakeTorque(), ctl.handBrakeTorque * 1000.0f);
  EXPECT_FLOAT_EQ(ctl.wheels.wheelRR->brakeTorque(), ctl.handBrakeTorque * 1000.0f);
  // The preset brakes the rear wheels only; the front ones keep theirs (none in the air).
  EXPECT_EQ(ctl.wheels.wheelFL->brakeTorque(), 0.0f);
  EXPECT_EQ(ctl.currentDecelerationTorque, 0.0f);
  EXPECT_EQ(ctl.currentAcceleration, 0.0f);
}

TEST_F(ControllerDriveTest, BrakeHeldWithThrottleBrakesAndStillDrives) {
  FlatGround();
  PlayerRefTenLevels& p = Spawn();
  Step(30);
  Hold("<Keyboard>/ctrl");
  Hold("<Keyboard>/w");
  Step(10);
  const BaseWheelchairController& ctl = C(p);
  EXPECT_FLOAT_EQ(ctl.wheels.wheelRL->brakeTorque(), ctl.handBrakeTorque);
  // The held brake does not cut the motor, unlike the hard brake at the speed limit, which leaves
  // no motor torque on the rear wheels.
  EXPECT_FLOAT_EQ(ctl.wheels.wheelRL->motorTorque(), ctl.currentTorque);
  EXPECT_GT(ctl.currentTorque, 0.0f);
  EXPECT_LT(SpeedKmh(p), 0.5f);
}

struct CapCase {
  bool groundOnly;
  bool clampedInTheAir;
};

// The overall cap is in metres per second; with isGroundOnly a chair in the air is never clamped.
TEST_F(ControllerDriveTest, OverallSpeedCapIsInMetresPerSecond) {
  FlatGround();
  PlayerRefTenLevels& p = Spawn();
  C(p).limitSpeed = true;
  // 2 m/s is 7.2 km/h, well under the forward limit of 14, so it is this cap that holds the speed.
  C(p).maxSpeedLimit = 2.0f;
  Step(30);
  Hold("<Keyboard>/w");
  RunFor(2.5);
  // Clamped before each step, the speed swings a little about the cap as the motor pulls.
  float slowest = 1e9f, fastest = 0.0f;
  // The condition returns false every time, so this runs the full half second and serves only to
  // sample the speed.
  RunUntil(
      [&] {
        slowest = std::min(slowest, SpeedKmh(p));
        fastest = std::max(fastest, SpeedKmh(p));
        return false;
      },
      0.5);
  EXPECT_NEAR(slowest, 7.2f, 0.4f);
  EXPECT_NEAR(fastest, 7.2f, 0.4f);
  engine::DestroyImmediate(&p.gameObject());
  Let("<Keyboard>/w");

  for (const CapCase c : {CapCase{true, false}, CapCase{false, true}}) {
    SCOPED_TRACE(c.groundOnly);
    PlayerRefTenLevels& flying = Spawn({0.0f, 40.0f, 0.0f});
    C(flying).limitSpeed = true;
    C(flying).isGroundOnly = c.groundOnly;
    C(flying).maxSpeedLimit = 2.0f;
    RunFor(1.0);
    if (c.clampedInTheAir) {
      // The margin of 0.3 leaves room for gravity acting after the clamp; unclamped, a second of
      // free fall gives nearly 10 m/s.
      EXPECT_LE(flying.rb->velocity().magnitude(), 2.3f);
    } else {
      EXPECT_GT(flying.rb->velocity().magnitude(), 8.0f);
    }
    engine::DestroyImmediate(&flying.gameObject());
  }
}

TEST_F(ControllerDriveTest, MaxAllowedRpmKeepsTheForwardLimitOfCreation) {
  FlatGround();
  PlayerRefTenLevels& p = Spawn({0.0f, kRideHeight, 0.0f}, engine::Quaternion::identity(), nullptr);
  EXPECT_FLOAT_EQ(C(p).maxAllowedRPM, 14.0f * 15.0f);
  auto faster = std::make_unique<WheelChairDataPreset>();
  faster->forwardSpeed = std::make_shared<WcSpeedSetup>(20.0f, 45.0f, 60.0f, 40.0f, true);
  C(p).ApplyPreset(faster.get());
  EXPECT_FLOAT_EQ(C(p).forwardSpeed->maxSpeedLimit, 20.0f);
  // Still 210: following the new limit of 20 would give 300. Applying a preset must leave this
  // value alone.
  EXPECT_FLOAT_EQ(C(p).maxAllowedRPM, 14.0f * 15.0f);
  // The chair is destroyed while the preset still exists, so it cannot outlive a pointer it was
  // given.
  engine::DestroyImmediate(&p.gameObject());
}

TEST_F(ControllerDriveTest, FirstMovementIsRaisedOnceWithOneLog) {
  FlatGround();
  PlayerRefTenLevels& p = Spawn();
  int raised = 0;
  C(p).OnFirstMovement.AddListener([&] { ++raised; });
  Step(30);
  EXPECT_EQ(raised, 0);
  // Steering alone is enough to count as movement; the throttle pressed later must not raise the
  // event again.
  Hold("<Keyboard>/a");
  Step();
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(C(p).onFirstMovementInvoked);
  Let("<Keyboard>/a");
  Step(10);
  Hold("<Keyboard>/w");
  Step(10);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(log().Count("=== PRIMEIRO MOVIMENTO ==="), 1);
}

TEST_F(ControllerDriveTest, TurnAroundOnTheGroundSnapsToTheOppositeHeadingAndNeverStartsInTheAir) {
  FlatGround();
  PlayerRefTenLevels& p = Spawn();
  C(p).enableTurnArrow = true;
  Step(30);
  Hold("<Keyboard>/v");
  Step();
  Let("<Keyboard>/v");
  EXPECT_TRUE(C(p).isTurning);
  // 540 is half a turn plus a full one, so a start of 270 gives 810 and wraps to 90.
  EXPECT_FLOAT_EQ(C(p).targetAngle, std::fmod(C(p).startAngle + 540.0f, 360.0f));
  ASSERT_TRUE(RunUntil([&] { return !C(p).isTurning; }, 2.0));
  EXPECT_NEAR(p.transform().eulerAngles().y, C(p).targetAngle, 0.05f);
  engine::DestroyImmediate(&p.gameObject());

  PlayerRefTenLevels& flying = Spawn({0.0f, 30.0f, 0.0f});
  // The same setting and key as on the ground, so only the height can explain the refusal.
  C(flying).enableTurnArrow = true;
  Step(5);
  Hold("<Keyboard>/v");
  Step();
  EXPECT_FALSE(C(flying).isTurning);
}

}  // namespace
}  // namespace player_test
