// Centre of mass on steep climbs and the visible wheels, on the shipped chair.
#include "player_fixture.h"

namespace player_test {
namespace {

class StabilityTest : public PlayerTest {};

struct ShiftCase {
  const char* name;
  bool facingUp;
  bool fallingHighSlopes;
  float mint, max;  // < 0: the measured slope itself
  // Share of the way from the default centre to the target; < 0: the share the measured slope gives.
  float share;
  engine::Vector3 target;
};

TEST_F(StabilityTest, CentreOfMassShiftsWithTheClimbAndReturnsOffSteepGround) {
  // 15 degrees: steep enough for the shift, gentle enough that the raised centre keeps all four
  // wheels down (from about 19 degrees the shifted chair rears up, as the shift intends).
  const float degrees = 15.0f;
  const ShiftCase cases[] = {
      // About half way from 5 to 25 degrees: that share of the way to the preset's target.
      {"nose up", true, true, 5.0f, 25.0f, -1.0f, {0.0f, 0.15f, -0.15f}},
      // Nose down with forwardCenterMass: only z moves, toward offset - initial z (0 - 0.05).
      {"nose down", false, true, 5.0f, 25.0f, -1.0f, {0.0f, -0.3f, -0.05f}},
      {"switch off", true, false, 5.0f, 25.0f, 0.0f, {}},
      {"equal range", true, true, 5.0f, 5.0f, 0.0f, {}},
      {"slope exactly at the minimum", true, true, -1.0f, 25.0f, 0.0f, {}},
  };
  const engine::Vector3 initial{0.0f, -0.3f, 0.05f};
  for (const ShiftCase& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject& ramp = Ramp(degrees);
    const engine::Quaternion rotation =
        c.facingUp ? engine::Quaternion::Euler(-degrees, 0.0f, 0.0f) : engine::Quaternion::Euler(degrees, 180.0f, 0.0f);
    const engine::Quaternion slope = engine::Quaternion::Euler(-degrees, 0.0f, 0.0f);
    PlayerRefTenLevels& p = Spawn(slope * engine::Vector3{0.0f, kRideHeight, 0.0f}, rotation);
    BaseWheelchairController& ctl = *p.wcController;
    ctl.FallingHighSlopes = c.fallingHighSlopes;
    ctl.mintInclination = c.mint;
    ctl.maxInclination = c.max;
    Hold("<Keyboard>/ctrl");
    Step(10);
    ASSERT_TRUE(ctl.fullIsGrounded);
    if (c.mint < 0.0f) ctl.mintInclination = ctl.getCurrentSlope;
    RunFor(3.0);
    const float share = c.share >= 0.0f ? c.share : (ctl.getCurrentSlope - c.mint) / (c.max - c.mint);
    if (c.share < 0.0f) {
      EXPECT_NEAR(share, 0.5f, 0.05f);
    }
    const engine::Vector3 expected = initial + (c.target - initial) * share;
    const engine::Vector3 com = p.rb->centerOfMass();
    EXPECT_NEAR(com.x, expected.x, 0.002f);
    EXPECT_NEAR(com.y, expected.y, 0.002f);
    EXPECT_NEAR(com.z, expected.z, 0.002f);
    Let("<Keyboard>/ctrl");
    engine::DestroyImmediate(&p.gameObject());
    engine::DestroyImmediate(&ramp);
  }
}

TEST_F(StabilityTest, VisibleWheelsFollowTheirColliders) {
  FlatGround();
  PlayerRefTenLevels& p = Spawn();
  // Standing and steering: the wheels turn without rolling.
  Hold("<Keyboard>/d");
  RunFor(1.0);
  const BaseWheelchairController& ctl = *p.wcController;
  const std::pair<engine::WheelCollider*, engine::Transform*> pairs[] = {
      {ctl.wheels.wheelFL.get(), ctl.tires.wheelFL.get()},
      {ctl.wheels.wheelFR.get(), ctl.tires.wheelFR.get()},
      {ctl.wheels.wheelRL.get(), ctl.tires.wheelRL.get()},
      {ctl.wheels.wheelRR.get(), ctl.tires.wheelRR.get()},
  };
  for (const auto& [wheel, tire] : pairs) {
    engine::Vector3 position;
    engine::Quaternion rotation;
    wheel->GetWorldPose(position, rotation);
    EXPECT_LT(engine::Vector3::Distance(tire->position(), position), 0.001f);
    EXPECT_LT(engine::Quaternion::Angle(tire->rotation(), rotation), 0.5f);
  }
  // The front wheels carry the steering.
  EXPECT_FLOAT_EQ(ctl.wheels.wheelFL->steerAngle(), ctl.minSteer);
  EXPECT_EQ(ctl.wheels.wheelRL->steerAngle(), 0.0f);
}

}  // namespace
}  // namespace player_test
