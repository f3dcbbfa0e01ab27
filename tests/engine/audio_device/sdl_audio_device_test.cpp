// The sound device through SDL's disk driver, which writes what the device plays to a file at
// the device's pace: music from the start and a one-shot effect a second later are in the file
// where they belong. Without any device, the null backend stays and one warning says so.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio_device/sdl_audio_device.h"
#include "engine/core.h"
#include "runtime_fixture.h"
#include "sound_file.h"

namespace {

using testing_support::ToneLevel;

class SdlAudioDeviceTest : public testing_support::RuntimeTest {};

TEST_F(SdlAudioDeviceTest, TheDeviceWritesTheMixAtItsOwnPace) {
  const std::filesystem::path file = dataFolder() / "mix.raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  engine::audio::AudioService& audio = engine::audio::CurrentAudio();
  ASSERT_TRUE(engine::audio::UseSdlAudioDevice(audio, {48000, 2, 512, 0.03}));
  const int rate = audio.backend().sampleRate();
  const int channels = audio.backend().channels();

  auto music = engine::audio::AudioClip::Sine("Music", 440.0f, 0.3f, 0.5f, rate);
  auto effect = engine::audio::AudioClip::Sine("Effect", 1500.0f, 0.5f, 0.3f, rate);
  engine::GameObject& go = world().CreateGameObject("Speaker");
  auto& source = go.AddComponent<engine::audio::AudioSource>();
  source.set_clip(music.get());
  source.set_loop(true);
  source.Play();
  // Real-time frames for 1.6 s; the effect at 1 s.
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  auto last = start;
  bool played = false;
  while (Clock::now() - start < std::chrono::milliseconds(1600)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const auto now = Clock::now();
    runtime().Frame(std::chrono::duration<float>(now - last).count());
    last = now;
    if (!played && now - start >= std::chrono::milliseconds(1000)) {
      source.PlayOneShot(effect.get());
      played = true;
    }
  }
  audio.SetBackend(nullptr);  // closes the device, which flushes the file
  unsetenv("SDL_AUDIODRIVER");
  unsetenv("SDL_DISKAUDIOFILE");

  const std::vector<float> left = testing_support::ReadMixChannel(file, channels);
  ASSERT_GT(left.size(), static_cast<size_t>(rate));  // over a second was played

  const size_t window = static_cast<size_t>(rate / 20);  // 50 ms
  // The first music sound arrives within the device's latency; no effect before 1 s.
  size_t firstMusic = left.size();
  size_t firstEffect = left.size();
  for (size_t at = 0; at + window < left.size(); at += window / 2) {
    if (firstMusic == left.size() && ToneLevel(left, at, window, 440.0f, rate) > 0.1f) firstMusic = at;
    if (firstEffect == left.size() && ToneLevel(left, at, window, 1500.0f, rate) > 0.15f) firstEffect = at;
  }
  const double musicAt = static_cast<double>(firstMusic) / rate;
  const double effectAt = static_cast<double>(firstEffect) / rate;
  EXPECT_LT(musicAt, 0.2) << "music first heard at " << musicAt << " s";
  EXPECT_GT(effectAt, 0.85) << "effect first heard at " << effectAt << " s";
  EXPECT_LT(effectAt, 1.3) << "effect first heard at " << effectAt << " s";
  // The music goes on under the effect.
  EXPECT_GT(ToneLevel(left, firstEffect + window, window, 440.0f, rate), 0.1f);
}

TEST_F(SdlAudioDeviceTest, NoDeviceKeepsTheNullBackendWithOneWarning) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  engine::audio::AudioService& audio = engine::audio::CurrentAudio();
  EXPECT_FALSE(engine::audio::UseSdlAudioDevice(audio));
  unsetenv("SDL_AUDIODRIVER");
  EXPECT_NE(audio.nullBackend(), nullptr);
  int warnings = 0;
  for (const auto& entry : log().entries) {
    if (entry.level == engine::LogLevel::Warning && entry.text.find("Audio:") == 0) ++warnings;
  }
  EXPECT_EQ(warnings, 1);
}

}  // namespace
