// Volume fades on sources: the source is the tween target, so kill and complete reach it.
#include <gtest/gtest.h>

#include "audio_test_support.h"
#include "engine/tween/tweens.h"
#include "runtime_fixture.h"

namespace {

// Runs volume fades on one source and ends them by kill, by completion or by destroying the
// source. The source itself is the key under which its tweens are found, so no tween handle has to
// be kept. The source member is initialized after the RuntimeTest base has been constructed.
class VolumeTweenTest : public testing_support::RuntimeTest {
 protected:
  engine::audio::AudioSource& source = audio_test::NewSource();
};

TEST_F(VolumeTweenTest, FadeReachesItsVolumeAndKillOrCompleteByTheSourceStopsIt) {
  source.set_volume(0.0f);
  engine::audio::FadeVolume(source, 1.0f, 1.0f).SetEase(engine::Ease::Linear);
  RunFor(0.5);
  EXPECT_NEAR(source.volume(), 0.5f, 0.02f);
  EXPECT_TRUE(engine::Tweens::IsTweening(source));
  // Kill returns how many tweens it ended and leaves the volume where it was, about 0.5 halfway
  // through a linear fade.
  EXPECT_EQ(engine::Tweens::Kill(source), 1);
  const float held = source.volume();
  RunFor(1.0);
  EXPECT_EQ(source.volume(), held);

  bool completed = false;
  engine::audio::FadeVolume(source, 0.2f, 5.0f).OnComplete([&] { completed = true; });
  // Complete jumps a five-second fade straight to its end value and runs the callback within the
  // call.
  EXPECT_EQ(engine::Tweens::Complete(source), 1);
  EXPECT_TRUE(completed);
  EXPECT_FLOAT_EQ(source.volume(), 0.2f);
  EXPECT_FALSE(engine::Tweens::IsTweening(source));
}

TEST_F(VolumeTweenTest, AFadeOnRealTimeRunsAtTimeScaleZeroAndStopsSilentlyWithItsSource) {
  engine::Time::SetTimeScale(0.0f);
  source.set_volume(1.0f);
  bool completed = false;
  engine::audio::FadeVolume(source, 0.0f, 1.0f).SetUpdate(true).OnComplete([&] { completed = true; });
  RunFor(0.5);
  EXPECT_LT(source.volume(), 1.0f);
  engine::Destroy(&source.gameObject());
  // This runs past the fade's planned end at 1 s, so a tween still alive would have called
  // completed by now.
  RunFor(1.0);
  EXPECT_FALSE(completed);
  EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
}

}  // namespace
