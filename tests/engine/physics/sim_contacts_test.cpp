// Trigger and collision reports of the simulation layer.
#include <algorithm>

#include "sim_fixture.h"

namespace physics_test {
namespace {

// Matches the pair in either order, so callers need not know which collider a report lists first.
// Only ids are compared, so each collider in a test world needs its own id. A result above 1 means
// the pair was reported twice in one step.
int Count(const StepReport& r, TriggerPhase phase, std::uint64_t a, std::uint64_t b) {
  return static_cast<int>(std::count_if(r.triggers.begin(), r.triggers.end(), [&](const TriggerReport& t) {
    return t.phase == phase && ((t.a.id == a && t.b.id == b) || (t.a.id == b && t.b.id == a));
  }));
}

// Totals over a whole run for one pair of colliders, kept per child so that one child's reports
// cannot stand in for the other's.
struct Tally {
  int enter = 0, stay = 0, exit = 0;
};

TEST(SimContacts, TriggerEntersOnceStaysEveryStepAndExitsOnceForEachCompoundChild) {
  SimWorld w;
  w.SetGravity({});
  SimBody& zone = w.CreateBody(BodyKind::Static, {{0.0f, 0.0f, 0.0f}, Quaternion::identity()});
  zone.SetParts({Box({2.0f, 2.0f, 2.0f}, 1, {}, true)});
  // A body of two colliders (ids 10 and 11, 0.6 m apart) glides through the zone along X.
  SimBody& mover = w.CreateBody(BodyKind::Dynamic, {{-3.0f, 0.0f, 0.0f}, Quaternion::identity()});
  // The children are spread along Z while the body moves along X, so both reach the zone's faces
  // at the same x. The zone's half size of 1 m plus the radius of 0.2 m gives the 1.2 m used
  // below.
  mover.SetParts({Sphere(0.2f, 10, {0.0f, 0.0f, -0.3f}), Sphere(0.2f, 11, {0.0f, 0.0f, 0.3f})});
  mover.SetVelocity({2.0f, 0.0f, 0.0f});
  Tally t10, t11;
  int stepsInside = 0;
  // 200 steps of 0.02 s at 2 m/s cover 8 m, from x = -3 to x = 5, so the exit falls well within
  // the loop.
  for (int i = 0; i < 200; ++i) {
    w.Step(kStep);
    const StepReport& r = w.lastReport();
    t10.enter += Count(r, TriggerPhase::Enter, 1, 10);
    t10.stay += Count(r, TriggerPhase::Stay, 1, 10);
    t10.exit += Count(r, TriggerPhase::Exit, 1, 10);
    t11.enter += Count(r, TriggerPhase::Enter, 1, 11);
    t11.stay += Count(r, TriggerPhase::Stay, 1, 11);
    t11.exit += Count(r, TriggerPhase::Exit, 1, 11);
    // The total alone could hide a step with two stays next to a step with none, so the limit is
    // checked per step as well.
    EXPECT_LE(Count(r, TriggerPhase::Stay, 1, 10), 1);
    const float x = mover.pose().position.x;
    // The 0.05 m margin is wider than the 0.04 m moved in one step, which keeps the steps around
    // entering and leaving out of the count. The remaining 2.3 m take about 57 steps.
    if (x > -1.2f + 0.05f && x < 1.2f - 0.05f) ++stepsInside;
  }
  for (const Tally& t : {t10, t11}) {
    EXPECT_EQ(t.enter, 1);
    EXPECT_EQ(t.exit, 1);
    // In from x = -1.2 to 1.2 at 2 m/s: about 60 steps, the first of them reported as the enter.
    EXPECT_NEAR(t.stay, 59, 2);
  }
  EXPECT_GT(stepsInside, 50);
  EXPECT_TRUE(mover.velocity().x > 1.99f);  // triggers do not push
}

TEST(SimContacts, TurningATriggerBackIntoASolidEndsItsPairsWithAnExit) {
  SimWorld w;
  w.SetGravity({});
  SimBody& zone = w.CreateBody(BodyKind::Static, {{0.0f, 0.0f, 0.0f}, Quaternion::identity()});
  zone.SetParts({Box({2.0f, 2.0f, 2.0f}, 1, {}, true)});
  // A kinematic body stays at the zone's centre whatever happens to the zone, so each report below
  // comes from a change of parts and not from motion.
  SimBody& ball = w.CreateBody(BodyKind::Kinematic, {{0.0f, 0.0f, 0.0f}, Quaternion::identity()});
  ball.SetParts({Sphere(0.3f, 2)});
  w.Step(kStep);
  EXPECT_EQ(Count(w.lastReport(), TriggerPhase::Enter, 1, 2), 1);
  w.Step(kStep);
  EXPECT_EQ(Count(w.lastReport(), TriggerPhase::Stay, 1, 2), 1);
  // Rebuilding the body (same collider ids) keeps the pair going.
  ball.SetParts({Sphere(0.3f, 2)});
  w.Step(kStep);
  EXPECT_EQ(Count(w.lastReport(), TriggerPhase::Stay, 1, 2), 1);
  // Only the trigger flag differs from the parts set before. The shapes still overlap, so the exit
  // must come from the change of flag.
  zone.SetParts({Box({2.0f, 2.0f, 2.0f}, 1, {}, false)});
  w.Step(kStep);
  EXPECT_EQ(Count(w.lastReport(), TriggerPhase::Exit, 1, 2), 1);
  // A collider removed while inside leaves silently.
  zone.SetParts({Box({2.0f, 2.0f, 2.0f}, 1, {}, true)});
  w.Step(kStep);
  // An enter and not a stay: the pair ended with the exit above and starts afresh. This also gives
  // the removal below a live pair to drop.
  EXPECT_EQ(Count(w.lastReport(), TriggerPhase::Enter, 1, 2), 1);
  ball.SetParts({});
  w.Step(kStep);
  EXPECT_TRUE(w.lastReport().triggers.empty());
}

TEST(SimContacts, StaticTriggersIgnoreStaticColliders) {
  SimWorld w;
  SimBody& zone = w.CreateBody(BodyKind::Static, {{0.0f, 0.0f, 0.0f}, Quaternion::identity()});
  zone.SetParts({Box({2.0f, 2.0f, 2.0f}, 1, {}, true)});
  SimBody& wall = w.CreateBody(BodyKind::Static, {{0.0f, 0.0f, 0.0f}, Quaternion::identity()});
  wall.SetParts({Box({1.0f, 1.0f, 1.0f}, 2)});
  // Five steps, of which only the last report is read. That is enough: a pair wrongly begun in the
  // first step would still show up as a stay in the fifth.
  Simulate(w, 0.1f);
  EXPECT_TRUE(w.lastReport().triggers.empty());
}

TEST(SimContacts, CollisionEnterOncePerNewPairWithNormalsTowardTheFirstAndVelocityBeforeTheSolver) {
  SimWorld w;
  Ground(w, 1);
  SimBody& ball = w.CreateBody(BodyKind::Dynamic, {{0.0f, 1.0f, 0.0f}, Quaternion::identity()});
  ball.SetParts({Sphere(0.25f, 7)});
  int enters = 0;
  Vector3 velocityBall, normalTowardBall;
  for (int i = 0; i < 100; ++i) {
    w.Step(kStep);
    for (const CollisionReport& c : w.lastReport().collisionEnters) {
      ++enters;
      // The checks on order and contacts are fatal because the sign of the normal, the choice of
      // velocity and the read of the first contact below depend on them.
      ASSERT_EQ(c.a.id, 1u);  // ids in order: the ground first
      ASSERT_EQ(c.b.id, 7u);
      ASSERT_FALSE(c.contacts.empty());
      // The reported normal points toward the first collider, here the ground, so it is negated to
      // point up at the ball.
      normalTowardBall = -c.contacts[0].normal;
      // Taken from before the solver ran. Afterwards the ground has stopped the fall, and the
      // speed check below could not hold.
      velocityBall = c.velocityB;
      EXPECT_EQ(c.velocityA, Vector3{});
    }
  }
  EXPECT_EQ(enters, 1);  // resting on the ground is no new contact
  EXPECT_NEAR(normalTowardBall.y, 1.0f, 1e-3f);
  // Dropped from 0.75 m: about 3.8 m/s downward just before the impact.
  EXPECT_LT(velocityBall.y, -3.0f);
  // Lift it off and drop it again: a new pair.
  ball.Teleport({{0.0f, 1.0f, 0.0f}, Quaternion::identity()});
  // Starts the second fall from rest, so it repeats the first one.
  ball.SetVelocity({});
  for (int i = 0; i < 100; ++i) {
    w.Step(kStep);
    // Adds to the count from the first drop, so the total of 2 allows exactly one new pair.
    enters += static_cast<int>(w.lastReport().collisionEnters.size());
  }
  EXPECT_EQ(enters, 2);
}

TEST(SimContacts, EachColliderOfACompoundMakesItsOwnPair) {
  SimWorld w;
  Ground(w, 1);
  // The legs end 0.5 m below the body's origin, so they start 0.1 m above the ground. Once they
  // stand, the underside of the seat is still 0.5 m up.
  SimBody& bench = w.CreateBody(BodyKind::Dynamic, {{0.0f, 0.6f, 0.0f}, Quaternion::identity()});
  // Two legs (ids 20, 21) and a seat (22) held above the ground by them.
  bench.SetParts({Box({0.2f, 0.5f, 0.2f}, 20, {-0.5f, -0.25f, 0.0f}), Box({0.2f, 0.5f, 0.2f}, 21, {0.5f, -0.25f, 0.0f}),
                  Box({1.4f, 0.1f, 0.4f}, 22, {0.0f, 0.05f, 0.0f})});
  std::vector<std::uint64_t> touched;
  for (int i = 0; i < 100; ++i) {
    w.Step(kStep);
    for (const CollisionReport& c : w.lastReport().collisionEnters) touched.push_back(c.b.id);
  }
  // Sorted because both legs may land in the same step, in either order. The exact comparison then
  // also rules out a repeated leg and the seat.
  std::sort(touched.begin(), touched.end());
  EXPECT_EQ(touched, (std::vector<std::uint64_t>{20, 21}));
}

TEST(SimContacts, LayersThatDoNotCollidePassThroughAndMakeNoReports) {
  SimWorld w;
  Ground(w, 1, 0.0f, 8);
  w.SetLayersCollide(8, 9, false);
  SimBody& ghost = w.CreateBody(BodyKind::Dynamic, {{0.0f, 1.0f, 0.0f}, Quaternion::identity()});
  ghost.SetParts({Sphere(0.25f, 2, {}, false, 9)});
  ghost.SetLayer(9);
  SimBody& solid = w.CreateBody(BodyKind::Dynamic, {{3.0f, 1.0f, 0.0f}, Quaternion::identity()});
  // Left on layer 0, this ball shows that the ground still stops what may collide with it. At 3 m
  // to the side it never meets the ghost.
  solid.SetParts({Sphere(0.25f, 3)});
  int enters = 0;
  for (int i = 0; i < 60; ++i) {
    w.Step(kStep);
    enters += static_cast<int>(w.lastReport().collisionEnters.size());
  }
  // 1.2 s of free fall covers about 7 m. The slab reaches down to y = -1, so a body below -2 has
  // passed right through it.
  EXPECT_LT(ghost.pose().position.y, -2.0f);
  EXPECT_NEAR(solid.pose().position.y, 0.25f, 0.02f);
  EXPECT_EQ(enters, 1);
  EXPECT_TRUE(w.LayersCollide(8, 8));
  // Asked in the opposite order to the call that set it: the rule holds for the pair, not for a
  // direction.
  EXPECT_FALSE(w.LayersCollide(9, 8));
}

}  // namespace
}  // namespace physics_test
