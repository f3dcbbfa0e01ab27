// Where bodies are drawn between physics steps: an interpolated body between its last two step
// poses, as far as the clock ran into the next step, with its children; the transform keeps the
// step's pose. Bodies drawn where their transform is: no interpolation, a teleport, a script's move.
#include "component_fixture.h"
#include "engine/core/drawn_poses.h"

namespace physics_test {
namespace {

class DrawnPoseTest : public PhysicsComponents {
 protected:
  // A weightless sled sliding along +X at 3 m/s, with a seat 1 m above it.
  Rigidbody& Sled(RigidbodyInterpolation mode) {
    GameObject& sled = CreateGameObject("Sled");
    sled.AddComponent<BoxCollider>();
    Rigidbody& rb = sled.AddComponent<Rigidbody>();
    rb.set_useGravity(false);
    rb.set_interpolation(mode);
    rb.set_velocity({3.0f, 0.0f, 0.0f});
    GameObject& seat = CreateGameObject("Seat");
    seat.transform().SetParent(&sled.transform(), false);
    seat.transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    return rb;
  }
  Vector3 Drawn(const Transform& t) { return DrawnPoses::Current().PoseOf(t).position; }
};

TEST_F(DrawnPoseTest, AnInterpolatedBodyIsDrawnBetweenItsLastTwoStepsWithWhatRidesOnIt) {
  Rigidbody& rb = Sled(RigidbodyInterpolation::Interpolate);
  const Transform& sled = rb.transform();
  const Transform& seat = *sled.GetChild(0);
  // Frames of 30 ms against 20 ms steps: each frame ends a step and a half, or half a step, in.
  HeadlessDriver frames(runtime(), 0.03f);
  frames.Step();  // one step: the clock is 10 ms into the next one
  EXPECT_NEAR(sled.position().x, 0.06f, 1e-4f);  // the transform holds the step's pose
  EXPECT_NEAR(Drawn(sled).x, 0.03f, 1e-4f);
  EXPECT_NEAR(Drawn(seat).x, 0.03f, 1e-4f);
  EXPECT_NEAR(Drawn(seat).y, 1.0f, 1e-4f);

  frames.Step();  // two steps, the last from 0.12 to 0.18; the clock is right on it
  EXPECT_NEAR(sled.position().x, 0.18f, 1e-4f);
  EXPECT_NEAR(Drawn(sled).x, 0.12f, 1e-4f);
  // The drawing never moved the body: it steps on exactly as before.
  frames.Step();
  EXPECT_NEAR(sled.position().x, 0.24f, 1e-4f);
  EXPECT_NEAR(rb.velocity().x, 3.0f, 1e-5f);
}

TEST_F(DrawnPoseTest, WhereTheBodyIsDrawnAtItsTransform) {
  struct Case {
    const char* name;
    RigidbodyInterpolation mode;
    void (*between)(Rigidbody&);  // after the frame, before drawing
    float drawnX;                 // the drawn x, 10 ms after a step that ended at x = 0.06
  };
  const Case cases[] = {
      {"no interpolation", RigidbodyInterpolation::None, [](Rigidbody&) {}, 0.06f},
      {"extrapolated ahead", RigidbodyInterpolation::Extrapolate, [](Rigidbody&) {}, 0.09f},
      {"teleported", RigidbodyInterpolation::Interpolate, [](Rigidbody& rb) { rb.set_position({5.0f, 0.0f, 0.0f}); }, 5.0f},
      {"moved by a script", RigidbodyInterpolation::Interpolate,
       [](Rigidbody& rb) { rb.transform().SetPosition({-2.0f, 0.0f, 0.0f}); }, -2.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rigidbody& rb = Sled(c.mode);
    HeadlessDriver(runtime(), 0.03f).Step();
    c.between(rb);
    EXPECT_NEAR(Drawn(rb.transform()).x, c.drawnX, 1e-4f);
    EXPECT_NEAR(Drawn(*rb.transform().GetChild(0)).x, c.drawnX, 1e-4f);
    DestroyImmediate(&rb.gameObject());
    HeadlessDriver(runtime(), 0.01f).Step();  // the clock back on a step for the next case
  }
}

}  // namespace
}  // namespace physics_test
