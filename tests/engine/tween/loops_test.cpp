/*
 * Checks where looping tweens stand after each update and how often their step and completion
 * callbacks run. The tweens drive the fixture's `x` or a scene transform, and frames of known
 * length put each check at a known point in a cycle. Finite and infinite loops, cycles of no
 * length and frames longer than a cycle are covered.
 */
#include <vector>

#include "tween_test_support.h"

namespace {

using engine::LoopType;
using tween_testing::TweenTest;

struct LoopCase {
  LoopType type;
  int loops;
  std::vector<float> expected;  // x after each 0.25 s frame of a 0 -> 1 tween over 1 s
  bool activeAfter;
};

TEST_F(TweenTest, LoopTypes) {
  // Nine frames cover both 1 s cycles and one frame more. At the fourth, Restart reads 0 and not
  // 1, because the end of one cycle is the start of the next; only the last cycle rests on its end
  // value.
  const std::vector<LoopCase> cases = {
      {LoopType::Restart, 2, {0.25f, 0.5f, 0.75f, 0.0f, 0.25f, 0.5f, 0.75f, 1.0f, 1.0f}, false},
      {LoopType::Yoyo, 2, {0.25f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f, 0.25f, 0.0f, 0.0f}, false},
      {LoopType::Incremental, 2, {0.25f, 0.5f, 0.75f, 1.0f, 1.25f, 1.5f, 1.75f, 2.0f, 2.0f}, false},
      {LoopType::Restart, -1, {0.25f, 0.5f, 0.75f, 0.0f, 0.25f, 0.5f, 0.75f, 0.0f, 0.25f}, true},
      {LoopType::Yoyo, -1, {0.25f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f, 0.25f, 0.0f, 0.25f}, true},
      {LoopType::Incremental, -1, {0.25f, 0.5f, 0.75f, 1.0f, 1.25f, 1.5f, 1.75f, 2.0f, 2.25f}, true},
  };
  for (const LoopCase& c : cases) {
    x = 0.0f;
    int steps = 0;
    int completed = 0;
    engine::Tween t = XTo(1.0f, 1.0f).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] {
      ++completed;
    });
    for (size_t i = 0; i < c.expected.size(); ++i) {
      Frame();
      EXPECT_FLOAT_EQ(x, c.expected[i]) << "type " << static_cast<int>(c.type) << " loops " << c.loops << " frame " << i;
    }
    // The end of the last cycle counts as a step too, so finite and infinite loops both reach 2.
    EXPECT_EQ(steps, 2) << static_cast<int>(c.type);
    EXPECT_EQ(completed, c.activeAfter ? 0 : 1);
    EXPECT_EQ(t.IsActive(), c.activeAfter);
    if (c.activeAfter) {
      EXPECT_EQ(t.CompletedLoops(), 2);
    }
    // An infinite tween would otherwise run on into the next case and write the same `x`.
    t.Kill();
  }
}

TEST_F(TweenTest, InfiniteIncrementalSpinKeepsItsRateForHours) {
  // One turn per 4 s about the object's own up axis, as a constant rotator makes it.
  engine::Transform& t = engine::CreateGameObject("Spinner").transform();
  engine::Tweens::LocalRotate(t, engine::Vector3{0.0f, -360.0f, 0.0f}, 4.0f, engine::RotateMode::LocalAxisAdd)
      .SetEase(engine::Ease::Linear)
      .SetLoops(-1, LoopType::Incremental);
  Frames(4);  // 1 s
  EXPECT_NEAR(t.localEulerAngles().y, 270.0f, 1e-2f);
  // 43200 frames of 0.25 s are 10800 s, or 2700 whole turns, so the angle must match the earlier
  // one.
  Frames(4 * 3600 * 3);  // three hours later the spin is where the rate says
  EXPECT_NEAR(t.localEulerAngles().y, 270.0f, 1e-2f);
}

TEST_F(TweenTest, ZeroLengthInfiniteLoopAdvancesOneCyclePerUpdate) {
  int steps = 0;
  XTo(1.0f, 0.0f).SetLoops(-1, LoopType::Incremental).OnStepComplete([&] { ++steps; });
  int calls = 0;
  engine::Tweens::NewSequence().AppendCallback([&] { ++calls; }).SetLoops(-1);
  Frame();
  EXPECT_EQ(x, 1.0f);
  EXPECT_EQ(calls, 1);
  Frames(4, 1.0f / 3.0f);  // long frames change nothing: one cycle per update
  EXPECT_EQ(x, 5.0f);
  EXPECT_EQ(steps, 5);
  EXPECT_EQ(calls, 5);
  EXPECT_EQ(engine::Tweens::ActiveCount(), 2);
}

TEST_F(TweenTest, LongFrameSkipsWholeCyclesWithoutReplayingThem) {
  int steps = 0;
  XTo(1.0f, 0.01f).SetLoops(-1, LoopType::Incremental).OnStepComplete([&] { ++steps; });
  Frame();  // 25 cycles of 0.01 s in one 0.25 s frame
  EXPECT_NEAR(x, 25.0f, 1e-3f);
  EXPECT_LE(steps, 2);
}

}  // namespace
