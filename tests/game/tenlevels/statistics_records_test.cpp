// A run's time text and a level's cumulative statistics.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core.h"
#include "runtime_fixture.h"
#include "tenlevels/stats/global_stats.h"
#include "tenlevels/stats/stats.h"

namespace {

using namespace GameManager::TenLevelsManager;

// Checks how a run's seconds become text and how a level's running totals announce their changes.
// Single changes raise an event carrying a copy of the totals, while bulk operations stay silent;
// the tests tell them apart by the number of copies a listener has gathered. Negative and NaN
// times read as zero.
TEST(StatsTest, TimeText) {
  const std::pair<float, const char*> cases[] = {
      {0.0f, "00:00.00"},     {5.5f, "00:05.50"},   {75.456f, "01:15.46"},
      {59.996f, "01:00.00"},  // rounded to hundredths before the minutes are taken
      {59.994f, "00:59.99"},  {600.0f, "10:00.00"}, {6005.25f, "100:05.25"},
      {-3.0f, "00:00.00"},    {std::nanf(""), "00:00.00"},
  };
  for (const auto& [seconds, text] : cases) {
    Stats s;
    s.SetTimeCompleted(seconds);
    EXPECT_EQ(s.GetTimeString(), text) << seconds;
  }
  Stats s;
  s.SetTimeCompleted(12.75f);
  EXPECT_EQ(s.GetTimeInt(), 12.75f);
  Stats c = s.Clone();
  s.Reset();
  EXPECT_EQ(c.timeCompleted, 12.75f);
  EXPECT_EQ(s.timeCompleted, 0.0f);
}

TEST(GlobalStatsTest, ChangesRaiseACopyOfTheTotals) {
  GlobalStats stats;
  std::vector<GlobalStats> seen;
  // Keeps each copy as it arrives, so later changes to the totals cannot alter what was seen.
  stats.OnValueChanged.AddListener([&](GlobalStats copy) { seen.push_back(copy); });
  stats.AddJump();
  stats.AddFall();
  stats.SetMetersTraveled(12.5f);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].jumps, 1);
  EXPECT_EQ(seen[1].falls, 1);
  EXPECT_EQ(seen[2].metersTraveled, 12.5f);

  GlobalStats other;
  other.jumps = 2;
  other.falls = 3;
  other.metersTraveled = 1.5f;
  stats.AddFrom(other);
  // Still three: adding another set of totals raises no event, though the sums change to 1 + 2
  // jumps, 1 + 3 falls and 12.5 + 1.5 metres.
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_EQ(stats.Jumps(), 3);
  EXPECT_EQ(stats.Falls(), 4);
  EXPECT_EQ(stats.MetersTraveled(), 14.0f);
  stats.CopyFrom(other);
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_EQ(stats.Jumps(), 2);

  GlobalStats clone = stats.Clone();
  EXPECT_EQ(clone.OnValueChanged.listenerCount(), 0u);
  EXPECT_EQ(clone.Falls(), 3);
  // The clone starts without listeners, so its own changes do not reach the original's.
  clone.AddJump();
  EXPECT_EQ(seen.size(), 3u);

  stats.Reset();
  EXPECT_EQ(stats.OnValueChanged.listenerCount(), 0u);
  EXPECT_EQ(stats.Jumps(), 0);
  EXPECT_EQ(stats.MetersTraveled(), 0.0f);
  // Reset dropped the listener along with the totals, so whoever still wants events must subscribe
  // again.
  stats.AddJump();
  EXPECT_EQ(seen.size(), 3u);
}

}  // namespace
