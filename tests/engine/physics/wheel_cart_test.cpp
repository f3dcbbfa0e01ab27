// The four-wheeled test cart (60 kg, chair-preset springs and dampers) at the game's 50 Hz.
#include <cmath>
#include <cstring>

#include "engine/math/mathf.h"
#include "sim_fixture.h"

namespace physics_test {
namespace {

// Signed speed along the cart's own nose: negative when it rolls backwards, and blind to sideways
// sliding.
float Forward(const Cart& c) { return Vector3::Dot(c.body->velocity(), c.body->pose().rotation * Vector3::forward()); }

TEST(WheelCart, SettlesOnFlatGroundWithinOneSecondWithoutBouncingOut) {
  // The four combinations lie around the design's defaults of 26000 and 2250, so the suspension
  // must hold over a range and not just at one tuned point.
  for (const float spring : {25000.0f, 28000.0f}) {
    for (const float damper : {2000.0f, 2500.0f}) {
      SCOPED_TRACE(testing::Message() << "spring " << spring << " damper " << damper);
      SimWorld w;
      Ground(w);
      CartDesign design;
      design.spring = spring;
      design.damper = damper;
      // The mounts start at y = 0.35 and the extended wheels reach 0.1 + 0.2 = 0.3 m below them,
      // which leaves a drop of 5 cm.
      Cart cart = MakeCart(w, {}, design, Quaternion::identity(), 0.45f);  // dropped from a few cm
      bool landed = false;
      for (int i = 0; i < 50; ++i) {
        w.Step(kStep);
        // Stays set from the first step with all four wheels down. Any later step with a wheel in
        // the air then counts as a bounce.
        if (cart.AllGrounded()) landed = true;
        if (landed) {
          EXPECT_TRUE(cart.AllGrounded()) << "a wheel left the ground at step " << i;
        }
      }
      // Without this, a cart that never came down would pass the loop unchecked.
      EXPECT_TRUE(landed);
      EXPECT_LT(std::fabs(cart.body->velocity().y), 0.01f);
      const float height = cart.body->pose().position.y;
      Simulate(w, 1.0f);
      EXPECT_NEAR(cart.body->pose().position.y, height, 0.002f);
      // Load per wheel over the spring rate: the compression at rest.
      const float compression = 60.0f * 9.81f / 4.0f / spring;
      // Each wheel carries about 147 N. At 25000 N/m that is 5.9 mm of compression, so about 94 mm
      // of the 100 mm travel stay extended.
      EXPECT_NEAR(cart.wheels[0]->extension(), design.travel - compression, 0.002f);
      EXPECT_NEAR(cart.wheels[0]->contact().force, 60.0f * 9.81f / 4.0f, 15.0f);
    }
  }
}

TEST(WheelCart, MotorTorqueDrivesItAndRpmAgreesWithSpeedAndRadius) {
  SimWorld w;
  Ground(w);
  Cart cart = MakeCart(w, {});
  Simulate(w, 0.5f);
  // Only the rear wheels are driven. The front ones can turn only through their grip on the
  // ground, yet the loop below holds them to the same speed.
  cart.wheels[2]->input.motorTorque = 15.0f;
  cart.wheels[3]->input.motorTorque = 15.0f;
  Simulate(w, 2.0f);
  const float speed = Forward(cart);
  EXPECT_GT(speed, 1.0f);
  for (SimWheel* wheel : cart.wheels) {
    // Turns per minute times the circumference, over 60. With a radius of 0.2 m, 60 rpm is about
    // 1.26 m/s.
    const float rimSpeed = wheel->rpm() * 2.0f * engine::Mathf::PI * wheel->settings.radius / 60.0f;
    EXPECT_NEAR(rimSpeed, speed, 0.02f * speed);
  }
  // It went straight ahead.
  EXPECT_NEAR(cart.body->pose().position.x, 0.0f, 0.01f);
}

TEST(WheelCart, BrakeOf75HoldsOnFiveDegreesWithoutCreepOrJitter) {
  SimWorld w;
  Ground(w, 1, 5.0f);
  const Quaternion tilt = Quaternion::AngleAxis(5.0f, Vector3::right());
  // The cart gets the same tilt as the slab, whose top face passes through the origin, so all four
  // wheels start equally far from the surface.
  Cart cart = MakeCart(w, {}, {}, tilt);
  cart.Brake(75.0f);
  Simulate(w, 1.0f);
  const Vector3 start = cart.body->pose().position;
  float worstSpeed = 0.0f;
  for (int i = 0; i < 100; ++i) {
    w.Step(kStep);
    // The distance check below sees only where the cart ends up. The highest speed also catches a
    // shake that returns to the same place.
    worstSpeed = std::max(worstSpeed, cart.body->velocity().magnitude());
    for (SimWheel* wheel : cart.wheels) EXPECT_EQ(wheel->rpm(), 0.0f);
  }
  EXPECT_LT(Vector3::Distance(cart.body->pose().position, start), 0.01f);
  EXPECT_LT(worstSpeed, 0.002f);
}

TEST(WheelCart, WithoutBrakeItRollsDownTenDegrees) {
  SimWorld w;
  Ground(w, 1, 10.0f);
  const Quaternion tilt = Quaternion::AngleAxis(10.0f, Vector3::right());
  Cart cart = MakeCart(w, {}, {}, tilt);
  // A block sliding without friction would cover about 3.4 m along the slope in this time, so the
  // 2 m asked for leave room for the spin of the wheels.
  Simulate(w, 2.0f);
  // Downhill is +Z; free wheels roll (a little slower than a sliding block, the wheels spin up).
  EXPECT_GT(cart.body->pose().position.z, 2.0f);
  EXPECT_GT(cart.wheels[0]->rpm(), 0.0f);
}

TEST(WheelCart, AHugeBrakeLocksTheWheelsWithoutTurningThemBackwards) {
  SimWorld w;
  Ground(w);
  Cart cart = MakeCart(w, {});
  Simulate(w, 0.5f);
  cart.body->SetVelocity({0.0f, 0.0f, 3.0f});
  w.Step(kStep);
  // Applied as a plain deceleration over one step, this torque would carry the wheels far past
  // zero into reverse. The brake may only take away the spin that is there.
  cart.Brake(10000000.0f);
  // Starting from zero, it can only record negative rpm, so the final check fails if any wheel
  // ever turned backwards.
  float slowest = 0.0f;
  for (int i = 0; i < 100; ++i) {
    w.Step(kStep);
    for (SimWheel* wheel : cart.wheels) slowest = std::min(slowest, wheel->rpm());
    EXPECT_EQ(cart.wheels[2]->rpm(), 0.0f);
  }
  EXPECT_GE(slowest, 0.0f);
  EXPECT_LT(cart.body->velocity().magnitude(), 0.01f);  // slid to a stop on locked wheels
  // The stop takes some distance: locked wheels slow the cart by friction and do not pin it in
  // place.
  EXPECT_GT(cart.body->pose().position.z, 0.2f);
}

TEST(WheelCart, SidewaysFrictionStopsASidewaysSlide) {
  SimWorld w;
  Ground(w);
  Cart cart = MakeCart(w, {});
  Simulate(w, 0.5f);
  // Straight across the rolling direction, so only sideways friction can slow it. Stopping from 3
  // m/s within 1 m takes at least 4.5 m/s² on average.
  cart.body->SetVelocity({3.0f, 0.0f, 0.0f});
  Simulate(w, 1.0f);
  EXPECT_LT(std::fabs(cart.body->velocity().x), 0.01f);
  EXPECT_LT(cart.body->pose().position.x, 1.0f);
}

TEST(WheelCart, ZeroStiffnessGivesNoGrip) {
  SimWorld w;
  Ground(w);
  CartDesign design;
  design.forward.stiffness = 0.0f;
  design.sideways.stiffness = 0.0f;
  Cart cart = MakeCart(w, {}, design);
  Simulate(w, 0.5f);
  cart.body->SetVelocity({3.0f, 0.0f, 0.0f});
  cart.Motor(50.0f);
  Simulate(w, 0.5f);
  EXPECT_NEAR(cart.body->velocity().x, 3.0f, 0.05f);  // still sliding sideways
  EXPECT_NEAR(cart.body->velocity().z, 0.0f, 0.01f);  // the spinning wheels push nothing
  // Shows that the torque did reach the wheels, so the missing forward speed comes from the lack
  // of grip and not from an idle motor.
  EXPECT_GT(cart.wheels[0]->rpm(), 100.0f);
}

TEST(WheelCart, RidesAlongOnAMovingKinematicPlatform) {
  SimWorld w;
  // Half the deck's thickness below zero puts its top face at y = 0, so the carts can be placed as
  // on the ground.
  SimBody& deck = w.CreateBody(BodyKind::Kinematic, {{0.0f, -0.25f, 0.0f}, Quaternion::identity()});
  deck.SetParts({Box({6.0f, 0.5f, 6.0f}, 1)});
  // The deck moves forward: under the braked cart along its wheels, under the free cart (turned
  // across the motion) sideways, where its wheels cannot roll.
  Cart braked = MakeCart(w, {-1.0f, 0.0f, 0.0f}, {}, Quaternion::identity(), 0.42f, 100);
  braked.Brake(75.0f);
  // Ids from 200 keep this cart apart from the first, which uses 100 for its body and 101 to 104
  // for its wheels.
  Cart across = MakeCart(w, {1.0f, 0.0f, 0.0f}, {}, Quaternion::AngleAxis(90.0f, Vector3::up()), 0.42f, 200);
  Simulate(w, 0.5f);
  const float b0 = braked.body->pose().position.z, a0 = across.body->pose().position.z;
  Vector3 at = deck.pose().position;
  for (int i = 0; i < 150; ++i) {
    // Each step advances the target by 0.01 m, so 150 steps make 1.5 m. The target is set before
    // the step that carries the deck there.
    at += Vector3{0.0f, 0.0f, 0.5f} * kStep;
    deck.MovePosition(at);
    w.Step(kStep);
  }
  const float moved = at.z;  // the deck started at z = 0
  for (const Cart* c : {&braked, &across}) {
    EXPECT_TRUE(c->AllGrounded());
    EXPECT_NEAR(c->body->velocity().z, 0.5f, 0.01f);
  }
  // The deck starts moving without a run-up, so each cart lags a little until friction brings it
  // up to speed. The 5 cm allow for that.
  EXPECT_NEAR(braked.body->pose().position.z - b0, moved, 0.05f);
  EXPECT_NEAR(across.body->pose().position.z - a0, moved, 0.05f);
}

TEST(WheelCart, LengtheningTheSuspensionLiftsTheCartWithoutAJolt) {
  SimWorld w;
  Ground(w);
  Cart cart = MakeCart(w, {});
  Simulate(w, 1.0f);
  const float rideHeight = cart.body->pose().position.y;
  for (SimWheel* wheel : cart.wheels) wheel->settings.suspensionDistance = 0.01f;
  Simulate(w, 1.0f);
  EXPECT_LT(cart.body->pose().position.y, rideHeight - 0.08f);  // sat down on the short travel
  // The springs are now squeezed by almost the full 0.1 m. Taken at face value that is about 2500
  // N per wheel against a load of 147 N, which would throw the cart upward.
  for (SimWheel* wheel : cart.wheels) wheel->settings.suspensionDistance = 0.1f;
  float fastestUp = 0.0f;
  for (int i = 0; i < 75; ++i) {
    w.Step(kStep);
    fastestUp = std::max(fastestUp, cart.body->velocity().y);
    EXPECT_TRUE(cart.AllGrounded());
  }
  EXPECT_LT(fastestUp, 0.4f);
  EXPECT_NEAR(cart.body->pose().position.y, rideHeight, 0.003f);
}

TEST(WheelCart, SameInputsGiveBitIdenticalRuns) {
  // Each run builds its own world, so nothing can carry over from the first to the second.
  const auto run = [] {
    SimWorld w;
    Ground(w);
    Cart cart = MakeCart(w, {});
    cart.wheels[2]->input.motorTorque = 20.0f;
    // Steering while driving brings sideways friction and turning into the run, where a straight
    // drive would leave them almost unused.
    cart.wheels[0]->input.steerAngle = 20.0f;
    cart.wheels[1]->input.steerAngle = 20.0f;
    Simulate(w, 3.0f);
    return cart.body->pose();
  };
  const Pose a = run(), b = run();
  // Compares the bytes because a tolerance would hide a difference in the last bit, which can grow
  // over a longer run.
  EXPECT_EQ(std::memcmp(&a, &b, sizeof(Pose)), 0);
}

}  // namespace
}  // namespace physics_test
