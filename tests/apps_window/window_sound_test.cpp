// A window run's sound, through SDL's disk driver, which writes what the device plays at the
// device's own pace: the main menu's music fades in from the menu's first frames, and the
// chair's motor starts with the level the lobby's play button loads, while the music fades out.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "engine/audio/audio_service.h"
#include "game_types.h"
#include "runner/game_session.h"
#include "runner/play_runner.h"
#include "runtime_fixture.h"
#include "sound_file.h"
#include "window_run.h"

namespace {

using testing_support::ToneLevel;

// The menu music's held fifth sounds E4; the idle motor loop's lowest partial, 96 Hz played at
// its idle pitch of 0.8. Nothing else in the menu or at the start of the first level sounds
// near either.
constexpr float kMusicHertz = 330.0f;
constexpr float kMotorHertz = 96.0f * 0.8f;

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

TEST(WindowSoundTest, TheMenuMusicFadesInAndTheMotorStartsWithTheLevel) {
  testing_support::TempFolder folder;
  const std::filesystem::path mix = folder.path() / "mix.raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", mix.c_str(), 1);
  wheelchair::RegisterGameTypes();
  int rate = 0;
  int channels = 0;
  double menuEnds = 0.0;  // seconds of the file
  double runEnds = 0.0;
  {
    wheelchair::GameSession session({WHEELCHAIR_SOURCE_CONTENT_DIR, folder.path() / "data", 0});
    wheelchair::WindowPlan plan;
    plan.width = 320;
    plan.height = 180;
    plan.hidden = true;
    // Frames follow the clock, as the device does; the menu ends with its picture at 2.5 s.
    plan.screenshotFile = (folder.path() / "menu.png").string();
    plan.screenshotAt = 2.5;
    plan.exitAfterScreenshot = true;
    auto window = wheelchair::WindowRun::Open(session, plan);
    ASSERT_TRUE(window.ok()) << window.message();
    ASSERT_FALSE(session.Start().has_value());
    std::string error;
    ASSERT_TRUE(window.value()->Begin(error)) << error;
    const auto deviceOpened = std::chrono::steady_clock::now();  // the file starts here
    const engine::audio::AudioBackend& device = session.runtime().Service<engine::audio::AudioService>().backend();
    rate = device.sampleRate();
    channels = device.channels();
    ASSERT_EQ(session.runtime().Service<engine::audio::AudioService>().nullBackend(), nullptr) << "no disk device";

    window.value()->RunMenus(nullptr);
    menuEnds = SecondsSince(deviceOpened);
    wheelchair::PlayPlan play;
    play.level = 0;
    play.driver = wheelchair::Driver::Person;  // nobody drives: the motor idles
    play.maxSeconds = 4.0;
    wheelchair::PlayRunner runner(session, play, nullptr);
    window.value()->Run(runner, nullptr);
    runEnds = SecondsSince(deviceOpened);
  }  // the window run closes the device, which flushes the file
  unsetenv("SDL_AUDIODRIVER");
  unsetenv("SDL_DISKAUDIOFILE");

  const std::vector<float> left = testing_support::ReadMixChannel(mix, channels);
  ASSERT_GT(left.size(), static_cast<size_t>(rate * 4)) << "the device played " << left.size() << " frames";
  const auto at = [rate](double seconds) { return static_cast<size_t>(seconds * rate); };
  const size_t window = at(0.2);  // 5 Hz wide: the two tones stay apart
  const auto level = [&](double from, float hertz) { return ToneLevel(left, at(from), window, hertz, rate); };
  const double end = static_cast<double>(left.size()) / rate;
  // The loudest stretch between two times: a slow frame (a level load, a busy machine) lets the
  // device run dry for a moment, and its silence is no measure of the sound.
  const auto loudest = [&](double from, double to, float hertz) {
    float most = 0.0f;
    for (double t = std::max(0.0, from); t + 0.2 < std::min(to, end); t += 0.05) most = std::max(most, level(t, hertz));
    return most;
  };

  // Where each is first heard, in steps of 50 ms.
  double musicFrom = end;
  double motorFrom = end;
  for (double t = 0.0; t + 0.2 < end; t += 0.05) {
    if (musicFrom == end && level(t, kMusicHertz) > 0.02f) musicFrom = t;
    if (motorFrom == end && level(t, kMotorHertz) > 0.02f) motorFrom = t;
  }
  SCOPED_TRACE(testing::Message() << "menu until " << menuEnds << " s, run until " << runEnds << " s, file " << end
                                  << " s; music from " << musicFrom << " s, motor from " << motorFrom << " s");
  // The music fades in from silence over its first 2 s and is full by the end of the menu. It is
  // heard within 1.2 s of the menu's start, counted back from the menu's end (2.5 s of its clock),
  // since a busy machine delays the menu's first frame after the device opened.
  EXPECT_LT(level(0.0, kMusicHertz), 0.01f);
  EXPECT_LT(musicFrom, menuEnds - 2.5 + 1.2);
  EXPECT_GT(loudest(menuEnds - 1.0, menuEnds, kMusicHertz), 0.06f);
  // No motor in the menu; it starts once the level is asked for and idles to the end, while the
  // menu music fades out (over 2 s) once the level has loaded.
  EXPECT_GT(motorFrom, menuEnds - 0.1);
  EXPECT_LT(motorFrom, runEnds - 0.5);
  EXPECT_GT(loudest(runEnds - 1.5, runEnds, kMotorHertz), 0.03f);
  EXPECT_LT(loudest(runEnds - 0.8, runEnds, kMusicHertz), 0.02f);
}

}  // namespace
