// Scene loading behind the loading screen: refusals, the progress rule, the frozen callback.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/tweens.h"
#include "result_assertions.h"
#include "test_game_mode.h"

namespace {

using namespace gamecore_test;
using GameManager::ModularGameManager;

// Runs the scene loader frame by frame against a loading screen double that records the progress
// values it is shown. An accepted request freezes the time scale, shows the screen, moves the bar
// in two phases, runs the callback while the loader is still busy, then hides the screen and lets
// time run again. The fixture wires the screen to the manager's loader, keeps it alive across the
// scene change and steps one frame so the frame time is known. Tests read the recorded progress,
// the `calls` list and the engine clocks, and some need the loader free again before they check
// the end state.
class SceneLoaderTest : public GameCoreTest {
 protected:
  SceneLoaderTest() {
    manager = &CreateManager();
    screen = &CreateComponent<LoadingScreenDouble>("Loading");
    engine::DontDestroyOnLoad(screen->gameObject());  // as the screen manager's screens are
    manager->SceneLoader().Initialize(*screen);
    Step();  // one frame, so the unscaled frame time is the driver's
    log().Clear();
  }
  GameManager::SceneLoaderManager& loader() { return manager->SceneLoader(); }
  // Gives up after 10 seconds and returns false, so a load that hangs fails its test instead of
  // blocking the run.
  bool RunUntilFree() {
    return driver().RunUntil([this] { return !loader().IsLoadingScene(); }, 10.0);
  }

  ModularGameManager* manager = nullptr;
  LoadingScreenDouble* screen = nullptr;
  const float dt = 1.0f / 60.0f;
};

TEST_F(SceneLoaderTest, RefusesAnIndexOutsideTheBuild) {
  // The build has scenes 0 to 2, so -1 and 3 lie just outside either end.
  for (const int index : {-1, 3}) {
    SCOPED_TRACE(index);
    log().Clear();
    loader().LoadScene(index, [] { Note("callback"); });
    EXPECT_FALSE(loader().IsLoadingScene());
    EXPECT_EQ(log().Texts(), (std::vector<std::string>{"Scene ID " + std::to_string(index) + " inválido!"}));
  }
  // A refusal must come before time is frozen, or the game would stay stopped with no load to
  // release it.
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  loader().LoadScene(0);
  EXPECT_TRUE(loader().IsLoadingScene());
  ASSERT_TRUE(RunUntilFree());
  EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex(), 0);
}

TEST_F(SceneLoaderTest, AFastLoadClimbsAtTwiceThenThriceTheFrameTime) {
  float timeScaleInCallback = -1.0f;
  bool busyInCallback = false;
  loader().LoadScene(1, [&] {
    timeScaleInCallback = engine::Time::timeScale();
    busyInCallback = loader().IsLoadingScene();
    Note("callback");
    loader().LoadScene(2);  // still loading: refused
  });
  // No frame has run yet, so the freeze and the showing of the screen both happen inside the
  // LoadScene call.
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"Loading.Show", "Loading.SetBg"}));
  EXPECT_EQ(screen->background, nullptr);
  ASSERT_TRUE(RunUntilFree());

  // Inside the call and in the first frame the load reports 0; it is built (0.9) at the end of
  // the first frame, so the second frame's step of 2 x dt ends phase one at once; phase two
  // then climbs by 3 x dt per frame to 1.
  const std::vector<float>& shown = screen->shownProgress;
  // The first three values are 0, 0 and 2 x dt, about 0.033. The remaining 0.967 at 0.05 per frame
  // takes 19 full steps to about 0.983, and a 20th that is cut off at 1.
  ASSERT_EQ(shown.size(), 3u + 20u);
  EXPECT_EQ(shown[0], 0.0f);
  EXPECT_EQ(shown[1], 0.0f);
  EXPECT_FLOAT_EQ(shown[2], 2.0f * dt);
  // Leaves out the last value, because the final step is shortened to end exactly at 1.
  for (size_t i = 3; i + 1 < shown.size(); ++i) EXPECT_NEAR(shown[i] - shown[i - 1], 3.0f * dt, 1e-5f) << i;
  EXPECT_LT(shown[shown.size() - 2], 1.0f);
  EXPECT_EQ(shown.back(), 1.0f);

  EXPECT_EQ(timeScaleInCallback, 0.0f);
  EXPECT_TRUE(busyInCallback);
  EXPECT_EQ(log().Count("Há uma scene carregando no momento"), 1);
  // One Show and one Hide: the request made inside the callback was refused before it reached the
  // screen.
  EXPECT_EQ(calls, (std::vector<std::string>{"Loading.Show", "Loading.SetBg", "callback", "Loading.Hide"}));
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex(), 1);
}

TEST_F(SceneLoaderTest, ASlowLoadHoldsTheBarToTwiceTheFrameTimeUntilItIsReady) {
  ASSERT_TRUE(testing_support::IsOk(scenes().UseContent(WHEELCHAIR_TEST_DATA_DIR "/gamecore")));
  scenes().set_loadWorkPerFrame(1);  // the level's build takes one frame per unit of work
  bool spawnFound = false;
  // Looks up an object of the loaded level, which shows that the scene's content is in place by
  // the time the callback runs.
  loader().LoadScene(1, [&] { spawnFound = engine::FindWithTag("PlayerPosSpawn") != nullptr; });
  ASSERT_TRUE(RunUntilFree());
  EXPECT_TRUE(spawnFound);

  const std::vector<float>& shown = screen->shownProgress;
  ASSERT_GE(shown.size(), 4u);
  EXPECT_EQ(shown[0], 0.0f);
  EXPECT_EQ(shown[1], 0.0f);
  size_t i = 2;
  int phaseOneSteps = 0;
  // Counts steps for as long as they equal 2 x dt; the next loop carries on from the same index
  // with 3 x dt. If `i` does not end at the last value, some step had another size.
  for (; i < shown.size() && std::fabs(shown[i] - shown[i - 1] - 2.0f * dt) < 1e-5f; ++i) ++phaseOneSteps;
  int phaseTwoSteps = 0;
  for (; i + 1 < shown.size() && std::fabs(shown[i] - shown[i - 1] - 3.0f * dt) < 1e-5f; ++i) ++phaseTwoSteps;
  EXPECT_EQ(i, shown.size() - 1) << "only 2 x dt steps, then 3 x dt steps, then 1";
  EXPECT_GT(phaseOneSteps, 5);
  EXPECT_GT(phaseTwoSteps, 5);
  EXPECT_EQ(shown.back(), 1.0f);
}

TEST_F(SceneLoaderTest, TheLoadingScreenStaysAQuarterSecondOfRealTimeAfterTheCallback) {
  double callbackAt = 0.0;
  loader().LoadScene(1, [&] { callbackAt = engine::Time::realtimeAsDouble(); });
  ASSERT_TRUE(driver().RunUntil([&] { return callbackAt > 0.0; }, 5.0));
  ASSERT_TRUE(RunUntilFree());
  const double held = engine::Time::realtimeAsDouble() - callbackAt;
  EXPECT_GE(held, 0.25);
  // Allows three frames, 0.05 s, on top of the quarter second, since the end of the wait is
  // noticed on a frame.
  EXPECT_LT(held, 0.25 + 3.0 * static_cast<double>(dt));
}

TEST_F(SceneLoaderTest, WithAMinimumTimeTheBarNeverRunsAheadOfTheElapsedShare) {
  const double start = engine::Time::realtimeAsDouble();
  std::vector<double> shownAt;
  // The last argument is the minimum time: at 2 s the bar may show at most elapsed / 2, so no more
  // than 0.5 after one second.
  loader().LoadScene(1, {}, nullptr, 2.0f);
  // Record when each value was shown by sampling once per frame.
  size_t seen = 0;
  while (loader().IsLoadingScene() && engine::Time::realtimeAsDouble() - start < 5.0) {
    // Stamps the values added since the last pass before stepping on, so each gets the time of the
    // frame that showed it.
    for (; seen < screen->shownProgress.size(); ++seen) shownAt.push_back(engine::Time::realtimeAsDouble());
    Step();
  }
  const std::vector<float>& shown = screen->shownProgress;
  ASSERT_EQ(shownAt.size(), shown.size());
  size_t phaseOneEnd = 0;
  // Ends as the index of the first value of 0.99 or more, the last one of phase one.
  for (size_t i = 0; i < shown.size() && shown[i] < 0.99f; ++i) phaseOneEnd = i + 1;
  ASSERT_LT(phaseOneEnd, shown.size());
  for (size_t i = 0; i <= phaseOneEnd; ++i) {
    SCOPED_TRACE(i);
    EXPECT_LE(shown[i], static_cast<float>((shownAt[i] - start) / 2.0) + 1e-5f);
    if (i > 0) {
      EXPECT_LE(shown[i] - shown[i - 1], 2.0f * dt + 1e-6f);
    }
  }
  // Phase one ends just under 2 s, at the first value of 0.99 or more; one step of phase two ends the bar.
  EXPECT_LT(shownAt[phaseOneEnd] - start, 2.0);
  EXPECT_GT(shownAt[phaseOneEnd] - start, 1.9);
  EXPECT_EQ(shown.back(), 1.0f);
  // Indices 0 to phaseOneEnd, plus one more value: 0.99 and a step of 0.05 pass 1, so the bar is
  // full in a single step.
  EXPECT_EQ(shown.size(), phaseOneEnd + 2);
}

TEST_F(SceneLoaderTest, TweensDieAtTheAcceptedRequestNotAtARefusedOne) {
  float value = 0.0f;
  engine::Tweens::To(
      nullptr, [&] { return value; }, [&](float v) { value = v; }, 10.0f, 5.0f);
  manager->PauseManager().PauseGameDelayed(1.0f);
  // The delayed pause runs as a tween too, which makes two and explains why a load cancels it.
  ASSERT_EQ(engine::Tweens::ActiveCount(), 2);

  loader().LoadScene(7);
  EXPECT_EQ(engine::Tweens::ActiveCount(), 2);
  loader().LoadScene(1);
  EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
  ASSERT_TRUE(RunUntilFree());
  // Longer than the 1 s delay, so a pause that had survived the load would have struck by now.
  RunFor(1.5);
  EXPECT_FALSE(manager->PauseManager().IsPaused()) << "the load cancelled the delayed pause";
  // No frame ran between starting the tween and the load, so the value never moved.
  EXPECT_EQ(value, 0.0f);
}

TEST_F(SceneLoaderTest, ALoadMadeWhilePausedLeavesThePauseFlagAlone) {
  manager->PauseManager().PauseGame();
  int resumes = 0;
  manager->PauseManager().OnResume.AddListener([&] { ++resumes; });
  loader().LoadScene(2);
  ASSERT_TRUE(RunUntilFree());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  // The load sets the time scale back to 1 but leaves the flag set, so the two disagree until
  // ResumeGame is called. That call acts just when the flag is set, hence the one resume.
  EXPECT_TRUE(manager->PauseManager().IsPaused());
  manager->PauseManager().ResumeGame();
  EXPECT_EQ(resumes, 1);
}

TEST_F(SceneLoaderTest, WithoutALoadingScreenOrACallbackTheLoadStillCompletes) {
  // This loader was not given a screen through Initialize, so it has to skip showing progress and
  // still free itself.
  GameManager::SceneLoaderManager bare;
  bare.LoadScene(2);
  EXPECT_TRUE(bare.IsLoadingScene());
  ASSERT_TRUE(driver().RunUntil([&] { return !bare.IsLoadingScene(); }, 5.0));
  EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex(), 2);
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(log().entries.empty());
}

TEST_F(SceneLoaderTest, WithoutTheGameManagerNothingLoadsAndTheLoaderStaysFree) {
  engine::DestroyImmediate(&manager->gameObject());
  loader().LoadScene(1);
  EXPECT_FALSE(loader().IsLoadingScene());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  // Nothing was shown and time was not frozen, so the request is dropped before either step.
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(log().Has(engine::LogLevel::Error,
                        "[SceneLoaderManager] ModularGameManager.instance ausente: a scene 1 não foi carregada."));
}

TEST_F(SceneLoaderTest, TheImmediateLoadFreesTheLoaderInItsHandler) {
  bool busyInCallback = false;
  loader().LoadSceneSync(2, [&] { busyInCallback = loader().IsLoadingScene(); });
  EXPECT_TRUE(busyInCallback);
  // Checked without stepping a frame: the loader was busy in the callback and is free by the time
  // the call returns.
  EXPECT_FALSE(loader().IsLoadingScene());
  EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex(), 2);
  EXPECT_TRUE(calls.empty()) << "no loading screen";
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace
