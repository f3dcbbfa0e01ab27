#include "tween_test_support.h"

namespace {

using engine::Tweens::ActiveCount;
using tween_testing::Prop;
using tween_testing::TweenTest;

TEST_F(TweenTest, KillAllStopsEverythingWhereItIsWithoutCompleting) {
  int completed = 0;
  int killed = 0;
  int called = 0;
  XTo(1.0f, 1.0f).OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
  engine::Tweens::DelayedCall(0.5f, [&] { ++called; }, true);
  engine::Sequence s = engine::Tweens::NewSequence();
  s.AppendInterval(0.25f).AppendCallback([&] { ++called; }).SetLoops(-1);
  s.OnComplete([&] { ++completed; });
  Frame();
  called = 0;
  EXPECT_EQ(engine::Tweens::KillAll(), 3);
  EXPECT_EQ(ActiveCount(), 0);
  EXPECT_EQ(killed, 1);
  Frames(8);
  EXPECT_FLOAT_EQ(x, 0.25f);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(called, 0);
}

TEST_F(TweenTest, KillByTargetWithAndWithoutCompleting) {
  Prop& a = MakeProp("A");
  Prop& b = MakeProp("B");
  int aCompleted = 0;
  PropTo(a, 1.0f, 1.0f).OnComplete([&] { ++aCompleted; });
  PropTo(a, 1.0f, 2.0f).SetDelay(5.0f).OnComplete([&] { ++aCompleted; });
  PropTo(b, 1.0f, 1.0f);
  EXPECT_TRUE(engine::Tweens::IsTweening(a));
  Frame();

  EXPECT_EQ(engine::Tweens::Kill(a), 2);
  EXPECT_FALSE(engine::Tweens::IsTweening(a));
  EXPECT_TRUE(engine::Tweens::IsTweening(b));
  Frame();
  EXPECT_FLOAT_EQ(a.value, 0.25f);  // stopped where it was
  EXPECT_FLOAT_EQ(b.value, 0.5f);
  EXPECT_EQ(aCompleted, 0);

  // Completing jumps to the end and runs the completion, delays skipped, in creation order.
  a.value = 0.0f;
  std::vector<float> endings;
  PropTo(a, 2.0f, 1.0f).OnComplete([&] { endings.push_back(a.value); });
  PropTo(a, 3.0f, 1.0f).SetDelay(5.0f).OnComplete([&] { endings.push_back(a.value); });
  EXPECT_EQ(engine::Tweens::Kill(a, true), 2);
  EXPECT_EQ(endings, (std::vector<float>{2.0f, 3.0f}));
  EXPECT_EQ(engine::Tweens::Complete(b), 1);
  EXPECT_FLOAT_EQ(b.value, 1.0f);
  EXPECT_EQ(ActiveCount(), 0);
}

TEST_F(TweenTest, CompletingAnInfiniteTweenEndsItsCurrentCycle) {
  Prop& a = MakeProp();
  int completed = 0;
  PropTo(a, 1.0f, 1.0f).SetLoops(-1, engine::LoopType::Incremental).OnComplete([&] { ++completed; });
  Frames(6);
  engine::Tweens::Complete(a);
  EXPECT_FLOAT_EQ(a.value, 2.0f);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(engine::Tweens::IsTweening(a));
}

TEST_F(TweenTest, TweenOnADestroyedTargetStopsSilently) {
  Prop& a = MakeProp();
  Prop* p = &a;
  int gets = 0;
  int sets = 0;
  auto valueTo = [&](float end) {
    return engine::Tweens::To(
               p, [p, &gets] { ++gets; return p->value; },
               [p, &sets](float v) {
                 ++sets;
                 p->value = v;
               },
               end, 1.0f)
        .SetEase(engine::Ease::Linear);
  };
  int callbacks = 0;
  valueTo(1.0f).OnComplete([&] { ++callbacks; }).OnKill([&] { ++callbacks; });
  // A sequence whose only targeted tween loses its target stops too; its second tween has
  // not started yet, so its getter would run first after the destruction.
  engine::Sequence s = engine::Tweens::NewSequence();
  s.Append(valueTo(5.0f)).Append(valueTo(0.0f)).SetLoops(-1).OnKill([&] { ++callbacks; });
  // A delayed call bound to the object never fires after it is gone.
  engine::Tweens::DelayedCall(0.75f, [&] { ++callbacks; }).SetTarget(a);
  Frame();
  const int setsBefore = sets;
  engine::Destroy(a.gameObject());
  Frame();  // the object still counts until the end of this frame
  EXPECT_EQ(sets, setsBefore + 2);
  const int getsBefore = gets;
  Frames(8);
  EXPECT_EQ(sets, setsBefore + 2);
  EXPECT_EQ(gets, getsBefore);
  EXPECT_EQ(ActiveCount(), 0);
  EXPECT_EQ(callbacks, 0);
}

TEST_F(TweenTest, CallbacksMayKillTheirOwnTweenOrEverything) {
  Prop& a = MakeProp();
  int steps = 0;
  engine::Tween self = PropTo(a, 1.0f, 0.25f).SetLoops(-1);
  self.OnStepComplete([&] {
    ++steps;
    self.Kill();
  });
  engine::Sequence s = engine::Tweens::NewSequence();
  s.AppendCallback([] { engine::Tweens::KillAll(); }).Append(XTo(1.0f, 1.0f)).SetLoops(-1);
  Frames(3);
  EXPECT_EQ(steps, 1);
  EXPECT_EQ(ActiveCount(), 0);
  EXPECT_FLOAT_EQ(x, 0.0f);
}

// The running set owns its tweens (handles are weak): one killed by an earlier tween's callback
// in the same pass is gone before its turn, and the pass must not touch it again.
TEST_F(TweenTest, TweenKilledByAnEarlierCallbackInTheSamePassIsSkipped) {
  XTo(1.0f, 0.25f).OnComplete([] { engine::Tweens::KillAll(); });
  Prop& later = MakeProp();
  PropTo(later, 1.0f, 1.0f);
  Frame();
  EXPECT_EQ(later.sets, 0);
  EXPECT_EQ(ActiveCount(), 0);
  Frame();
  EXPECT_EQ(later.sets, 0);
}

TEST_F(TweenTest, KillWithCompleteFromItsOwnCallbackCompletesOnce) {
  int completed = 0;
  engine::Tween t = XTo(1.0f, 1.0f).SetLoops(-1);
  t.OnStepComplete([&] { t.Kill(true); }).OnComplete([&] { ++completed; });
  Frames(6);
  EXPECT_EQ(completed, 1);
  EXPECT_FLOAT_EQ(x, 1.0f);
  EXPECT_FALSE(t.IsActive());
}

}  // namespace
