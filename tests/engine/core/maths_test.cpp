/*
 * Pins down the sign, range and clamping conventions of the vector, quaternion and scalar helpers
 * against answers worked out by hand. Rotations are judged by where they send a basis vector, by
 * the angle between two of them, or by their Euler angles where the answer is unambiguous. The
 * tests share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Maths, HandednessOfTheFrame) {
  ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());  // +90 yaw turns Z into X
  ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::forward(), Vector3::down());   // +X tips the nose down
  ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::right(), Vector3::up());
  ExpectNear(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
}

TEST(Maths, EulerAnglesRoundTripInZeroTo360) {
  const Vector3 cases[] = {{10, 20, 30}, {350, 10, 5}, {45, 270, 180}, {0, 359, 0}, {80, 120, 340}};
  for (const Vector3& e : cases) {
    const Vector3 back = Quaternion::Euler(e).eulerAngles();
    EXPECT_GE(back.x, 0.0f);
    EXPECT_LT(back.x, 360.0f);
    EXPECT_GE(back.y, 0.0f);
    EXPECT_LT(back.y, 360.0f);
    // Compares the rotations and not the triples, because different Euler angles can describe one
    // orientation.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(back), Quaternion::Euler(e)), 0.0f, 0.05f);
  }
  ExpectNear(Quaternion::Euler(-10, 0, 0).eulerAngles(), Vector3{350, 0, 0}, 1e-3f);
}

TEST(Maths, LookRotationFromToAndSlerp) {
  ExpectNear(Quaternion::LookRotation(Vector3::right()) * Vector3::forward(), Vector3::right());
  ExpectNear(Quaternion::FromToRotation(Vector3::up(), Vector3::forward()) * Vector3::up(), Vector3::forward());
  const Quaternion half = Quaternion::Slerp(Quaternion::identity(), Quaternion::Euler(0, 90, 0), 0.5f);
  EXPECT_NEAR(half.eulerAngles().y, 45.0f, 1e-3f);
  EXPECT_NEAR(Quaternion::Slerp(Quaternion::identity(), Quaternion::Euler(0, 90, 0), 2.0f).eulerAngles().y, 90.0f,
              1e-3f);  // t is clamped
}

TEST(Maths, ScalarHelpers) {
  // The short way crosses zero: 10 - 350 is -340, and adding 360 gives 20.
  EXPECT_FLOAT_EQ(engine::Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
  EXPECT_FLOAT_EQ(engine::Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
  EXPECT_FLOAT_EQ(engine::Mathf::MoveTowards(0.0f, 1.0f, 0.3f), 0.3f);
  EXPECT_FLOAT_EQ(engine::Mathf::Clamp01(1.5f), 1.0f);
  float velocity = 0.0f;
  float x = 0.0f;
  // SmoothDamp keeps its speed in velocity between calls, so the variable must live outside the
  // loop. 200 steps of 0.02 s make 4 s, over thirteen smoothing times of 0.3 s.
  for (int i = 0; i < 200; ++i) x = engine::Mathf::SmoothDamp(x, 1.0f, velocity, 0.3f, 0.02f);
  EXPECT_NEAR(x, 1.0f, 1e-3f);
}

}  // namespace
