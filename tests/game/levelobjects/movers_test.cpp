// The tween movers: a body's pose over time for each start and loop rule, rotators, scale
// pulsers and rows of movers, all in the physics step on game time.
#include <cmath>
#include <memory>

#include "engine/tween/tweens.h"
#include "level_objects_fixture.h"
#include "levelobjects/movers/rb_tavro_move.h"
#include "levelobjects/movers/rb_tavro_move_sequence.h"
#include "levelobjects/movers/rb_tavro_rote.h"
#include "levelobjects/movers/rb_tavro_scale.h"

namespace levelobjects_test {
namespace {

// Builds the tween movers in a running game and checks where their bodies stand at chosen times
// after the motion began. The tests share one path: build the object with its fields set, attach a
// StepRecorder, run game time, find the start of the motion, then read poses relative to that
// start. Measuring from the first movement keeps the expected values independent of the frame on
// which a tween began. The recorder must exist before the run, because it holds only the steps
// taken after it subscribed. Tests that loop over cases destroy the object and step once before
// the next case.
constexpr float kStep = 0.02f;  // the physics step, seconds

class MoversTest : public LevelObjectsTest {
 protected:
  // A small kinematic box at the origin moved 2 m along +Z in 1 s legs, linearly.
  RbTavroMove& Mover(const std::function<void(RbTavroMove&)>& settings) {
    RbTavroMove* mover = nullptr;
    Build("Mover", {}, [&](engine::GameObject& go) {
      AddBoxBody(go, {1.0f, 0.2f, 1.0f});
      mover = &go.AddComponent<RbTavroMove>();
      mover->direction = GetAxisDirection::Zpositive;
      mover->anim = engine::Ease::Linear;
      mover->moveDistance = 2.0f;
      mover->time = 1.0f;
      // Runs last and while the object is still inactive, so a test can override any default above
      // before the mover wakes.
      settings(*mover);
    });
    return *mover;
  }
  // Degrees, with a quarter turn backwards read as 270. Poses back at the start are compared by
  // Quaternion::Angle instead, since a tiny error there could read as almost 360.
  static float Yaw(const StepRecorder::Sample& s) { return s.rotation.eulerAngles().y; }
  // Compares neighbouring samples, so a teleport shows up even when the poses before and after it
  // are both valid. Fewer than two samples give 0.
  static float LargestStepZ(const StepRecorder& r) {
    float largest = 0.0f;
    for (size_t i = 1; i < r.samples.size(); ++i) {
      largest = std::max(largest, std::fabs(r.samples[i].position.z - r.samples[i - 1].position.z));
    }
    return largest;
  }
};

TEST_F(MoversTest, AOneWayMoverGoesOutWaitsComesBackAndLoopsWithoutAJump) {
  struct Case {
    float movementInterval, loopInterval;
    double farWait, nearWait;  // the waits they give, seconds
  };
  // A loopInterval of 0 falls back to movementInterval for the near wait, hence 0.2 in the first
  // case. A set loopInterval replaces it and is not added: 0.5 in the second case, not 0.7.
  for (const Case c : {Case{0.2f, 0.0f, 0.2, 0.2}, Case{0.2f, 0.5f, 0.2, 0.5}, Case{0.0f, 0.0f, 0.0, 0.0}}) {
    RbTavroMove& mover = Mover([&](RbTavroMove& m) {
      m.movementInterval = c.movementInterval;
      m.loopInterval = c.loopInterval;
    });
    StepRecorder r(runtime(), mover.transform());
    // The longest trip takes 1 + 0.2 + 1 + 0.5 = 2.7 s, so 8 s includes at least two restarts for
    // the jump check below.
    RunFor(8.0);
    const double t0 = r.MotionStart({});
    ASSERT_GE(t0, 0.0);
    const double back = 2.0 + c.farWait;  // the return leg ends
    EXPECT_NEAR(r.At(t0, 0.5).position.z, 1.0f, 1e-4f);
    EXPECT_NEAR(r.At(t0, 1.0).position.z, 2.0f, 1e-4f);
    EXPECT_NEAR(r.At(t0, 1.0 + c.farWait).position.z, 2.0f, 1e-4f) << "waits movementInterval at the far end";
    EXPECT_NEAR(r.At(t0, back - 0.5).position.z, 1.0f, 1e-4f);
    EXPECT_NEAR(r.At(t0, back).position.z, 0.0f, 1e-4f);
    EXPECT_NEAR(r.At(t0, back + c.nearWait).position.z, 0.0f, 1e-4f) << c.loopInterval;
    EXPECT_NEAR(r.At(t0, back + c.nearWait + 0.5).position.z, 1.0f, 1e-4f) << c.loopInterval;
    // Every step moves at most one step's worth: each leg starts where the last one ended.
    EXPECT_LE(LargestStepZ(r), 2.0f * kStep + 1e-4f) << c.movementInterval;
    // The recorder outlives the mover here. Its callback tests the Ref first, so it adds no sample
    // once the transform is gone.
    engine::Destroy(mover.gameObject());
    Step();
  }
}

TEST_F(MoversTest, ALegEndingInsideAStepStillReachesItsEndBeforeTheNextLegStarts) {
  // 1.01 s legs end between two steps: the return leg starts in the same step as the outward
  // leg's last move, and must start from that move's end, not from where the body was.
  RbTavroMove& mover = Mover([](RbTavroMove& m) { m.time = 1.01f; });
  StepRecorder r(runtime(), mover.transform());
  RunFor(5.0);
  const double t0 = r.MotionStart({});
  for (const double t : {1.2, 1.6, 2.0}) {
    // At 1.2 s the return leg has run 0.19 s of its 1.01 s, a share of about 0.188, which puts the
    // body near z = 1.624.
    const float back = static_cast<float>((t - 1.01) / 1.01);  // share of the return leg
    EXPECT_NEAR(r.At(t0, t).position.z, 2.0f * (1.0f - back), 1e-4f) << t;
  }
  EXPECT_LE(LargestStepZ(r), 2.0f * kStep / 1.01f + 1e-4f);
}

TEST_F(MoversTest, StartRulesPlaceTheBodyAndABothWaysMoverJumpsBackOnRestart) {
  struct Case {
    bool bothDirections, invertStartPos;
    float placed, outward, back;
  };
  // Each row gives the z where the body is placed, where the outward leg ends and where the return
  // leg ends. A both-ways mover starts at one side, crosses 4 m to the other and returns only to
  // the origin, so its restart has 2 m to make up.
  for (const Case c : {Case{false, true, 2.0f, 0.0f, 2.0f}, Case{true, false, 2.0f, -2.0f, 0.0f},
                       Case{true, true, -2.0f, 2.0f, 0.0f}}) {
    RbTavroMove& mover = Mover([&](RbTavroMove& m) {
      m.bothDirections = c.bothDirections;
      m.invertStartPos = c.invertStartPos;
      m.startInterval = 0.5f;
    });
    StepRecorder r(runtime(), mover.transform());
    RunFor(4.5);
    ASSERT_FALSE(r.samples.empty());
    EXPECT_NEAR(r.samples.front().position.z, c.placed, 1e-4f) << "placed before the start interval";
    // The rest position is the placed one. Measured from the origin, the placement itself would
    // count as the start of the motion.
    const double t0 = r.MotionStart({0.0f, 0.0f, c.placed});
    const float legs = std::fabs(c.outward - c.placed) + std::fabs(c.back - c.outward);
    EXPECT_NEAR(r.At(t0, 1.0).position.z, c.outward, 1e-4f);
    EXPECT_NEAR(r.At(t0, 2.0).position.z, c.back, 1e-4f);
    // The second trip starts from where the body was placed: a both-ways mover jumps there.
    EXPECT_NEAR(r.At(t0, 2.0 + static_cast<double>(kStep)).position.z, c.placed + (c.outward - c.placed) * kStep, 1e-3f);
    EXPECT_GT(legs, 0.0f);
    const bool jumps = std::fabs(c.back - c.placed) > 1e-3f;
    // The fastest leg moves 4 * 0.02 = 0.08 m per step and a restart jump is close to 2 m, so a
    // threshold of 1 m separates them.
    EXPECT_EQ(LargestStepZ(r) > 1.0f, jumps);
    engine::Destroy(mover.gameObject());
    Step();
  }
}

TEST_F(MoversTest, ALegOfNoTimeArrivesAtOnceAndADistanceOfNoneStillRuns) {
  RbTavroMove& instant = Mover([](RbTavroMove& m) { m.time = 0.0f; });
  RbTavroMove& still = Mover([](RbTavroMove& m) { m.moveDistance = 0.0f; });
  StepRecorder r(runtime(), instant.transform());
  RunFor(1.0);
  ASSERT_FALSE(r.samples.empty());
  for (const auto& s : r.samples) {
    // A leg of zero length must not turn into a division by zero; the body may stand only at one
    // of the two ends, never between.
    ASSERT_TRUE(std::isfinite(s.position.z));
    EXPECT_TRUE(std::fabs(s.position.z) < 1e-5f || std::fabs(s.position.z - 2.0f) < 1e-5f) << s.position.z;
  }
  EXPECT_EQ(still.transform().position(), engine::Vector3::zero());
  // The position cannot tell a running tween of no distance from one that was skipped, so the
  // tween is asked for directly.
  EXPECT_TRUE(engine::Tweens::IsTweening(*still.rb));
}

TEST_F(MoversTest, AMovingPlatformCarriesTheChairParkedOnIt) {
  // The box is 0.5 m thick and centred at -0.25, which puts its top face at y = 0.
  engine::GameObject& platform = Build("Ferry", {0.0f, -0.25f, 0.0f}, [](engine::GameObject& go) {
    AddBoxBody(go, {3.0f, 0.5f, 4.0f});
    auto& mover = go.AddComponent<RbTavroMove>();
    mover.direction = GetAxisDirection::Zpositive;
    mover.moveDistance = 4.0f;
    mover.time = 3.0f;
    // The platform sets off after 1 s, arrives after 4 s and stays until 6 s. The checks come
    // about 4.5 s in, well inside this wait.
    mover.movementInterval = 2.0f;
    mover.startInterval = 1.0f;
  });
  PlayerRefTenLevels& p = Spawn();
  Hold("<Keyboard>/ctrl");
  RunFor(1.0);
  const engine::Vector3 before = p.transform().position();
  RunFor(3.5);
  EXPECT_NEAR(platform.transform().position().z, 4.0f, 1e-3f);
  const engine::Vector3 after = p.transform().position();
  EXPECT_NEAR(after.z - before.z, 4.0f, 0.1f) << "carried the whole way";
  EXPECT_NEAR(after.x, before.x, 0.1f);
  EXPECT_NEAR(after.y, before.y, 0.05f);
}

TEST_F(MoversTest, ARotatorSpinsOneTurnPerTimeSpeedOrSwingsBetweenItsAngles) {
  RbTavroRote* spinner = nullptr;
  RbTavroRote* reversed = nullptr;
  RbTavroRote* swing = nullptr;
  // Returns the component that Build's lambda created. The different x values keep the 1 m boxes
  // apart, and turning about Y lets Yaw read the angle.
  const auto make = [&](const char* name, float x, const std::function<void(RbTavroRote&)>& settings) {
    RbTavroRote* out = nullptr;
    Build(name, {x, 0.0f, 0.0f}, [&](engine::GameObject& go) {
      AddBoxBody(go, {1.0f, 0.2f, 1.0f});
      out = &go.AddComponent<RbTavroRote>();
      out->rotAxis = RbTavroRote::GetAxis::YAxis;
      settings(*out);
    });
    return out;
  };
  spinner = make("Spinner", 0.0f, [](RbTavroRote& r) {
    r.constantRotation = true;
    // Seconds per full turn, so 90 degrees each second. After 10 s that makes 900 degrees, or two
    // and a half turns, which reads as 180.
    r.timeSpeed = 4.0f;
  });
  reversed = make("Reversed", 5.0f, [](RbTavroRote& r) {
    r.constantRotation = true;
    r.timeSpeed = 4.0f;
    r.invertStartRot = true;
  });
  swing = make("Swing", 10.0f, [](RbTavroRote& r) {
    r.anim = engine::Ease::Linear;
    // The swing reaches 90 degrees at 1 s, holds until 1.5 s, is halfway back at 2 s, home at 2.5
    // s and still waiting there at 3 s.
    r.rotInterval = 0.5f;
  });
  StepRecorder spin(runtime(), spinner->transform());
  StepRecorder back(runtime(), reversed->transform());
  StepRecorder sw(runtime(), swing->transform());
  RunFor(12.0);
  // The rotation counterpart of MotionStart: the time of the last sample before the first turned
  // one. It needs the first sample to be unturned, because it reads the one before.
  const auto start = [](const StepRecorder& r) {
    for (size_t i = 0; i < r.samples.size(); ++i) {
      if (engine::Quaternion::Angle(r.samples[i].rotation, engine::Quaternion::identity()) > 1e-3f) {
        return r.samples[i - 1].time;
      }
    }
    return -1.0;
  };
  const double t0 = start(spin);
  EXPECT_NEAR(Yaw(spin.At(t0, 1.0)), 90.0f, 0.05f);
  EXPECT_NEAR(Yaw(spin.At(t0, 2.0)), 180.0f, 0.05f);
  EXPECT_LT(engine::Quaternion::Angle(spin.At(t0, 4.0).rotation, engine::Quaternion::identity()), 0.05f);
  EXPECT_NEAR(Yaw(spin.At(t0, 10.0)), 180.0f, 0.05f) << "each loop adds another turn";
  EXPECT_NEAR(Yaw(back.At(start(back), 1.0)), 270.0f, 0.05f);
  const double s0 = start(sw);
  EXPECT_NEAR(Yaw(sw.At(s0, 1.0)), 90.0f, 0.05f);
  EXPECT_NEAR(Yaw(sw.At(s0, 1.5)), 90.0f, 0.05f);
  EXPECT_NEAR(Yaw(sw.At(s0, 2.0)), 45.0f, 0.05f);
  EXPECT_LT(engine::Quaternion::Angle(sw.At(s0, 3.0).rotation, engine::Quaternion::identity()), 0.05f);
}

TEST_F(MoversTest, AScalePulserAlternatesOneAxisAndAMoverCanImposeItsTimings) {
  RbTavroScale* pulser = nullptr;
  Build("Pulser", {}, [&](engine::GameObject& go) {
    // The three axes differ so that a pulse written to the wrong axis, or to all of them, shows in
    // the exact x and z checks.
    go.transform().SetLocalScale({3.0f, 1.0f, 4.0f});
    AddBoxBody(go, {1.0f, 1.0f, 1.0f});
    pulser = &go.AddComponent<RbTavroScale>();
    pulser->axis = RbTavroScale::GetAxisDirection::YAxis;
    pulser->anim = engine::Ease::Linear;
    pulser->startScale = 1.0f;
    pulser->endScale = 2.0f;
    pulser->endInterval = 0.5f;
    pulser->loopInterval = 0.5f;
  });
  StepRecorder r(runtime(), pulser->transform());
  RunFor(4.0);
  double t0 = -1.0;
  for (size_t i = 0; i < r.samples.size() && t0 < 0.0; ++i) {
    if (r.samples[i].scale.y > 1.0f + 1e-5f) t0 = r.samples[i - 1].time;
  }
  // Growth ends at 1 s, the end wait at 1.5 s, the shrink at 2.5 s and the loop wait at 3 s, so
  // 3.5 s is halfway through the second growth, at 1.5.
  EXPECT_NEAR(r.At(t0, 1.0).scale.y, 2.0f, 1e-4f);
  EXPECT_NEAR(r.At(t0, 1.5).scale.y, 2.0f, 1e-4f);
  EXPECT_NEAR(r.At(t0, 2.5).scale.y, 1.0f, 1e-4f);
  EXPECT_NEAR(r.At(t0, 3.5).scale.y, 1.5f, 1e-4f);
  for (const auto& s : r.samples) {
    EXPECT_EQ(s.scale.x, 3.0f);
    EXPECT_EQ(s.scale.z, 4.0f);
  }

  // A mover naming the pulser hands it its leg time and waits.
  Build("Synced", {5.0f, 0.0f, 0.0f}, [&](engine::GameObject& go) {
    AddBoxBody(go, {1.0f, 1.0f, 1.0f});
    auto& mover = go.AddComponent<RbTavroMove>();
    mover.time = 0.75f;
    mover.startInterval = 0.25f;
    mover.movementInterval = 0.3f;
    mover.loopInterval = 0.1f;
    mover.syncScaleTimes = pulser;
  });
  // No step is run in between: the values have been handed over by the time Build returns,
  // although the pulser was already awake.
  EXPECT_EQ(pulser->time, 0.75f);
  EXPECT_EQ(pulser->startInterval, 0.25f);
  EXPECT_EQ(pulser->endInterval, 0.3f);
  EXPECT_EQ(pulser->loopInterval, 0.1f);
}

TEST_F(MoversTest, ARowOfMoversStartsItsBodiesStaggeredOrOneAfterAnother) {
  struct Case {
    RbTavroMoveSequence::TriggerMoveType mode;
    double starts[3];  // seconds after the first body starts
  };
  using Mode = RbTavroMoveSequence::TriggerMoveType;
  // A full trip is 1 + 0.2 + 1 + 0.2 = 2.4 s and its first half 1.2 s, which gives the spacing for
  // EndMovement and middleMovement. startMovement uses startElementInterval instead.
  for (const Case c : {Case{Mode::startMovement, {0.0, 0.5, 1.0}}, Case{Mode::EndMovement, {0.0, 2.4, 4.8}},
                       Case{Mode::middleMovement, {0.0, 1.2, 2.4}}}) {
    std::vector<engine::GameObject*> bodies;
    engine::GameObject& row = Build("Row", {}, [&](engine::GameObject& go) {
      auto& seq = go.AddComponent<RbTavroMoveSequence>();
      seq.direction = GetAxisDirection::Ypositive;
      seq.anim = engine::Ease::Linear;
      seq.moveDistance = 1.0f;
      seq.time = 1.0f;
      seq.movementInterval = 0.2f;
      seq.startElementInterval = 0.5f;
      seq.triggerNextMove = c.mode;
      // The children are added while the row is inactive, so they are in place when the sequence
      // wakes.
      for (int i = 0; i < 3; ++i) {
        engine::GameObject& child = engine::CreateGameObject("Step");
        child.transform().SetParent(&go.transform(), false);
        child.transform().SetLocalPosition({0.0f, 0.0f, 2.0f * static_cast<float>(i)});
        AddBoxBody(child, {1.0f, 0.2f, 1.0f});
        bodies.push_back(&child);
      }
    });
    std::vector<std::unique_ptr<StepRecorder>> recorders;
    // Held by pointer because a recorder cannot be copied and its callback captures its address,
    // which must not change as the vector grows.
    for (engine::GameObject* b : bodies) recorders.push_back(std::make_unique<StepRecorder>(runtime(), b->transform()));
    RunFor(6.0);
    const double first = recorders[0]->MotionStart({0.0f, 0.0f, 0.0f});
    for (int i = 0; i < 3; ++i) {
      const double start = recorders[static_cast<size_t>(i)]->MotionStart({0.0f, 0.0f, 2.0f * static_cast<float>(i)});
      // The tolerance is just over one physics step, so a start may fall in the step next to the
      // expected one.
      EXPECT_NEAR(start - first, c.starts[i], 0.021) << static_cast<int>(c.mode) << " body " << i;
    }
    EXPECT_NEAR(recorders[0]->At(first, 1.0).position.y, 1.0f, 1e-4f);
    engine::Destroy(row);
    Step();
  }
}

}  // namespace
}  // namespace levelobjects_test
