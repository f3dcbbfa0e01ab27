// Pause and resume through the time scale, and the real-time delayed pause.
#include "core/utils/pause_manager.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "runtime_fixture.h"

namespace {

class PauseManagerTest : public testing_support::RuntimeTest {
 protected:
  PauseManagerTest() {
    pause.OnPause.AddListener([this] { ++pauses; });
    pause.OnResume.AddListener([this] { ++resumes; });
  }
  GameManager::PauseManager pause;
  int pauses = 0;
  int resumes = 0;
};

TEST_F(PauseManagerTest, EachSideActsOnlyOnAChangeOfState) {
  pause.ResumeGame();
  engine::Time::SetTimeScale(0.5f);
  pause.ResumeGame();  // already running: the time scale stays as it is
  EXPECT_EQ(engine::Time::timeScale(), 0.5f);
  EXPECT_EQ(resumes, 0);

  pause.PauseGame();
  pause.PauseGame();
  EXPECT_TRUE(pause.IsPaused());
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_EQ(pauses, 1);
  EXPECT_EQ(pause.GetToggleColor(), engine::Color(0, 1, 0, 1));

  pause.TogglePause();
  EXPECT_FALSE(pause.IsPaused());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(resumes, 1);
  EXPECT_EQ(pause.GetToggleColor(), engine::Color(1, 0, 0, 1));
}

TEST_F(PauseManagerTest, ALaterDelayedPauseReplacesAPendingOneAndRunsOnRealTime) {
  engine::Time::SetTimeScale(0.0f);  // real time goes on; the delayed pause does not wait for game time
  pause.PauseGameDelayed(2.0f);
  pause.PauseGameDelayed(5.0f);
  RunFor(4.9);
  EXPECT_FALSE(pause.IsPaused());
  RunFor(0.2);
  EXPECT_TRUE(pause.IsPaused());
  RunFor(3.0);
  EXPECT_EQ(pauses, 1);

  pause.PauseGameDelayed(0.5f);  // already paused: nothing is scheduled
  pause.ResumeGame();
  RunFor(1.0);
  EXPECT_FALSE(pause.IsPaused());
}

}  // namespace
