// Sources through the software mix and the null backend: levels, layering, and playback that
// follows real time the way an output device consumes it.
#include <gtest/gtest.h>

#include "audio_test_support.h"
#include "runtime_fixture.h"

namespace {

using engine::audio::AudioClip;
using engine::audio::AudioMixer;
using engine::audio::AudioSource;

// Plays constant-valued clips through the null backend and reads back the mixed frames it keeps.
// Because a clip's samples all have one value, an output sample directly shows the gain applied on
// the way: clip, one-shot scale, source volume and mixer group. Step() advances frames of 1/60 s,
// and the playback position is compared with the time those frames add up to. State changes such
// as Stop or Pause are checked on the source at once, but in the output only after another Step
// has mixed new frames.
class SourcePlaybackTest : public testing_support::RuntimeTest {
 protected:
  // The pointer is dereferenced unchecked, so the null backend must be the current one.
  engine::audio::NullAudioBackend& backend() { return *engine::audio::CurrentAudio().nullBackend(); }
  // The last kept output frame, channel 0 and 1.
  std::pair<float, float> LastFrame() {
    // At least one frame must have been kept: with none, n - 1 would wrap around to a huge index.
    const size_t n = backend().keptFrames();
    return {backend().Sample(n - 1, 0), backend().Sample(n - 1, 1)};
  }
  // Ten seconds at full level, long enough that the clip does not end in the tests that use it.
  std::unique_ptr<AudioClip> ones = AudioClip::Constant("Ones", 1.0f, 10.0f);
};

TEST_F(SourcePlaybackTest, HalfVolumeThroughMinusSixDecibelsPlaysAtAQuarter) {
  AudioMixer mixer;
  auto* music = mixer.AddGroup("Music");
  ASSERT_TRUE(mixer.ExposeParameter("MusicVolume", "Music"));
  ASSERT_TRUE(mixer.SetFloat("MusicVolume", -6.0206f));
  auto& source = audio_test::NewSource();
  source.set_clip(ones.get());
  source.set_volume(0.5f);
  source.set_outputAudioMixerGroup(music);
  source.Play();
  Step(3);
  // At 48000 frames per second a step of 1/60 s mixes 800 frames, so three steps keep 2400.
  ASSERT_EQ(backend().keptFrames(), 2400u);
  for (size_t f = 0; f < backend().keptFrames(); f += 97) {
    // Source volume 0.5 times the group's gain 0.5 (-6.0206 dB) gives 0.25.
    EXPECT_NEAR(backend().Sample(f, 0), 0.25f, 1e-5f) << f;
    EXPECT_NEAR(backend().Sample(f, 1), 0.25f, 1e-5f) << f;
  }
}

TEST_F(SourcePlaybackTest, OneShotsLayerOverTheMainClipAndStopEndsBoth) {
  auto& source = audio_test::NewSource();
  auto blip = AudioClip::Constant("Blip", 0.5f, 1.0f);
  source.set_clip(ones.get());
  source.set_volume(0.5f);
  source.Play();
  source.PlayOneShot(blip.get(), 0.5f);
  Step();
  // The main clip gives 1 * 0.5 = 0.5. The one-shot gives 0.5 (sample) * 0.5 (its scale) * 0.5
  // (source volume) = 0.125, so the sum is 0.625.
  EXPECT_NEAR(LastFrame().first, 0.5f + 0.5f * 0.5f * 0.5f, 1e-6f);
  EXPECT_EQ(source.oneShotCount(), 1);
  source.Stop();
  Step();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.oneShotCount(), 0);
  EXPECT_EQ(LastFrame().first, 0.0f);
}

TEST_F(SourcePlaybackTest, PlaybackFollowsRealTimeAtTimeScaleZeroAndPauseFreezesIt) {
  // Scaled game time stands still from here on, yet 60 steps must still move the clip by one
  // second.
  engine::Time::SetTimeScale(0.0f);
  auto& source = audio_test::NewSource();
  source.set_clip(ones.get());
  source.Play();
  Step(60);
  EXPECT_NEAR(source.time(), 1.0f, 1e-4f);
  EXPECT_EQ(source.timeSamples(), 48000);

  source.Pause();
  EXPECT_FALSE(source.isPlaying());
  Step(30);
  EXPECT_NEAR(source.time(), 1.0f, 1e-4f);
  EXPECT_EQ(LastFrame().first, 0.0f);

  source.UnPause();
  EXPECT_TRUE(source.isPlaying());
  Step(30);
  // The 30 paused steps do not count: 1.0 s before the pause plus 30/60 s after it.
  EXPECT_NEAR(source.time(), 1.5f, 1e-4f);
  EXPECT_EQ(LastFrame().first, 1.0f);
}

// Mixed into kept output or, with nothing kept (a headless run), only advanced: the clips end
// and wrap alike.
TEST_F(SourcePlaybackTest, ClipEndsOrLoopsAndPitchAndSampleRateSetTheSpeed) {
  auto shortClip = AudioClip::Constant("Short", 1.0f, 0.5f, 24000);  // half a second at half the output rate
  for (const bool kept : {true, false}) {
    SCOPED_TRACE(kept ? "mixed" : "advanced only");
    // A limit of 0 keeps no frames and selects the pass that only advances. The 45 steps below mix
    // 36000 frames, which fit in the limit of 48000.
    backend().SetOutputLimit(kept ? 48000 : 0);
    backend().ClearOutput();
    auto& once = audio_test::NewSource("Once");
    once.set_clip(shortClip.get());
    once.Play();
    auto& looped = audio_test::NewSource("Looped");
    looped.set_clip(shortClip.get());
    looped.set_loop(true);
    looped.set_pitch(2.0f);
    looped.Play();

    Step(15);  // 0.25 s
    EXPECT_TRUE(once.isPlaying());
    EXPECT_NEAR(once.time(), 0.25f, 1e-4f);
    // At pitch 2, 0.25 s of output uses up 0.5 s of clip, its full length, so the position is back
    // at 0. After 0.75 s it has used 1.5 s, three full lengths, and is at 0 again.
    EXPECT_NEAR(looped.time(), 0.0f, 1e-4f);  // twice as fast: wrapped exactly once
    Step(30);  // 0.75 s
    EXPECT_FALSE(once.isPlaying());
    EXPECT_EQ(once.time(), 0.0f);
    EXPECT_TRUE(looped.isPlaying());
    EXPECT_NEAR(looped.time(), 0.0f, 1e-4f);
    EXPECT_EQ(backend().keptFrames() > 0, kept);
    // Both sources go before the second pass, so they do not play on beside the new pair.
    engine::DestroyImmediate(&once.gameObject());
    engine::DestroyImmediate(&looped.gameObject());
  }
}

TEST_F(SourcePlaybackTest, PlayStartsAtASetPositionWhenStoppedAndRestartsWhenPlaying) {
  auto& source = audio_test::NewSource();
  source.set_clip(ones.get());
  source.set_time(4.0f);
  source.Play();
  Step(6);
  // A position set while stopped is where Play begins: 4.0 s plus 6/60 s.
  EXPECT_NEAR(source.time(), 4.1f, 1e-4f);
  source.Play();
  EXPECT_EQ(source.time(), 0.0f);
  source.set_time(2.0f);
  auto other = AudioClip::Constant("Other", 1.0f, 1.0f);
  // Giving the source another clip stops it and drops the position of 2 s that was set for the old
  // one.
  source.set_clip(other.get());
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.time(), 0.0f);
}

TEST_F(SourcePlaybackTest, DisabledSourcesRefuseToPlayAndDisablingStops) {
  auto& source = audio_test::NewSource("Radio");
  source.set_clip(ones.get());
  source.Play();
  source.set_enabled(false);
  EXPECT_FALSE(source.isPlaying());
  source.Play();
  source.PlayOneShot(ones.get());
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.oneShotCount(), 0);
  // Play and PlayOneShot were each refused once, and each refusal logs its own entry.
  EXPECT_EQ(log().Count("Can not play a disabled audio source"), 2);
  Step();
  EXPECT_EQ(LastFrame().first, 0.0f);

  source.set_enabled(true);  // playOnAwake: enabling plays the clip again
  EXPECT_TRUE(source.isPlaying());
  engine::Destroy(&source.gameObject());
  Step();
  Step();
  EXPECT_EQ(LastFrame().first, 0.0f);
  EXPECT_TRUE(engine::audio::CurrentAudio().sources().empty());
}

TEST_F(SourcePlaybackTest, VolumeAndPitchStayInRange) {
  auto& source = audio_test::NewSource();
  source.set_volume(1.5f);
  EXPECT_EQ(source.volume(), 1.0f);
  source.set_volume(-1.0f);
  EXPECT_EQ(source.volume(), 0.0f);
  source.set_volume(0.3f);
  source.set_volume(std::numeric_limits<float>::quiet_NaN());
  // NaN is ignored and the last good volume stays, unlike finite values out of range, which are
  // clamped to 0..1.
  EXPECT_EQ(source.volume(), 0.3f);
  source.set_pitch(10.0f);
  EXPECT_EQ(source.pitch(), 3.0f);
  source.set_pitch(std::numeric_limits<float>::infinity());
  EXPECT_EQ(source.pitch(), 3.0f);
}

}  // namespace
