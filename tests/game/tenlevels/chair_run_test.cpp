// A level played with the game's wheelchair: preset at spawn, the first movement, jumps, falls
// and the metres driven, driven through the player's controls.
#include <gtest/gtest.h>

#include "player/controller/base_wheelchair_controller.h"
#include "player/fall/wc_fallen_detect_ten_levels.h"
#include "player/friction/base_wc_friction_data.h"
#include "player/jump/wc_jump_feature_ten_levels.h"
#include "ten_levels_fixture.h"

namespace {

using namespace tenlevels_test;
using engine::LogLevel;

// Plays levels with the wheelchair by simulated key presses and checks what the mode makes of it:
// preset, timer start, metres, jumps, falls and the finish. CreateChairMode must come before
// PlayLevel, and the chair is asked for after PlayLevel, since a level load brings the new player.
// Results are read from three places: the totals of a level and difficulty, the fixture's event
// list, and the log. Tests that care about a single action clear the list or log just before it,
// so that messages from loading do not count.
class ChairRunTest : public TenLevelsTest {
 protected:
  // The chair and the autoStart flag go in through CreateMode's callback, not on the returned
  // mode. With autoStart false the timer is left waiting for the first movement.
  TenLevelsGameMode& CreateChairMode(bool autoStart = true) {
    return CreateMode([this, autoStart](TenLevelsGameMode& m) {
      UseChair(m);
      m.autoStartStatsCollector = autoStart;
    });
  }
  // Takes the zero-based level index and dereferences the result unchecked, so the level must
  // exist and hold stats for that difficulty. The reference points into the mode's own data, so a
  // later call sees the counts grow.
  GlobalStats& Totals(TenLevelsGameMode& mode, int level, ETenLevelsDifficulty d) {
    return *mode.mainLevelsList[static_cast<size_t>(level)].GetGlobalStats(d);
  }
};

TEST_F(ChairRunTest, TheSpawnedChairGetsTheDifficultysPreset) {
  TenLevelsGameMode& mode = CreateChairMode();
  PlayLevel(0, ETenLevelsDifficulty::Hard);
  PlayerRefTenLevels* player = mode.PlayerRefTenLevels();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(PlayerRefTenLevels::instance.get(), player);
  // Compares addresses: the chair must hold the Hard preset object itself, not another preset with
  // equal values.
  EXPECT_EQ(player->WcController()->CurrentPreset(), mode.hardDifficultyParameters.wcPreset.get());
  EXPECT_FALSE(log().HasText("playerRefTenLevels não obtido"));
  EXPECT_EQ(player->transform().position(), spawnPosition);

  // A missing preset is reported and the chair keeps its own tuning.
  mode.easyDifficultyParameters.wcPreset = nullptr;
  // Drops the messages of the first load, so the count below belongs to the Easy level alone.
  log().Clear();
  PlayLevel(1, ETenLevelsDifficulty::Easy);
  ASSERT_NE(mode.PlayerRefTenLevels(), nullptr);
  int reported = 0;
  // Any error tagged by the mode must be the missing preset one, and there must be exactly one. A
  // different error fails the text check, a repeated one fails the count.
  for (const auto& e : log().entries) {
    if (e.level == LogLevel::Error && e.text.find("[TenLevelsGameMode]") != std::string::npos) {
      EXPECT_NE(e.text.find("wcPreset ausente no player"), std::string::npos) << e.text;
      ++reported;
    }
  }
  EXPECT_EQ(reported, 1);
  // The load still runs to its last event in spite of the error.
  EXPECT_EQ(events.back(), "SceneLoaded");
}

TEST_F(ChairRunTest, WithoutAutoStartTheTimerWaitsForTheChairsFirstMovement) {
  TenLevelsGameMode& mode = CreateChairMode(/*autoStart=*/false);
  PlayLevel(0, ETenLevelsDifficulty::Easy);
  RunFor(1.0);
  EXPECT_FALSE(mode.statsCollector.Timer().IsActive());
  events.clear();
  input().Press("<Keyboard>/w");
  // Waits for the timer itself instead of a fixed time, because the chair needs a moment to get
  // moving after the key press.
  ASSERT_TRUE(driver().RunUntil([&] { return mode.statsCollector.Timer().IsActive(); }, 3.0));
  EXPECT_EQ(events, (std::vector<std::string>{"GameStarted"}));
  RunFor(2.0);
  input().Release("<Keyboard>/w");
  EXPECT_EQ(events, (std::vector<std::string>{"GameStarted"}));
  // Time counts from the first movement. Had it run from the spawn, the idle second would make
  // this at least 3 s, far outside the tolerance.
  EXPECT_NEAR(mode.statsCollector.GetCurrentStats().timeCompleted, 2.0f, 0.05f);
}

TEST_F(ChairRunTest, DrivingOnTheGroundCountsMetres) {
  TenLevelsGameMode& mode = CreateChairMode();
  PlayLevel(0, ETenLevelsDifficulty::Easy);
  PlayerRefTenLevels* player = mode.PlayerRefTenLevels();
  ASSERT_NE(player, nullptr);
  RunFor(0.5);  // settle on the wheels
  const engine::Vector3 start = player->transform().position();
  // Read after settling, so metres counted while the chair drops onto its wheels are subtracted.
  const float before = Totals(mode, 0, ETenLevelsDifficulty::Easy).MetersTraveled();
  input().Press("<Keyboard>/w");
  RunFor(3.0);
  input().Release("<Keyboard>/w");
  // Lets the chair roll out, so the coasting is part of both the distance and the counter.
  RunFor(2.0);
  const float driven = engine::Vector3::Distance(player->transform().position(), start);
  const float counted = Totals(mode, 0, ETenLevelsDifficulty::Easy).MetersTraveled() - before;
  // Guards the next check, which a chair that never moved would pass with 0 against 0.
  EXPECT_GT(driven, 3.0f);
  // The tolerance grows with the distance: 10 m driven allows 1 m of difference.
  EXPECT_NEAR(counted, driven, driven * 0.1f);
  EXPECT_EQ(Totals(mode, 0, ETenLevelsDifficulty::Hard).MetersTraveled(), 0.0f);
}

TEST_F(ChairRunTest, JumpsAreCountedInTheLevelAndRaiseOnJumpUp) {
  TenLevelsGameMode& mode = CreateChairMode();
  PlayLevel(1, ETenLevelsDifficulty::Hard);
  int jumpUps = 0;
  mode.OnJumpUp().AddListener([&] { ++jumpUps; });
  RunFor(1.0);
  input().Press("<Keyboard>/space");
  Step(2);
  input().Release("<Keyboard>/space");
  ASSERT_TRUE(driver().RunUntil([&] { return jumpUps > 0; }, 1.0));
  EXPECT_EQ(jumpUps, 1);
  EXPECT_EQ(Totals(mode, 1, ETenLevelsDifficulty::Hard).Jumps(), 1);
  EXPECT_EQ(Totals(mode, 1, ETenLevelsDifficulty::Easy).Jumps(), 0);
}

TEST_F(ChairRunTest, AFallBelowTheFloorIsTheDeathAndCountsInThisLevel) {
  // Set before PlayLevel, which places the chair there.
  spawnPosition = {0.0f, -6.0f, 0.0f};  // below the template's floor height
  TenLevelsGameMode& mode = CreateChairMode();
  PlayLevel(2, ETenLevelsDifficulty::Easy);
  ASSERT_TRUE(driver().RunUntil([&] { return mode.AttemptEndedByDeath(); }, 1.0));
  EXPECT_EQ(std::count(events.begin(), events.end(), "PlayerDeath"), 1);
  EXPECT_EQ(Totals(mode, 2, ETenLevelsDifficulty::Easy).Falls(), 1);
  EXPECT_TRUE(log().HasText("<color=orange>[TenLevelsGameMode]</color> <color=white>PlayerDeath()</color>"));
}

TEST_F(ChairRunTest, AFallAfterTheFinishReachesNobody) {
  TenLevelsGameMode& mode = CreateChairMode();
  PlayLevel(0, ETenLevelsDifficulty::Easy);
  RunFor(0.5);
  mode.LevelCompleted();
  WcFallenDetectTenLevels* detector = mode.PlayerRefTenLevels()->FallDetect();
  ASSERT_NE(detector, nullptr);
  // The detector outlives the finish, but finishing has taken its listeners away, so a later fall
  // has nobody to tell.
  EXPECT_EQ(detector->OnFallenEvent.listenerCount(), 0u);
  events.clear();
  // Far lower than the -6 that already counts as a fall in the test above, so a listener still
  // attached would be called.
  mode.PlayerRefTenLevels()->transform().SetPosition({0.0f, -20.0f, 0.0f});
  RunFor(0.5);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(mode.AttemptEndedByDeath());
  EXPECT_EQ(Totals(mode, 0, ETenLevelsDifficulty::Easy).Falls(), 0);
}

TEST_F(ChairRunTest, AFinishThatCannotBeGradedStillStopsTheFallListeners) {
  TenLevelsGameMode& mode = CreateChairMode();
  PlayLevel(0, ETenLevelsDifficulty::Easy);
  RunFor(0.5);
  mode.mainLevelsList[0].difficultyScores.clear();  // no calculator for the run
  events.clear();
  mode.LevelCompleted();
  EXPECT_TRUE(log().HasText("<color=orange>[TenLevelsGameMode]</color> Erro ao calcular stats do jogador"));
  // A failed grading raises no completion event, yet the checks below show that the fall listeners
  // were removed all the same.
  EXPECT_TRUE(events.empty());
  mode.PlayerRefTenLevels()->transform().SetPosition({0.0f, -20.0f, 0.0f});
  RunFor(0.5);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(mode.AttemptEndedByDeath());
}

}  // namespace
