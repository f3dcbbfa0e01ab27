// The pieces of the wheel model on their own: friction curves and the rolling block.
#include <cmath>

#include "../../../engine/physics/wheel_solver.h"
#include "engine/physics/wheel_types.h"
#include "gtest/gtest.h"

namespace physics_test {
namespace {

using engine::WheelFrictionCurve;
using engine::physics::WheelSolver;

TEST(WheelFrictionCurveTest, TwoSegmentsThenFlatScaledByStiffness) {
  const WheelFrictionCurve c{0.3f, 1.0f, 0.8f, 0.5f, 3.0f};
  struct Case {
    float slip, expected;
  };
  const Case cases[] = {
      {0.0f, 0.0f},  {0.15f, 1.5f}, {0.3f, 3.0f},  {-0.3f, 3.0f},  // rising to the extremum
      {0.55f, 2.25f}, {0.8f, 1.5f},                                 // falling to the asymptote
      {2.0f, 1.5f},  {-50.0f, 1.5f},                                // flat beyond
  };
  for (const Case& k : cases) EXPECT_NEAR(c.Evaluate(k.slip), k.expected, 1e-5f) << "slip " << k.slip;
  EXPECT_EQ((WheelFrictionCurve{0.3f, 1.0f, 0.8f, 0.5f, 0.0f}).Evaluate(0.3f), 0.0f);
}

TEST(WheelRollingBlock, BrakesStopButNeverReverseAndTyresSlipAtTheirLimit) {
  const float inertia = 0.04f, radius = 0.2f, invMass = 1.0f / 15.0f;
  struct Case {
    const char* what;
    float freeSpin, contactSpeed, brake, limit;
    float impulse, spin;  // expected; NAN: not checked
  };
  const Case cases[] = {
      // Free wheel: the contact and the rim meet, nothing slips.
      {"rolls with the ground", 0.0f, 1.0f, 0.0f, 100.0f, NAN, NAN},
      // A strong brake holds the wheel and the tyre stops the contact.
      {"held", 0.0f, 0.05f, 10.0f, 100.0f, -0.05f * 15.0f, 0.0f},
      // Locked but the tyre cannot stop the body: it slides at the limit, wheel still.
      {"locked and sliding", 0.0f, 3.0f, 1e6f, 2.0f, -2.0f, 0.0f},
      // A weak brake on a fast wheel slows it and is used up.
      {"brake drags", 20.0f, 4.0f, 0.1f, 100.0f, NAN, NAN},
      // A tyre without grip: the brake stops the spin but cannot push it backwards.
      {"no grip, braked", 5.0f, 0.0f, 1e6f, 0.0f, 0.0f, 0.0f},
      {"no grip, spinning down", 5.0f, 0.0f, 0.1f, 0.0f, 0.0f, 5.0f - 0.1f / 0.04f},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const WheelSolver::Rolling r = WheelSolver::SolveRolling(k.freeSpin, k.contactSpeed, invMass, radius, inertia, k.brake, k.limit);
    if (!std::isnan(k.impulse)) {
      EXPECT_NEAR(r.impulse, k.impulse, 1e-4f);
    }
    if (!std::isnan(k.spin)) {
      EXPECT_NEAR(r.spin, k.spin, 1e-4f);
    }
    EXPECT_LE(std::fabs(r.impulse), k.limit + 1e-5f);
    // Never turned the other way by the brake.
    if (k.brake > 0.0f && k.freeSpin > 0.0f) {
      EXPECT_GE(r.spin, 0.0f);
    }
    if (std::fabs(r.impulse) < k.limit - 1e-4f) {
      // Not at the limit: no slip at the end.
      EXPECT_NEAR(r.spin * radius, k.contactSpeed + r.impulse * invMass, 1e-4f);
    }
  }
  EXPECT_EQ(WheelSolver::Brake(-3.0f, 1.0f, 1.0f), -2.0f);
  EXPECT_EQ(WheelSolver::Brake(-3.0f, 5.0f, 1.0f), 0.0f);
}

}  // namespace
}  // namespace physics_test
