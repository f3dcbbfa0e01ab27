// Our left-handed frame survives the trip through Bullet's right-handed one.
#include "sim_fixture.h"

namespace physics_test {
namespace {

void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

TEST(SimConventions, BodyTurnedPlusNinetyAboutYFacesPlusXAndKeepsItsShapeThatWay) {
  SimWorld w;
  w.SetGravity({});
  // A long thin bar along its own Z, turned +90 about Y: its length must now lie along X.
  SimBody& bar = w.CreateBody(BodyKind::Dynamic, {{0.0f, 1.0f, 0.0f}, Quaternion::AngleAxis(90.0f, Vector3::up())});
  bar.SetParts({Box({0.2f, 0.2f, 4.0f}, 1)});
  w.Step(kStep);
  ExpectNear(bar.pose().rotation * Vector3::forward(), Vector3::right());

  RayQuery along;
  along.origin = {10.0f, 1.0f, 0.0f};
  along.direction = Vector3::left();
  const auto hitX = w.Raycast(along);
  ASSERT_TRUE(hitX.has_value());
  EXPECT_NEAR(hitX->point.x, 2.0f, 1e-3f);
  ExpectNear(hitX->normal, Vector3::right(), 1e-3f);

  RayQuery across = along;
  across.origin = {0.0f, 1.0f, 10.0f};
  across.direction = Vector3::back();
  const auto hitZ = w.Raycast(across);
  ASSERT_TRUE(hitZ.has_value());
  EXPECT_NEAR(hitZ->point.z, 0.1f, 1e-3f);
}

TEST(SimConventions, GravityPullsDownAndARayDownFindsTheGroundBelow) {
  SimWorld w;
  Ground(w);
  SimBody& ball = w.CreateBody(BodyKind::Dynamic, {{0.0f, 5.0f, 0.0f}, Quaternion::identity()});
  ball.SetParts({Sphere(0.5f, 2)});
  Simulate(w, 0.2f);
  EXPECT_LT(ball.velocity().y, -1.5f);
  EXPECT_NEAR(ball.velocity().x, 0.0f, 1e-5f);
  EXPECT_NEAR(ball.velocity().z, 0.0f, 1e-5f);

  RayQuery down;
  down.origin = {3.0f, 2.0f, -4.0f};
  down.direction = Vector3::down();
  const auto hit = w.Raycast(down);
  ASSERT_TRUE(hit.has_value());
  EXPECT_NEAR(hit->distance, 2.0f, 1e-3f);
  ExpectNear(hit->point, {3.0f, 0.0f, -4.0f}, 1e-3f);
  ExpectNear(hit->normal, Vector3::up(), 1e-3f);
  EXPECT_EQ(hit->collider.id, 1u);
}

TEST(SimConventions, TorqueAndOffCentreForcesTurnTheWayOurRotationsDo) {
  SimWorld w;
  w.SetGravity({});
  SimBody& b = w.CreateBody(BodyKind::Dynamic, {{0.0f, 0.0f, 0.0f}, Quaternion::identity()});
  b.SetParts({Box({1.0f, 1.0f, 1.0f}, 1)});
  // A positive turn about Y carries the nose (+Z) toward +X, as Quaternion::AngleAxis does.
  b.AddTorque({0.0f, 1.0f, 0.0f}, ForceMode::VelocityChange);
  w.Step(kStep);
  EXPECT_NEAR(b.angularVelocity().y, 1.0f, 1e-4f);
  Simulate(w, 0.5f);
  EXPECT_GT((b.pose().rotation * Vector3::forward()).x, 0.4f);

  // Pushing the nose to the right turns it right, too.
  SimBody& c = w.CreateBody(BodyKind::Dynamic, {{5.0f, 0.0f, 0.0f}, Quaternion::identity()});
  c.SetParts({Box({1.0f, 1.0f, 1.0f}, 2)});
  c.AddForceAtPosition({1.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.5f}, ForceMode::Impulse);
  w.Step(kStep);
  EXPECT_GT(c.angularVelocity().y, 0.0f);
  EXPECT_GT(c.velocity().x, 0.0f);
}

}  // namespace
}  // namespace physics_test
