#include <string>
#include <vector>

#include "tween_test_support.h"

namespace {

using engine::LoopType;
using tween_testing::TweenTest;

class SequenceTest : public TweenTest {
 protected:
  float y = 0.0f;
  std::vector<std::string> events;
  engine::Tween YTo(float end, float seconds) {
    return engine::Tweens::To(nullptr, [this] { return y; }, [this](float v) { y = v; }, end, seconds)
        .SetEase(engine::Ease::Linear);
  }
};

TEST_F(SequenceTest, IntervalsAndNestedSequencesKeepTheirTimes) {
  engine::Sequence inner = engine::Tweens::NewSequence();
  inner.Append(YTo(2.0f, 0.5f)).AppendCallback([this] { events.push_back("inner end"); });
  engine::Sequence outer = engine::Tweens::NewSequence();
  outer.AppendInterval(0.5f)
      .Append(XTo(1.0f, 1.0f))
      .AppendInterval(0.25f)
      .Append(inner)
      .OnComplete([this] { events.push_back("done"); });
  EXPECT_FLOAT_EQ(outer.Duration(), 2.25f);
  EXPECT_EQ(engine::Tweens::ActiveCount(), 1);  // the parts play only inside the sequence

  const std::vector<std::pair<float, float>> expected = {
      {0.0f, 0.0f},  {0.0f, 0.0f},  {0.25f, 0.0f}, {0.5f, 0.0f}, {0.75f, 0.0f},
      {1.0f, 0.0f},  {1.0f, 0.0f},  {1.0f, 1.0f},  {1.0f, 2.0f},
  };
  for (size_t i = 0; i < expected.size(); ++i) {
    Frame();
    EXPECT_FLOAT_EQ(x, expected[i].first) << "frame " << i;
    EXPECT_FLOAT_EQ(y, expected[i].second) << "frame " << i;
  }
  EXPECT_EQ(events, (std::vector<std::string>{"inner end", "done"}));
  EXPECT_FALSE(outer.IsActive());
}

TEST_F(SequenceTest, JoinAndInsertShareTheTimeline) {
  engine::Sequence s = engine::Tweens::NewSequence();
  s.AppendInterval(0.5f).Append(XTo(1.0f, 1.0f)).Join(YTo(1.0f, 0.5f)).Insert(0.0f, engine::Tweens::DelayedCall(0.25f, [this] {
    events.push_back("inserted");
  }));
  Frame();
  EXPECT_EQ(events, std::vector<std::string>{"inserted"});
  Frames(2);
  EXPECT_FLOAT_EQ(x, 0.25f);
  EXPECT_FLOAT_EQ(y, 0.5f);
  EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
}

TEST_F(SequenceTest, RestartPutsEveryTweenBackToWhereItFirstBegan) {
  // Out and back with different start values: the restart lands on the first tween's start,
  // taken when it first ran (3), not on the authored 0.
  x = 3.0f;
  engine::Sequence s = engine::Tweens::NewSequence();
  s.Append(XTo(1.0f, 0.5f)).Append(XTo(2.0f, 0.5f)).SetLoops(2, LoopType::Restart);
  Frame();
  EXPECT_FLOAT_EQ(x, 2.0f);
  Frame();
  EXPECT_FLOAT_EQ(x, 1.0f);
  Frame();
  EXPECT_FLOAT_EQ(x, 1.5f);
  Frame();  // the end of the first cycle is the start of the second
  EXPECT_FLOAT_EQ(x, 3.0f);
  Frame();
  EXPECT_FLOAT_EQ(x, 2.0f);
  Frames(3);
  EXPECT_FLOAT_EQ(x, 2.0f);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, YoyoAndIncrementalSequences) {
  engine::Sequence yoyo = engine::Tweens::NewSequence();
  yoyo.Append(XTo(1.0f, 1.0f)).Append(XTo(2.0f, 1.0f)).SetLoops(2, LoopType::Yoyo);
  Frames(10);  // 2.5 s: back through the second tween
  EXPECT_FLOAT_EQ(x, 1.5f);
  Frames(4);
  EXPECT_FLOAT_EQ(x, 0.5f);
  Frames(2);
  EXPECT_FLOAT_EQ(x, 0.0f);
  EXPECT_FALSE(yoyo.IsActive());

  engine::Sequence incremental = engine::Tweens::NewSequence();
  incremental.Append(YTo(1.0f, 1.0f)).AppendInterval(1.0f).SetLoops(3, LoopType::Incremental);
  Frames(10);  // 2.5 s: half way through the second rise
  EXPECT_FLOAT_EQ(y, 1.5f);
  Frames(14);
  EXPECT_FLOAT_EQ(y, 3.0f);
}

TEST_F(SequenceTest, NestedCallbacksRunEveryCycleOfAnInfiniteSequence) {
  // The outward half of a chained mover: its completion starts a separate return.
  int returns = 0;
  engine::Sequence outward = engine::Tweens::NewSequence();
  outward.Append(XTo(1.0f, 0.5f)).OnComplete([&] { ++returns; });
  engine::Sequence shared = engine::Tweens::NewSequence();
  shared.Append(outward).AppendInterval(0.5f).SetLoops(-1);
  Frames(12);  // three cycles of 1 s
  EXPECT_EQ(returns, 3);
}

TEST_F(SequenceTest, BuildingIsRefusedOnceStartedOrNested) {
  engine::Tween started = XTo(1.0f, 1.0f);
  Frame();
  engine::Sequence s = engine::Tweens::NewSequence();
  s.Append(started);
  EXPECT_FLOAT_EQ(s.Duration(), 0.0f);
  EXPECT_TRUE(started.IsActive());
  s.Append(s);
  engine::Sequence parent = engine::Tweens::NewSequence();
  parent.Append(s).AppendInterval(1.0f);
  s.AppendInterval(1.0f);  // s is inside parent now
  EXPECT_FLOAT_EQ(s.Duration(), 0.0f);
  Frame();
  parent.AppendInterval(1.0f);
  EXPECT_FLOAT_EQ(parent.Duration(), 1.0f);
  EXPECT_EQ(log().Count("Tween sequence can only be built before it starts or joins another sequence"), 2);
  EXPECT_EQ(log().Count("Tween sequence refused a tween that is gone, has started or is in a sequence"), 2);
}

TEST_F(SequenceTest, NestedLoopsPlayForwardAndBackThroughAYoyoParent) {
  engine::Sequence s = engine::Tweens::NewSequence();
  s.Append(XTo(1.0f, 0.5f).SetLoops(2, engine::LoopType::Yoyo)).SetLoops(2, engine::LoopType::Yoyo);
  std::vector<float> seen;
  for (int i = 0; i < 8; ++i) {
    Frame();
    seen.push_back(x);
  }
  EXPECT_EQ(seen, (std::vector<float>{0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f, 0.5f, 0.0f}));
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, LongRealTimeFrameLandsAYoyoSequenceOnTheRightSide) {
  engine::Sequence s = engine::Tweens::NewSequence();
  s.Append(XTo(1.0f, 0.5f)).Append(XTo(3.0f, 0.5f)).SetLoops(-1, engine::LoopType::Yoyo).SetUpdate(true);
  Frame();
  Frame(2.0f);  // real time is not capped: 2.25 s, a quarter into the third (forward) cycle
  EXPECT_FLOAT_EQ(x, 0.5f);
  Frame(1.0f);  // 3.25 s: a quarter into the fourth (backward) cycle
  EXPECT_FLOAT_EQ(x, 2.0f);
}

}  // namespace
