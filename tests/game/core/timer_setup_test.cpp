// The level stopwatch: game time, its own pause bookkeeping and its two texts.
#include "core/utils/timer_setup.h"

#include <gtest/gtest.h>
#include <cmath>

#include <string>

#include "core/utils/pause_manager.h"
#include "engine/core/format.h"
#include "runtime_fixture.h"

namespace {

using GameManager::TimerSetup;

class TimerSetupTest : public testing_support::RuntimeTest {
 protected:
  // Frames of 1/16 s: every time below is exact in binary.
  void Run(float seconds) { ticks.RunFor(static_cast<double>(seconds)); }
  engine::HeadlessDriver ticks{runtime(), 0.0625f};
  TimerSetup timer;
};

struct TimeText {
  float seconds;
  const char* text;
  const char* minAndSec;
};

TEST(TimerSetupTexts, SplitWithoutCarryingAndMinutesNotWrapped) {
  const TimeText cases[] = {
      {0.0f, "00:00.00", "00:00"},
      {59.999f, "00:59.99", "00:59"},  // hundredths are never carried upward
      {83.456f, "01:23.45", "01:23"},
      {3725.678f, "62:05.67", "01:02:05"},  // from one hour on the short text shows hours
      {7384.25f, "123:04.25", "02:03:04"},
      {3600.5f, "60:00.50", "01:00:00"},
  };
  for (const TimeText& c : cases) {
    SCOPED_TRACE(c.seconds);
    EXPECT_EQ(TimerSetup::FormatTimeString(c.seconds), c.text);
    EXPECT_EQ(TimerSetup::FormatMinAndSec(c.seconds), c.minAndSec);
  }
}

TEST(TimerSetupTexts, TheTimerTextIsWhatTheGeneralFormatWrites) {
  for (float t = -125.0f; t < 7400.0f; t += 0.37f) {
    const int minutes = static_cast<int>(std::floor(t / 60.0f));
    const int seconds = static_cast<int>(std::floor(std::fmod(t, 60.0f)));
    const int hundredths = static_cast<int>(std::floor(std::fmod(t * 100.0f, 100.0f)));
    ASSERT_EQ(TimerSetup::FormatTimeString(t), engine::Format("{0:00}:{1:00}.{2:00}", minutes, seconds, hundredths)) << t;
  }
}

TEST_F(TimerSetupTest, RunsOnGameTimeAndLeavesOutOnlyItsOwnPausedSpans) {
  Run(1.0f);
  timer.StartTimer();
  Run(2.0f);
  EXPECT_FLOAT_EQ(timer.GetCurrentTimeFloat(), 2.0f);

  timer.PauseTimer();  // the game keeps running: this span is left out
  Run(1.5f);
  EXPECT_FLOAT_EQ(timer.GetCurrentTimeFloat(), 2.0f);
  timer.ResumeTimer();
  Run(0.5f);
  EXPECT_FLOAT_EQ(timer.GetCurrentTimeFloat(), 2.5f);

  GameManager::PauseManager pause;  // a paused game stops game time itself
  pause.PauseGame();
  timer.PauseTimer();
  Run(3.0f);
  pause.ResumeGame();
  timer.ResumeTimer();
  Run(0.5f);
  EXPECT_FLOAT_EQ(timer.GetCurrentTimeFloat(), 3.0f);
  EXPECT_EQ(timer.GetCurrentTimeString(), "00:03.00");

  timer.StopTimer();
  Run(1.0f);
  EXPECT_FLOAT_EQ(timer.GetCurrentTimeFloat(), 3.0f);
  EXPECT_TRUE(log().Has(engine::LogLevel::Info, "TIMER PARADO! Tempo final = 3.00s"));
}

TEST_F(TimerSetupTest, CallsWithNothingToDoAreSilent) {
  int events = 0;
  for (engine::Event<>* e : {&timer.OnTimerStarted(), &timer.OnTimerPaused(), &timer.OnTimerResumed(),
                             &timer.OnTimerStopped(), &timer.OnTimerReset()}) {
    e->AddListener([&events] { ++events; });
  }
  timer.StartTimer();
  Run(1.0f);
  timer.StopTimer();
  ASSERT_EQ(events, 2);
  log().Clear();

  timer.StopTimer();    // inactive: keeps the old final time
  timer.PauseTimer();   // inactive
  timer.ResumeTimer();  // not paused
  EXPECT_EQ(events, 2);
  EXPECT_TRUE(log().entries.empty());
  EXPECT_FLOAT_EQ(timer.GetCurrentTimeFloat(), 1.0f);

  timer.StartTimer();
  Run(0.5f);
  timer.StartTimer();  // a second start never moves the run's start
  Run(0.5f);
  EXPECT_FLOAT_EQ(timer.GetCurrentTimeFloat(), 1.0f);

  timer.ResetTimer();
  EXPECT_EQ(events, 4);
  EXPECT_FALSE(timer.IsActive());
  EXPECT_FLOAT_EQ(timer.GetCurrentTimeFloat(), 0.0f);
  EXPECT_EQ(log().Texts(), (std::vector<std::string>{"[LevelTimer] Timer iniciado", "[LevelTimer] Timer resetado"}));
}

}  // namespace
