// Grading a finish time, the grade table rows, and a difficulty's overall score and grade.
#include <gtest/gtest.h>

#include "engine/core.h"
#include "runtime_fixture.h"
#include "tenlevels/level/level_setup.h"
#include "tenlevels/register_types.h"
#include "tenlevels/score/global_score_data.h"
#include "tenlevels/score/score_calculation.h"

namespace {

using namespace GameManager::TenLevelsManager;
using engine::LogLevel;

// Builds run statistics that carry just a finish time, the value the graded tests below vary.
Stats Time(float seconds) {
  Stats s;
  s.SetTimeCompleted(seconds);
  return s;
}

class GradingTest : public testing_support::RuntimeTest {
 protected:
  // gtest builds a new fixture object for each test, so the registration call runs before each
  // test body.
  GradingTest() { RegisterTypes(); }
};

// The times sit on, just beside and between the row limits, so a change to a comparison, to the
// rounding or to the interpolation shows up as a wrong row here.
TEST_F(GradingTest, DefaultRowsGradeTimes) {
  const ScoreCalculation table;  // S 10, A 15, B 25, C 30, D 35, E 40, F 45 s, zero at 60 s
  struct Case {
    float seconds;
    float score;
    EGrade grade;
  };
  // Between two limits the score falls in a straight line from the lower row's target to the upper
  // row's. 12 s lies 2/5 of the way from S (110 at 10 s) to A (100 at 15 s), so it scores 110 - 4
  // = 106. After F the line runs down to zero: 50 s is a third of the way from 45 s to 60 s, so 75
  // - 25 = 50.
  const Case cases[] = {
      {5.0f, 110.0f, EGrade::S},  {10.0f, 110.0f, EGrade::S}, {12.0f, 106.0f, EGrade::S},
      {15.0f, 100.0f, EGrade::S},  // a row's limit belongs to the faster grade
      {15.01f, 100.0f, EGrade::A},  // 99.995 is within the tolerance of 100
      {20.0f, 97.5f, EGrade::A},  {25.0f, 95.0f, EGrade::A},
      {20.5f, 97.2f, EGrade::A},  // tie 97.25 goes to the even tenth
      {21.5f, 96.8f, EGrade::A},  // tie 96.75 goes to the even tenth
      {29.9f, 90.1f, EGrade::B},  {33.3f, 86.7f, EGrade::C}, {44.0f, 76.0f, EGrade::E},
      {45.0f, 75.0f, EGrade::E},  {45.5f, 72.5f, EGrade::F}, {50.0f, 50.0f, EGrade::F},
      {59.9f, 0.5f, EGrade::F},   {60.0f, 0.0f, EGrade::F},  {61.0f, 0.0f, EGrade::F},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    const ScoreData result = table.Calculate(Time(c.seconds));
    // Exact float comparison works because the score is rounded to a tenth; an unrounded result
    // such as 97.25 would fail.
    EXPECT_EQ(result.m_Score, c.score);
    EXPECT_EQ(result.m_GradeEnum, c.grade);
    EXPECT_EQ(result.m_Stats.timeCompleted, c.seconds);
    // A freshly calculated result has no history; entries appear once a stored record is replaced.
    EXPECT_TRUE(result.RecordHistory().empty());
  }
}

// Two rows with the same limit leave a span of zero seconds between them, so which of the two is
// picked on either side of 15 s decides both the score and the grade.
TEST_F(GradingTest, RowsWithEqualLimitsKeepTheirOrder) {
  ScoreCalculation table;
  table.scoreB.maxSeconds = 15.0f;  // A and B share 15 s
  // At 12 s: lower row S (110), upper row A (first of the two 15 s rows).
  EXPECT_EQ(table.Calculate(Time(12.0f)).m_Score, 106.0f);
  // Just over 15 s the next limit above is C: the lower row is B, the later of the equal rows.
  const ScoreData r = table.Calculate(Time(20.0f));
  EXPECT_EQ(r.m_GradeEnum, EGrade::B);
  // 20 s is 5 of the 15 seconds from 15 s to 30 s, so 95 - 5/3 = 93.33, rounded to 93.3.
  EXPECT_EQ(r.m_Score, 93.3f);  // 95 at 15 s toward C's 90 at 30 s
}

// Targets are enumeration values that are turned into points. A value outside the enumeration
// counts as 0 points, and the table still calculates with it.
TEST_F(GradingTest, UnknownTargetGivesNoPoints) {
  ScoreCalculation table;
  EXPECT_EQ(table.GetScoreInt(static_cast<Pontuations>(7)), 0);
  EXPECT_EQ(table.GetScoreInt(static_cast<Pontuations>(-1)), 0);
  EXPECT_EQ(table.GetScoreInt(Pontuations::score85), 85);
  table.scoreS.targetPontuation = static_cast<Pontuations>(9);
  // 5 s is below the S limit, so the run gets the S target itself, which is now 0.
  EXPECT_EQ(table.Calculate(Time(5.0f)).m_Score, 0.0f);
  EXPECT_EQ(table.Calculate(Time(12.5f)).m_Score, 50.0f);  // 0 -> 100 halfway
}

// The arguments are the time, the lower and upper limit, then the score at each limit. Times
// outside the limits take the score of the nearer end.
TEST_F(GradingTest, InterpolationClampsAndSurvivesAZeroSpan) {
  const ScoreCalculation table;
  EXPECT_EQ(table.InterpolateScore(5.0f, 10.0f, 20.0f, 100.0f, 90.0f), 100.0f);
  EXPECT_EQ(table.InterpolateScore(25.0f, 10.0f, 20.0f, 100.0f, 90.0f), 90.0f);
  EXPECT_EQ(table.InterpolateScore(15.0f, 10.0f, 20.0f, 100.0f, 90.0f), 95.0f);
  // With both limits at 10 s there is no span to divide by: a time that reaches the limit gets the
  // upper score, and a time before it gets the lower one.
  EXPECT_EQ(table.InterpolateScore(10.0f, 10.0f, 10.0f, 100.0f, 90.0f), 90.0f);
  EXPECT_EQ(table.InterpolateScore(9.0f, 10.0f, 10.0f, 100.0f, 90.0f), 100.0f);
}

// The steps share one table and build on each other: the alignment changes the limits that the
// later checks and the simulation read.
TEST_F(GradingTest, GradeTableRowsAndAlignment) {
  ScoreCalculation table;
  const std::vector<ScoreParamsData> rows = table.GetAllScoreParamsData();
  // Stops the test here on a wrong size, because the loop and rows[2] below index into the vector.
  ASSERT_EQ(rows.size(), 7u);
  const char* labels[] = {"110", "+95", "+90", "+85", "+80", "+75", "+70"};
  const char* letters[] = {"S", "A", "B", "C", "D", "E", "F"};
  for (size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].scoreString, labels[i]);
    EXPECT_EQ(rows[i].gradeString, letters[i]);
  }
  // The label and the target differ: row B shows \"+90\" while its target is 95, the score at its
  // 25 s limit.
  EXPECT_EQ(rows[2].score, 95.0f);
  EXPECT_EQ(rows[2].maxSeconds, 25.0f);
  // The converted row stands for a run that finished exactly at the row's limit, with the row's
  // target as its score.
  const ScoreData badge = rows[2].GetScoreConverted();
  EXPECT_EQ(badge.m_GradeEnum, EGrade::B);
  EXPECT_EQ(badge.m_Score, 95.0f);
  EXPECT_EQ(badge.m_Stats.timeCompleted, 25.0f);
  EXPECT_EQ(ScoreParamsData(EGrade::Null, Pontuations::score80, 3.0f, 80.0f).scoreString, ">= 80");

  // Each row after A is placed a delta behind the row before it. From A at 20 s the steps are 1,
  // 2, 4, 6 and 8 s, which give 21, 23, 27, 33 and 41.
  table.scoreA.maxSeconds = 20.0f;
  table.AlignScoresToA();
  EXPECT_EQ(table.scoreB.maxSeconds, 21.0f);
  EXPECT_EQ(table.scoreC.maxSeconds, 23.0f);
  EXPECT_EQ(table.scoreD.maxSeconds, 27.0f);
  EXPECT_EQ(table.scoreE.maxSeconds, 33.0f);
  EXPECT_EQ(table.scoreF.maxSeconds, 41.0f);

  // Two deltas cannot place the five rows after A. The call logs an error and F stays at 41 s.
  table.scoreDeltas = {1.0f, 2.0f};
  table.AlignScoresToA();
  EXPECT_EQ(table.scoreF.maxSeconds, 41.0f);
  EXPECT_EQ(log().entries.back().level, LogLevel::Error);

  // Simulate grades the statistics set on the table and leaves the result in its simulation field;
  // 10 s is the S limit, so it gives the full 110.
  table.statsToSimulation.timeCompleted = 10.0f;
  table.Simulate();
  EXPECT_EQ(table.simulation._Grade, "S");
  EXPECT_EQ(table.simulation._Score, 110.0f);
  EXPECT_EQ(table.simulation._Stats.timeCompleted, 10.0f);
}

LevelSetup LevelWithRecord(int sceneId, float score) {
  LevelSetup level;
  level.SceneID = sceneId;
  DifficultyScoreData entry;
  entry.LevelDifficulty = ETenLevelsDifficulty::Easy;
  // A negative score leaves the record empty, while the level still has its Easy entry. A score of
  // 0 does set a record.
  if (score >= 0.0f) entry.Record.SetValues(EGrade::F, score, Time(40.0f));
  level.difficultyScores.push_back(entry);
  return level;
}

TEST_F(GradingTest, OverallScoreAndGrade) {
  struct Case {
    const char* name;
    std::vector<float> records;  // negative: no record
    float score;
    EGrade grade;
    const char* logLine;
  };
  // Levels without a record still count in the divisor: (110 + 100 + 0) / 3 = 70. An empty list
  // gives 0 with no grade, so the average must not divide by zero levels.
  const Case cases[] = {
      {"110, 100 and none", {110.0f, 100.0f, -1.0f}, 70.0f, EGrade::E,
       "<color=green>[GlobalScore] Atualizado - Score: 70.0, Grade: E, Levels: 3/3</color>"},
      {"a single 100.5", {100.5f}, 100.5f, EGrade::S,
       "<color=green>[GlobalScore] Atualizado - Score: 100.5, Grade: S, Levels: 1/1</color>"},
      {"all empty or zero", {-1.0f, 0.0f}, 0.0f, EGrade::Null,
       "<color=green>[GlobalScore] Atualizado - Score: 0.0, Grade: Null, Levels: 2/2</color>"},
      {"empty list", {}, 0.0f, EGrade::Null,
       "<color=green>[GlobalScore] Atualizado - Score: 0.0, Grade: Null, Levels: 0/0</color>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<LevelSetup> levels;
    for (size_t i = 0; i < c.records.size(); ++i) levels.push_back(LevelWithRecord(static_cast<int>(i + 1), c.records[i]));
    // Removes the lines of earlier cases, so the summary line must come from this update.
    log().Clear();
    GlobalScoreData overall;
    overall.UpdateFromAllLevels(levels, ETenLevelsDifficulty::Easy);
    EXPECT_EQ(overall.m_Score, c.score);
    EXPECT_EQ(overall.m_GradeEnum, c.grade);
    EXPECT_TRUE(log().Has(LogLevel::Info, c.logLine));
  }
}

TEST_F(GradingTest, OverallSkipsLevelsWithoutTheDifficulty) {
  std::vector<LevelSetup> levels = {LevelWithRecord(1, 90.0f), LevelWithRecord(2, 80.0f)};
  GlobalScoreData overall;
  // The levels hold Easy entries alone, so a Hard update finds nothing to average and ends without
  // a grade.
  overall.UpdateFromAllLevels(levels, ETenLevelsDifficulty::Hard);
  EXPECT_EQ(overall.m_GradeEnum, EGrade::Null);
  EXPECT_EQ(log().Count("[LevelSetupBase] Nenhum dado encontrado para a dificuldade 'Hard' na scene ID 2."), 1);

  overall.UpdateFromAllLevels(levels, ETenLevelsDifficulty::Easy);
  EXPECT_EQ(overall.m_Score, 85.0f);
  // The score is an average, (90 + 80) / 2 = 85, but the times are added up: 40 s + 40 s = 80 s.
  EXPECT_EQ(overall.m_Stats.timeCompleted, 80.0f);
  const ScoreData badge = overall.ConvertToScoreData();
  EXPECT_EQ(badge.m_GradeEnum, EGrade::C);
  EXPECT_EQ(badge.m_Score, 85.0f);
}

// The overall ladder has its own bounds, apart from the time rows: 99.9 is B here, while a single
// run scoring 96.8 is already A. Exactly 100 is A, and S needs more than 100.
TEST_F(GradingTest, OverallGradeLadder) {
  const GlobalScoreData g;
  const std::pair<float, EGrade> cases[] = {
      {110.0f, EGrade::S}, {100.01f, EGrade::S}, {100.0f, EGrade::A}, {99.9f, EGrade::B}, {95.0f, EGrade::B},
      {94.9f, EGrade::C},  {85.0f, EGrade::C},   {84.9f, EGrade::D},  {80.0f, EGrade::D}, {79.9f, EGrade::E},
      {70.0f, EGrade::E},  {69.9f, EGrade::F},   {0.1f, EGrade::F},   {0.0f, EGrade::Null},
  };
  for (const auto& [average, grade] : cases) EXPECT_EQ(g.CalculateGlobalGrade(average), grade) << average;
  // The display text for no grade is \"--\", unlike the \"Null\" in the summary log line.
  EXPECT_EQ(g.GetGradeAsString(EGrade::Null), "--");
  EXPECT_EQ(g.GetGradeAsString(EGrade::D), "D");
  EXPECT_EQ(g.GetGradeAsString(static_cast<EGrade>(12)), "ERROR");
}

}  // namespace
