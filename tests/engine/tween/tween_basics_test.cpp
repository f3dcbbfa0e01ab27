#include <cmath>
#include <vector>

#include "tween_test_support.h"

namespace {

using engine::Tweens::ActiveCount;
using tween_testing::TweenTest;

TEST_F(TweenTest, ValueReachesItsEndOnTimeAndCompletesOnce) {
  int completed = 0;
  int killed = 0;
  engine::Tween t = XTo(10.0f, 1.0f).OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
  EXPECT_EQ(ActiveCount(), 1);
  Frame();
  EXPECT_FLOAT_EQ(x, 2.5f);
  Frames(2);
  EXPECT_FLOAT_EQ(x, 7.5f);
  EXPECT_TRUE(t.IsActive());
  Frame();
  EXPECT_FLOAT_EQ(x, 10.0f);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(killed, 1);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(ActiveCount(), 0);
  Frames(4);
  EXPECT_EQ(completed, 1);
  t.Kill(true);  // a handle whose tween is gone does nothing
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, StartValueIsTakenAtTheFirstUpdateAfterTheDelay) {
  XTo(10.0f, 1.0f).SetDelay(0.5f);
  Frame();
  EXPECT_FLOAT_EQ(x, 0.0f);
  x = 6.0f;  // moved by something else before the tween begins
  Frame();
  EXPECT_FLOAT_EQ(x, 6.0f);
  Frame();
  EXPECT_FLOAT_EQ(x, 7.0f);
}

TEST_F(TweenTest, ZeroOrBadDurationCompletesAtTheFirstUpdateWithoutNaN) {
  for (const float duration : {0.0f, -2.0f, std::nanf("")}) {
    x = 1.0f;
    int completed = 0;
    XTo(5.0f, duration).SetEase(engine::Ease::InOutElastic).OnComplete([&] { ++completed; });
    Frame();
    EXPECT_EQ(x, 5.0f) << duration;
    EXPECT_EQ(completed, 1) << duration;
    EXPECT_EQ(ActiveCount(), 0) << duration;
  }
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
  x = 3.0f;
  XTo(2.0f, 1.0f).SetRelative();
  Frames(4);
  EXPECT_FLOAT_EQ(x, 5.0f);
}

TEST_F(TweenTest, PausedTweenHoldsUntilPlayed) {
  engine::Tween t = XTo(1.0f, 1.0f);
  Frame();
  t.Pause();
  Frames(3);
  EXPECT_FLOAT_EQ(x, 0.25f);
  EXPECT_FALSE(t.IsPlaying());
  t.Play();
  Frame();
  EXPECT_FLOAT_EQ(x, 0.5f);
}

TEST_F(TweenTest, TweenMadeInACompletionCallbackStartsInTheNextPass) {
  // A fade out that starts a fade in when it ends, as the music channel does.
  XTo(1.0f, 0.5f).OnComplete([this] { XTo(0.0f, 1.0f); });
  Frames(2);
  EXPECT_FLOAT_EQ(x, 1.0f);  // the second tween has not advanced in the pass that made it
  Frame();
  EXPECT_FLOAT_EQ(x, 0.75f);
}

TEST_F(TweenTest, TransformTargetsMoveRotateAndScale) {
  engine::Transform& t = engine::CreateGameObject("Mover").transform();
  engine::Tweens::LocalMove(t, {4.0f, 0.0f, 0.0f}, 1.0f).SetEase(engine::Ease::Linear);
  engine::Tweens::Scale(t, 3.0f, 1.0f).SetEase(engine::Ease::Linear);
  engine::Tweens::LocalRotate(t, engine::Vector3{0.0f, 90.0f, 0.0f}, 1.0f).SetEase(engine::Ease::Linear);
  EXPECT_TRUE(engine::Tweens::IsTweening(t));
  Frames(2);
  EXPECT_FLOAT_EQ(t.localPosition().x, 2.0f);
  EXPECT_FLOAT_EQ(t.localScale().y, 2.0f);
  EXPECT_NEAR(t.localEulerAngles().y, 45.0f, 1e-3f);
  Frames(2);
  EXPECT_NEAR(t.localEulerAngles().y, 90.0f, 1e-3f);
  EXPECT_FALSE(engine::Tweens::IsTweening(t));
}

TEST_F(TweenTest, RotateModes) {
  struct Case {
    engine::RotateMode mode;
    engine::Vector3 start;  // Euler degrees
    engine::Vector3 end;
    float quarterYaw;  // yaw a quarter of the way
    float endYaw;
  };
  const std::vector<Case> cases = {
      // The shorter arc from 0 to 270 is 90 degrees the other way.
      {engine::RotateMode::Fast, {0, 0, 0}, {0, 270, 0}, 337.5f, 270.0f},
      // Euler angles beyond 360: two full turns.
      {engine::RotateMode::FastBeyond360, {0, 0, 0}, {0, 720, 0}, 180.0f, 0.0f},
      // Added to the start rotation.
      {engine::RotateMode::WorldAxisAdd, {0, 30, 0}, {0, 120, 0}, 60.0f, 150.0f},
      {engine::RotateMode::LocalAxisAdd, {0, 30, 0}, {0, -120, 0}, 0.0f, 270.0f},
  };
  for (const Case& c : cases) {
    engine::Transform& t = engine::CreateGameObject("Rotor").transform();
    t.SetLocalEulerAngles(c.start);
    engine::Tweens::LocalRotate(t, c.end, 1.0f, c.mode).SetEase(engine::Ease::Linear);
    Frame();
    EXPECT_NEAR(std::fmod(t.localEulerAngles().y + 360.0f, 360.0f), c.quarterYaw, 1e-2f) << static_cast<int>(c.mode);
    Frames(3);
    EXPECT_NEAR(std::fmod(t.localEulerAngles().y + 360.0f + 1e-3f, 360.0f), c.endYaw, 1e-2f)
        << static_cast<int>(c.mode);
  }
}

}  // namespace
