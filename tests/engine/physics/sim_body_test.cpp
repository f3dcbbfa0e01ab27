// Rigid bodies of the simulation layer: forces, moves, centre of mass, damping, meshes.
#include <cmath>
#include <memory>

#include "sim_fixture.h"

namespace physics_test {
namespace {

// Over a 0.02 s step, Force gives 10 / 2 * 0.02 = 0.1 and Acceleration leaves out the mass for
// 0.2. Impulse gives 10 / 2 = 5 without the time, and VelocityChange uses neither and gives 10.
TEST(SimBody, TheFourForceModesActInTheirStepOnly) {
  struct Case {
    ForceMode mode;
    float expected;  // m/s after one step of (10, 0, 0) on 2 kg
  };
  for (const Case c : {Case{ForceMode::Force, 0.1f}, Case{ForceMode::Acceleration, 0.2f}, Case{ForceMode::Impulse, 5.0f},
                       Case{ForceMode::VelocityChange, 10.0f}}) {
    // A new world for each case, so no speed carries over from the mode before.
    SimWorld w;
    w.SetGravity({});
    SimBody& b = w.CreateBody(BodyKind::Dynamic, {{}, Quaternion::identity()});
    b.SetParts({Box({1.0f, 1.0f, 1.0f}, 1)});
    b.SetMass(2.0f);
    b.SetAngularDrag(0.0f);
    b.AddForce({10.0f, 0.0f, 0.0f}, c.mode);
    EXPECT_EQ(b.velocity().x, 0.0f);  // nothing happens before the step
    w.Step(kStep);
    EXPECT_NEAR(b.velocity().x, c.expected, 1e-4f);
    // The second step has no new force, so an equal speed shows that the first one used it up.
    w.Step(kStep);
    EXPECT_NEAR(b.velocity().x, c.expected, 1e-4f);
  }
}

TEST(SimBody, TorqueModesGoThroughTheInertia) {
  SimWorld w;
  w.SetGravity({});
  SimBody& b = w.CreateBody(BodyKind::Dynamic, {{}, Quaternion::identity()});
  b.SetParts({Box({1.0f, 1.0f, 1.0f}, 1)});
  // For a cube the inertia is mass times side squared over 6, here 6 * 1 / 6.
  b.SetMass(6.0f);  // a 1 m cube of 6 kg: 1 kg m^2 about each axis
  // Angular drag would take some of the turn rate and blur the exact values below.
  b.SetAngularDrag(0.0f);
  EXPECT_NEAR(b.inertiaTensor().y, 1.0f, 1e-5f);
  // An impulse is divided by the inertia: 2 / 1 = 2 rad/s. The velocity change after it is applied
  // as it is and cancels that.
  b.AddTorque({0.0f, 2.0f, 0.0f}, ForceMode::Impulse);
  w.Step(kStep);
  EXPECT_NEAR(b.angularVelocity().y, 2.0f, 1e-4f);
  b.AddTorque({0.0f, -2.0f, 0.0f}, ForceMode::VelocityChange);
  w.Step(kStep);
  EXPECT_NEAR(b.angularVelocity().y, 0.0f, 1e-4f);
}

TEST(SimBody, DragDividesVelocityEachStep) {
  SimWorld w;
  w.SetGravity({});
  SimBody& b = w.CreateBody(BodyKind::Dynamic, {{}, Quaternion::identity()});
  b.SetParts({Box({1.0f, 1.0f, 1.0f}, 1)});
  b.SetDrag(2.0f);
  b.SetVelocity({0.0f, 0.0f, 1.0f});
  Simulate(w, 1.0f);
  // Each step divides the speed by 1 + 2 * 0.02 = 1.04, and 50 steps leave about 0.141. A smooth
  // exponential decay would give 0.135, which the tolerance tells apart.
  EXPECT_NEAR(b.velocity().z, std::pow(1.0f / (1.0f + 2.0f * kStep), 50.0f), 1e-3f);
}

TEST(SimBody, CentreOfMassMovesEveryStepWithoutMovingTheBody) {
  SimWorld w;
  w.SetGravity({});
  // A turned body away from the origin shows a mix-up of local and world coordinates that an
  // unturned one would hide.
  SimBody& b = w.CreateBody(BodyKind::Dynamic, {{1.0f, 2.0f, 3.0f}, Quaternion::AngleAxis(30.0f, Vector3::up())});
  // The box sits 0.2 above the body's origin, and that is the automatic mass centre.
  b.SetParts({Box({0.6f, 0.3f, 0.8f}, 1, {0.0f, 0.2f, 0.0f})});
  EXPECT_TRUE(b.automaticCenterOfMass());
  EXPECT_NEAR(b.centerOfMass().y, 0.2f, 1e-5f);
  const Pose start = b.pose();
  for (int i = 0; i < 20; ++i) {
    // The centre moves before every step, so even a small shift of the body per change would add
    // up over 20 of them.
    b.SetCenterOfMass({0.0f, -0.3f + 0.02f * static_cast<float>(i), 0.05f});
    w.Step(kStep);
  }
  EXPECT_FALSE(b.automaticCenterOfMass());
  EXPECT_NEAR(Vector3::Distance(b.pose().position, start.position), 0.0f, 1e-4f);
  EXPECT_NEAR(Quaternion::Angle(b.pose().rotation, start.rotation), 0.0f, 0.01f);
  // The last i is 19, and 19 * 0.02 = 0.38, so the final local height is 0.08.
  const Vector3 expected = start.TransformPoint({0.0f, -0.3f + 0.38f, 0.05f});
  EXPECT_NEAR(Vector3::Distance(b.worldCenterOfMass(), expected), 0.0f, 1e-4f);
  // Going back to automatic works the centre out from the parts again and must not move the body
  // either.
  b.SetAutomaticCenterOfMass(true);
  EXPECT_NEAR(b.centerOfMass().y, 0.2f, 1e-5f);
  EXPECT_NEAR(Vector3::Distance(b.pose().position, start.position), 0.0f, 1e-4f);
}

TEST(SimBody, AnOffCentreMassMakesABodyLeanThatWay) {
  SimWorld w;
  Ground(w);
  SimBody& b = w.CreateBody(BodyKind::Dynamic, {{0.0f, 0.51f, 0.0f}, Quaternion::identity()});
  b.SetParts({Box({0.2f, 1.0f, 0.2f}, 2)});
  // The box reaches only 0.1 forward from its middle, so a centre at 0.2 lies outside its
  // footprint.
  b.SetCenterOfMass({0.0f, 0.3f, 0.2f});  // beyond its front edge: it tips forward
  Simulate(w, 1.5f);
  // The z of the up vector is the sine of the lean, so 0.5 means more than 30 degrees.
  EXPECT_GT((b.pose().rotation * Vector3::up()).z, 0.5f);
}

TEST(SimBody, KinematicMovesCarryWhatStandsOnThem) {
  SimWorld w;
  SimBody& deck = w.CreateBody(BodyKind::Kinematic, {{0.0f, -0.25f, 0.0f}, Quaternion::identity()});
  deck.SetParts({Box({4.0f, 0.5f, 4.0f}, 1)});
  SimBody& crate = w.CreateBody(BodyKind::Dynamic, {{0.0f, 0.25f, 0.0f}, Quaternion::identity()});
  crate.SetParts({Box({0.5f, 0.5f, 0.5f}, 2)});
  // The crate settles on the deck's top at y = 0 before the deck moves.
  Simulate(w, 0.3f);
  Vector3 at = deck.pose().position;
  for (int i = 0; i < 100; ++i) {
    // The target is summed here and not read back from the deck. 0.5 * kStep per step is a speed
    // of 0.5 m/s.
    at.x += 0.5f * kStep;
    deck.MovePosition(at);
    w.Step(kStep);
  }
  EXPECT_NEAR(deck.velocity().x, 0.5f, 1e-4f);
  EXPECT_NEAR(crate.velocity().x, 0.5f, 0.02f);
  EXPECT_NEAR(crate.pose().position.x, 1.0f, 0.1f);
  // A teleport is not a move: no velocity, nothing is flung.
  deck.Teleport({{0.0f, -0.25f, 0.0f}, Quaternion::identity()});
  // A move to where the deck already is, so any speed could only come from the teleport, which
  // covers about 1 m and would be some 50 m/s if taken as a move.
  deck.MovePosition({0.0f, -0.25f, 0.0f});
  w.Step(kStep);
  EXPECT_EQ(deck.velocity(), Vector3{});
}

// A step visits only the moving bodies, so a static body's move and a body turned static are
// the cases it must not miss.
TEST(SimBody, AStaticBodysMoveAndABodyTurnedStaticTakeEffectAtTheNextStep) {
  SimWorld w;
  SimBody& slab = w.CreateBody(BodyKind::Static, {{}, Quaternion::identity()});
  slab.SetParts({Box({1.0f, 1.0f, 1.0f}, 1)});
  // The slab has been through a step as a still body before it is moved.
  w.Step(kStep);
  slab.MovePosition({3.0f, 0.0f, 0.0f});
  w.Step(kStep);
  EXPECT_EQ(slab.pose().position, (Vector3{3.0f, 0.0f, 0.0f}));

  SimBody& deck = w.CreateBody(BodyKind::Kinematic, {{0.0f, 0.0f, 5.0f}, Quaternion::identity()});
  deck.SetParts({Box({1.0f, 1.0f, 1.0f}, 2)});
  deck.MoveRotation(Quaternion::AngleAxis(10.0f, Vector3::up()));
  w.Step(kStep);
  // 10 degrees in one step is about 8.7 rad/s. The assert makes sure there is a turn rate to lose.
  ASSERT_GT(deck.PredictFreeMotion(kStep).angularVelocity.magnitude(), 1.0f);
  deck.SetKind(BodyKind::Static);
  w.Step(kStep);
  // The old turn rate must be cleared with the change of kind, or the static body would still be
  // predicted to turn.
  EXPECT_EQ(deck.PredictFreeMotion(kStep).angularVelocity, Vector3{});
}

TEST(SimBody, KinematicRotationMovesHaveTheirTurnRate) {
  SimWorld w;
  SimBody& spinner = w.CreateBody(BodyKind::Kinematic, {{}, Quaternion::identity()});
  spinner.SetParts({Box({1.0f, 0.2f, 1.0f}, 1)});
  spinner.MoveRotation(Quaternion::AngleAxis(1.0f, Vector3::up()));
  w.Step(kStep);
  // The rate comes from the move: one degree, about 0.0175 rad, over 0.02 s is 0.87 rad/s.
  EXPECT_NEAR(spinner.angularVelocity().y, 1.0f * engine::Mathf::Deg2Rad / kStep, 1e-3f);
  // The nose swings toward +X, as a positive turn about Y does in our frame.
  EXPECT_NEAR(spinner.StepPointVelocity({0.0f, 0.0f, 1.0f}).x, spinner.angularVelocity().y, 1e-3f);
}

TEST(SimBody, GravityCanBeSwitchedOffPerBody) {
  SimWorld w;
  SimBody& floating = w.CreateBody(BodyKind::Dynamic, {{0.0f, 5.0f, 0.0f}, Quaternion::identity()});
  floating.SetParts({Sphere(0.5f, 1)});
  floating.SetUseGravity(false);
  Simulate(w, 0.5f);
  // Exact, since without gravity nothing changes the height at all.
  EXPECT_EQ(floating.pose().position.y, 5.0f);
  w.SetGravity({0.0f, 0.0f, -10.0f});
  floating.SetUseGravity(true);
  Simulate(w, 0.5f);
  // Half a second at 10 m/s^2 along -Z gives -5, so the switch works both ways and gravity need
  // not point down.
  EXPECT_NEAR(floating.velocity().z, -5.0f, 0.01f);
}

TEST(SimBody, TriangleMeshGroundHoldsBodiesAndAnswersRays) {
  auto mesh = std::make_shared<MeshData>();
  mesh->vertices = {{-10.0f, 0.0f, -10.0f}, {10.0f, 0.0f, -10.0f}, {10.0f, 0.0f, 10.0f}, {-10.0f, 0.0f, 10.0f},
                    {0.0f, 1.0f, 5.0f}};
  // Two triangles make the flat 20 m square, in an order whose cross product points up. The raised
  // fifth vertex belongs to neither, so it must not add any surface.
  mesh->indices = {0, 2, 1, 0, 3, 2};
  SimWorld w;
  SimBody& ground = w.CreateBody(BodyKind::Static, {{}, Quaternion::identity()});
  PartDesc p;
  p.shape.kind = ShapeKind::Mesh;
  p.shape.mesh = mesh;
  p.key = {nullptr, 1};
  ground.SetParts({p});
  SimBody& ball = w.CreateBody(BodyKind::Dynamic, {{0.0f, 1.0f, 0.0f}, Quaternion::identity()});
  ball.SetParts({Sphere(0.25f, 2)});
  Simulate(w, 1.0f);
  // The ball falls 0.75 m in about 0.4 s and then rests at its radius above the mesh.
  EXPECT_NEAR(ball.pose().position.y, 0.25f, 0.02f);
  RayQuery down;
  down.origin = {2.0f, 3.0f, 2.0f};
  down.direction = Vector3::down();
  down.ignoreBody = &ball;
  const auto hit = w.Raycast(down);
  ASSERT_TRUE(hit.has_value());
  // From y = 3 down to the plane at y = 0, away from the ball at the centre.
  EXPECT_NEAR(hit->distance, 3.0f, 1e-4f);
  EXPECT_NEAR(hit->normal.y, 1.0f, 1e-5f);
}

}  // namespace
}  // namespace physics_test
