// The legacy grading table, records and time texts, worked through the default rows (A 10, B 15,
// C 20, D 25, E 30, F 40 s; 0 points at 60 s).
#include <gtest/gtest.h>

#include <vector>

#include "legacy/score/level_setup.h"
#include "legacy/score/score_calculation.h"
#include "legacy/score/score_data.h"

namespace OldGameManager {
namespace {

// A run in which only the time is set; the other stats keep their defaults.
PlayerStatsData RunOf(float seconds) {
  PlayerStatsData stats;
  stats.timeCompleted = seconds;
  return stats;
}

TEST(LegacyScoringTest, TheDefaultRowsGradeTimesAToF) {
  struct Case {
    float seconds;
    float score;
    const char* grade;
  };
  // The limits are worth 100, 95, 90, 85, 80 and 75 points, with a straight line between
  // neighbours: 12 s lies two fifths of the way from 10 to 15, giving 98. Past 40 s the line falls
  // from 75 to 0 at 60 s. Scores round to one decimal, ties to the even digit: 87.75 becomes 87.8,
  // but 71.25 becomes 71.2.
  const Case cases[] = {
      {0.0f, 100.0f, "A"},   {5.0f, 100.0f, "A"},  {10.0f, 100.0f, "A"}, {12.0f, 98.0f, "A"},
      {15.0f, 95.0f, "A"},   {15.01f, 95.0f, "B"}, {15.5f, 94.5f, "B"},  {20.0f, 90.0f, "B"},
      {22.25f, 87.8f, "C"},  {30.0f, 80.0f, "D"},  {35.0f, 77.5f, "E"},  {40.0f, 75.0f, "E"},
      {41.0f, 71.2f, "F"},   {45.0f, 56.2f, "F"},  {50.0f, 37.5f, "F"},  {59.9f, 0.4f, "F"},
      {60.0f, 0.0f, "F"},    {61.0f, 0.0f, "F"},
  };
  const ScoreCalculation table;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    const ScoreData graded = table.Calculate(RunOf(c.seconds));
    EXPECT_FLOAT_EQ(graded._Score, c.score);
    // The grade comes from the time, not from the rounded score: 15 s and 15.01 s both score 95,
    // yet the first is an A and the second a B. A grade lasts up to and including the next row's
    // limit.
    EXPECT_EQ(graded._Grade, c.grade);
    EXPECT_EQ(graded._Stats.timeCompleted, c.seconds);
  }
}

TEST(LegacyScoringTest, RowsAreSortedByTimeAndTheHelpersCoverEveryValue) {
  ScoreCalculation table;
  // A faster C row than A: the fastest limit grades first, stable for equal limits.
  table.scoreC.maxSeconds = 5.0f;
  // With C at 5 s the rows run C, A, B, D, E, F. A run of 4 s is under the first limit and gets
  // that row's full 90 points.
  EXPECT_EQ(table.Calculate(RunOf(4.0f))._Grade, "C");
  EXPECT_FLOAT_EQ(table.Calculate(RunOf(4.0f))._Score, 90.0f);
  // Between C's limit of 5 and A's limit of 10 the grade is still that of the earlier row.
  EXPECT_EQ(table.Calculate(RunOf(7.5f))._Grade, "C");

  EXPECT_EQ(ScoreCalculation::GetScoreInt(ScoreCalculation::Pontuations::score100), 100);
  EXPECT_EQ(ScoreCalculation::GetScoreInt(ScoreCalculation::Pontuations::score75), 75);
  // A cast can put a number into the enum that no case handles; points then fall back to 0 and
  // grades to F.
  EXPECT_EQ(ScoreCalculation::GetScoreInt(static_cast<ScoreCalculation::Pontuations>(6)), 0);
  for (int g : {5, 6, -1}) EXPECT_EQ(ScoreCalculation::GetGradeString(static_cast<ScoreCalculation::Grade>(g)), "F");
  EXPECT_EQ(ScoreCalculation::GetGradeString(ScoreCalculation::Grade::D), "D");

  ScoreCalculation aligned;
  aligned.AlignScoresToA();
  // A stays at 10 s, and the rows B to F land 1, 2, 4, 6 and 8 seconds after it.
  EXPECT_EQ((std::vector<float>{aligned.scoreB.maxSeconds, aligned.scoreC.maxSeconds, aligned.scoreD.maxSeconds,
                                aligned.scoreE.maxSeconds, aligned.scoreF.maxSeconds}),
            (std::vector<float>{11, 12, 14, 16, 18}));
  aligned.scoreDeltas = {1, 2};
  aligned.AlignScoresToA();  // too few deltas: refused, nothing read past the list
  EXPECT_EQ(aligned.scoreF.maxSeconds, 18.0f);
}

// SetupScores grades the run held in _CurrentScoreData and then offers it as a record for the
// given difficulty, so the stats have to be set before each call. It returns true when the record
// was replaced.
TEST(LegacyScoringTest, ALevelKeepsTheBetterRecordPerDifficulty) {
  LevelSetup level;
  level._CurrentScoreData._Stats = RunOf(12.0f);
  EXPECT_TRUE(level.SetupScores(OldDifficulty::Easy));  // 98 beats the empty record
  EXPECT_EQ(level._CurrentScoreData._Grade, "A");
  EXPECT_FLOAT_EQ(level.GetRecordData(OldDifficulty::Easy)->_Score, 98.0f);
  EXPECT_EQ(level.GetRecordData(OldDifficulty::Easy)->_Stats.timeCompleted, 12.0f);
  EXPECT_TRUE(level.GetRecordData(OldDifficulty::Hard)->IsEmpty());

  level._CurrentScoreData._Stats = RunOf(12.0f);
  EXPECT_FALSE(level.SetupScores(OldDifficulty::Easy));  // an equal score keeps the old record
  level._CurrentScoreData._Stats = RunOf(61.0f);
  EXPECT_FALSE(level.SetupScores(OldDifficulty::Hard));  // a run scored 0 never becomes a record
  EXPECT_TRUE(level.GetRecordData(OldDifficulty::Hard)->IsEmpty());
  // Only Easy and Hard are shown holding a record. For VeryHard nothing can be stored, so the
  // result is false, and for Insane the lookup returns an empty optional.
  EXPECT_FALSE(level.SetupScores(OldDifficulty::VeryHard));
  EXPECT_FALSE(level.GetRecordData(OldDifficulty::Insane).has_value());
}

TEST(LegacyScoringTest, TheGlobalRecordAveragesTheDifficultysBestRecords) {
  struct Case {
    std::vector<float> easyScores;
    float average;
    const char* grade;
  };
  // The average is graded on a stricter scale than a single run: 97 is only a B here, whereas a 98
  // run earns an A, and 90 is a C instead of a B. The first row also shows a level at 0 pulling
  // the average down: 195 / 3 = 65.
  const Case cases[] = {{{100, 95, 0}, 65.0f, "F"}, {{100, 100}, 100.0f, "A"}, {{97, 97, 97}, 97.0f, "B"},
                        {{90, 90}, 90.0f, "C"},     {{85}, 85.0f, "D"},         {{80}, 80.0f, "E"}};
  for (const Case& c : cases) {
    std::vector<LevelSetup> levels(c.easyScores.size());
    for (size_t i = 0; i < levels.size(); ++i) {
      levels[i]._RecordDataEasy._Score = c.easyScores[i];
      levels[i]._RecordDataEasy._Stats.timeCompleted = 10.0f;
      // The current run and the other difficulty's records are not the difficulty's best.
      levels[i]._CurrentScoreData._Score = 1.0f;
      // A decoy, like the current score above: if either leaked into the sum, the expected
      // averages would be off.
      levels[i]._RecordDataHard._Score = 50.0f;
    }
    GlobalScoreData global;
    global.UpdateFromAllLevels(levels, OldDifficulty::Easy);
    EXPECT_FLOAT_EQ(global._Score, c.average);
    EXPECT_EQ(global._Grade, c.grade);
    // Times are added up while scores are averaged, so three levels of 10 s give 30 s.
    EXPECT_FLOAT_EQ(global._Stats.timeCompleted, 10.0f * static_cast<float>(levels.size()));
  }
  GlobalScoreData empty;
  empty._Score = 40.0f;
  // With no levels to average, the record is reset, so the 40 set beforehand must not linger.
  empty.UpdateFromAllLevels({}, OldDifficulty::Hard);
  EXPECT_TRUE(empty.IsEmpty());
}

TEST(LegacyScoringTest, TimeTextsRoundToHundredthsBeforeSplitting) {
  // 59.996 s rounds to 60.00 first and then splits into one minute and zero seconds. Splitting
  // first would print 00:60.00.
  const std::pair<float, const char*> cases[] = {
      {0.0f, "00:00.00"}, {75.5f, "01:15.50"}, {59.996f, "01:00.00"}, {59.999f, "01:00.00"}, {95.25f, "01:35.25"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(RunOf(seconds).GetTimeString(), text) << seconds;
}

}  // namespace
}  // namespace OldGameManager
