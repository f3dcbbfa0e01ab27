/*
 * Runs tweens and delayed calls on real time and game time, with the time scale at zero and at
 * one, and checks in which part of the frame each kind of update writes its value. Callbacks and
 * hooks fill lists and counters, which are compared after a set number of frames. Body tweens read
 * and move their body through the functions given in a BodyTarget.
 */
#include <string>
#include <vector>

#include "tween_test_support.h"

namespace {

using tween_testing::TweenTest;

TEST_F(TweenTest, RealTimeDelayedCallRunsAtTimeScaleZeroWhileAGameTimeOneWaits) {
  std::vector<std::string> calls;
  engine::Tweens::DelayedCall(1.0f, [&] { calls.push_back("real"); }, true);
  engine::Tweens::DelayedCall(1.0f, [&] { calls.push_back("game"); });
  engine::Time::SetTimeScale(0.0f);
  // 0.75 s of real time, one frame short of the call.
  Frames(3);
  EXPECT_TRUE(calls.empty());
  Frame();
  EXPECT_EQ(calls, std::vector<std::string>{"real"});
  Frames(8);
  EXPECT_EQ(calls, std::vector<std::string>{"real"});
  engine::Time::SetTimeScale(1.0f);
  // The game clock gained nothing over the twelve frames at scale zero, so the game call still
  // needs its full second: four frames.
  Frames(4);
  EXPECT_EQ(calls, (std::vector<std::string>{"real", "game"}));
}

TEST_F(TweenTest, KilledDelayedCallNeverRuns) {
  // A pending delayed call replaced by a later one, as a delayed pause is.
  int first = 0;
  int second = 0;
  engine::Tween pending = engine::Tweens::DelayedCall(0.5f, [&] { ++first; }, true);
  Frame();
  pending.Kill();
  pending = engine::Tweens::DelayedCall(1.25f, [&] { ++second; }, true);
  // Now 1.25 s from the start, well past the 0.5 s at which the killed call was due, but one frame
  // short of the new one.
  Frames(4);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 0);
  Frame();
  EXPECT_EQ(second, 1);
}

TEST_F(TweenTest, RealTimeTweenRunsWhileGameTimeStandsStill) {
  float y = 0.0f;
  XTo(1.0f, 1.0f).SetUpdate(true);
  engine::Tweens::To(nullptr, [&] { return y; }, [&](float v) { y = v; }, 1.0f, 1.0f);
  engine::Time::SetTimeScale(0.0f);
  Frames(2);
  EXPECT_FLOAT_EQ(x, 0.5f);
  EXPECT_FLOAT_EQ(y, 0.0f);
}

// Records what it sees of `x` in its LateUpdate hook.
class LateReader : public engine::Behaviour {
 public:
  // Must be set before the first LateUpdate, which reads through it without a check.
  const float* watched = nullptr;
  std::vector<float> seen;
  void LateUpdate() override { seen.push_back(*watched); }
};

TEST_F(TweenTest, FrameTweensRunBeforeLateUpdateAndLateTweensAfterIt) {
  float late = 0.0f;
  auto& frameReader = engine::CreateGameObject("R1").AddComponent<LateReader>();
  frameReader.watched = &x;
  auto& lateReader = engine::CreateGameObject("R2").AddComponent<LateReader>();
  lateReader.watched = &late;
  XTo(1.0f, 1.0f);
  engine::Tweens::To(nullptr, [&] { return late; }, [&](float v) { late = v; }, 1.0f, 1.0f)
      .SetEase(engine::Ease::Linear)
      .SetUpdate(engine::UpdateType::Late);
  Frames(2);
  EXPECT_EQ(frameReader.seen, (std::vector<float>{0.25f, 0.5f}));
  // The late tween writes after the hook, so its reader is one frame behind: it saw 0.25 last,
  // while `late` already holds 0.5.
  EXPECT_EQ(lateReader.seen, (std::vector<float>{0.0f, 0.25f}));
  EXPECT_FLOAT_EQ(late, 0.5f);
}

TEST_F(TweenTest, BodyTweensMoveThroughPhysicsMovesInsideThePhysicsStep) {
  auto& go = engine::CreateGameObject("Body");
  engine::Vector3 bodyPosition{1.0f, 0.0f, 0.0f};
  std::vector<engine::Vector3> moves;
  int movesOutsideStep = 0;
  engine::BodyTarget body;
  body.owner = &go;
  body.position = [&] { return bodyPosition; };
  body.rotation = [] { return engine::Quaternion::identity(); };
  // Storing the move lets the position getter report it at once, as there is no real physics body
  // here.
  body.movePosition = [&](engine::Vector3 p) {
    if (!engine::Time::inFixedTimeStep()) ++movesOutsideStep;
    moves.push_back(p);
    bodyPosition = p;
  };
  engine::Tweens::BodyMove(body, {1.0f, 0.0f, 2.0f}, 0.1f).SetEase(engine::Ease::Linear);
  Frame(0.05f);  // two physics steps of 0.02 s, and a fraction left over
  ASSERT_EQ(moves.size(), 2u);
  // 2 units over 0.1 s make 0.4 for each 0.02 s step.
  EXPECT_NEAR(moves[0].z, 0.4f, 1e-5f);
  EXPECT_NEAR(moves[1].z, 0.8f, 1e-5f);
  engine::Time::SetTimeScale(0.0f);
  Frames(4);  // no physics steps while game time stands still
  EXPECT_EQ(moves.size(), 2u);
  engine::Time::SetTimeScale(1.0f);
  // 0.5 s of game time, far more than the tween has left, so it ends exactly on its target and is
  // gone.
  Frames(2);
  EXPECT_NEAR(bodyPosition.z, 2.0f, 1e-6f);
  EXPECT_EQ(movesOutsideStep, 0);
  EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, MoverSequenceLoopsInThePhysicsStep) {
  // A kinematic mover: out, wait, back, wait, forever, every move a physics move.
  auto& go = engine::CreateGameObject("Platform");
  engine::Vector3 p{};
  int moves = 0;
  engine::BodyTarget body{&go, [&] { return p; }, {}, [&](engine::Vector3 v) {
                            ++moves;
                            p = v;
                          },
                          {}};
  // One physics step per frame, so frames count steps below. A cycle of 1 + 0.5 + 1 + 0.5 s takes
  // 12 of them.
  engine::Time::SetFixedDeltaTime(0.25f);
  engine::Sequence s = engine::Tweens::NewSequence();
  s.Append(engine::Tweens::BodyMove(body, {0, 0, 1}, 1.0f).SetEase(engine::Ease::Linear))
      .AppendInterval(0.5f)
      .Append(engine::Tweens::BodyMove(body, {0, 0, 0}, 1.0f).SetEase(engine::Ease::Linear))
      .AppendInterval(0.5f)
      .SetLoops(-1)
      .SetUpdate(engine::UpdateType::Fixed);
  // 1.25 s: inside the first wait, which holds the far end.
  Frames(5);
  EXPECT_FLOAT_EQ(p.z, 1.0f);
  Frames(4);  // 2.25 s: on the way back
  // The way back began at 1.5 s, so 0.75 s of it is done: 1 - 0.75 = 0.25.
  EXPECT_FLOAT_EQ(p.z, 0.25f);
  Frames(4 * 3 + 3);  // 6 s: two whole cycles
  EXPECT_FLOAT_EQ(p.z, 0.0f);
  Frame();
  EXPECT_FLOAT_EQ(p.z, 0.25f);
  EXPECT_GT(moves, 0);
}

}  // namespace
