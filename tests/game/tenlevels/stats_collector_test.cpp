// The statistics collector's distance rule and its wiring of the level's counters.
#include <gtest/gtest.h>

#include "ten_levels_fixture.h"

namespace {

using namespace tenlevels_test;

// Checks how positions fed to the collector become metres on the current level's totals, and how
// deaths reach that level's fall counter. The fixture picks level index 1, initialises the
// collector on the mode and starts collecting, in that order, so the tests can read the result
// straight from the totals inside the level list.
class StatsCollectorTest : public TenLevelsTest {
 protected:
  StatsCollectorTest() {
    mode = &CreateMode();
    mode->indexInList = 1;
    mode->statsCollector.ResetAndInitialize(*mode);
    mode->statsCollector.StartStatsCollection();
    totals = mode->mainLevelsList[1].GetGlobalStats(ETenLevelsDifficulty::Easy);
  }
  TenLevelsGameMode* mode = nullptr;
  GlobalStats* totals = nullptr;
};

TEST_F(StatsCollectorTest, SmallStepsAddUpUntilTheyExceedAMillimetre) {
  StatsCollector& c = mode->statsCollector;
  ASSERT_EQ(c.CurrentGlobalStats(), totals);
  c.CountDistance({0.0005f, 0.0f, 0.0f}, true);
  // Exactly one millimetre from the start is not yet enough. The reference point stays at the
  // origin, so the next position counts the full 1.5 mm and not just its last half.
  c.CountDistance({0.0010f, 0.0f, 0.0f}, true);
  EXPECT_EQ(totals->MetersTraveled(), 0.0f);
  c.CountDistance({0.0015f, 0.0f, 0.0f}, true);
  EXPECT_FLOAT_EQ(totals->MetersTraveled(), 0.0015f);
}

TEST_F(StatsCollectorTest, DistanceInTheAirIsLost) {
  StatsCollector& c = mode->statsCollector;
  c.CountDistance({0.0f, 0.0f, 2.0f}, true);
  c.CountDistance({0.0f, 3.0f, 8.0f}, false);
  c.CountDistance({0.0f, 0.0f, 12.0f}, false);  // the landing frame is still airborne
  EXPECT_FLOAT_EQ(totals->MetersTraveled(), 2.0f);
  // Airborne positions add nothing but still move the reference point, so this adds 15 - 12 = 3
  // metres to the earlier 2.
  c.CountDistance({0.0f, 0.0f, 15.0f}, true);
  EXPECT_FLOAT_EQ(totals->MetersTraveled(), 5.0f);
}

TEST_F(StatsCollectorTest, ResetForgetsTheLevelAndStopsCounting) {
  StatsCollector& c = mode->statsCollector;
  c.ResetStats();
  EXPECT_EQ(c.CurrentGlobalStats(), nullptr);
  EXPECT_FALSE(c.OnCollecting());
  c.CountDistance({5.0f, 0.0f, 0.0f}, true);
  EXPECT_EQ(totals->MetersTraveled(), 0.0f);
  EXPECT_TRUE(log().HasText("[StatsCollector] - ResetStats()"));
  EXPECT_EQ(c.GetCurrentTimeString(), "00:00.00");
}

TEST_F(StatsCollectorTest, ReinitialisingMovesTheFallCounterToTheNewLevel) {
  mode->PlayerDeath();
  EXPECT_EQ(totals->Falls(), 1);
  mode->indexInList = 2;
  mode->statsCollector.ResetAndInitialize(*mode);
  mode->statsCollector.ResetAndInitialize(*mode);  // twice: still one counter
  mode->PlayerDeath();
  // The old level keeps its one fall, which shows that its counter was disconnected when the
  // collector moved on.
  EXPECT_EQ(totals->Falls(), 1);
  EXPECT_EQ(mode->mainLevelsList[2].GetGlobalStats(ETenLevelsDifficulty::Easy)->Falls(), 1);
}

}  // namespace
