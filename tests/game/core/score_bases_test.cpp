// Score records (strictly greater updates, detached copies, grades) and level-setup lookups.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "result_assertions.h"
#include "runtime_fixture.h"
#include "score_records.h"

namespace {

using namespace gamecore_test;

// Each test builds records or a level in memory, calls one score operation and reads back the
// score, statistics, grade and captured log. Enum names are registered in the constructor, ahead
// of every test body, because grade texts and the JSON form use them. Levels forward to the record
// or calculator of the entry matching a difficulty, so the level tests also cover what a failed
// lookup returns and logs.
class ScoreBasesTest : public testing_support::RuntimeTest {
 protected:
  ScoreBasesTest() { RegisterTestEnums(); }
  static constexpr const char* kUpdated = "<color=green>===== RECORDE ATUALIZADO =====</color>";
};

TEST_F(ScoreBasesTest, UpdateIfGreaterTakesOnlyAStrictlyGreaterScore) {
  struct Case {
    float newScore;
    bool taken;
  };
  for (const Case c : {Case{49.9f, false}, Case{50.0f, false}, Case{50.1f, true}}) {
    SCOPED_TRACE(c.newScore);
    // Drops entries from earlier cases, so the count below belongs to this case alone.
    log().Clear();
    RunScore record = MakeScore(50.0f, 40.0f, Grade::B);
    const RunScore run = MakeScore(c.newScore, 30.0f, Grade::S);
    EXPECT_EQ(record.UpdateIfGreater(run), c.taken);
    EXPECT_EQ(record.Score(), c.taken ? c.newScore : 50.0f);
    // With equal scores of 50 the score check cannot tell the records apart. The time (40 kept, 30
    // taken) and the grade show whether the run replaced the record.
    EXPECT_EQ(record.Stats().timeCompleted, c.taken ? 30.0f : 40.0f);
    EXPECT_EQ(record.GradeEnum(), c.taken ? Grade::S : Grade::B);
    EXPECT_EQ(log().Count(kUpdated), c.taken ? 1 : 0);
  }
}

TEST_F(ScoreBasesTest, RecordsKeepTheirOwnStatistics) {
  RunStats stats;
  stats.timeCompleted = 12.0f;
  RunScore record;
  record.SetValues(Grade::A, 80.0f, stats);
  stats.timeCompleted = 99.0f;  // the caller's object changes afterwards
  EXPECT_EQ(record.Stats().timeCompleted, 12.0f);

  RunScore forced = MakeScore(10.0f, 5.0f, Grade::B);
  forced.ForceSetValues(record);  // unconditional: whatever the two scores
  EXPECT_EQ(forced.Score(), 80.0f);
  EXPECT_EQ(forced.GradeEnum(), Grade::A);
  EXPECT_EQ(forced.Stats().timeCompleted, 12.0f);

  RunScore copy = record.GetValues();
  EXPECT_NE(&copy.Stats(), &record.Stats());
  // Writes through the copy's own field; a shared statistics object would turn the record's 12
  // seconds into 1.
  copy.m_Stats.timeCompleted = 1.0f;
  EXPECT_EQ(record.Stats().timeCompleted, 12.0f);
  EXPECT_EQ(copy.Score(), 80.0f);
  EXPECT_EQ(copy.GradeString(), "A");

  record.ResetValues();
  EXPECT_EQ(record.Score(), 0.0f);
  EXPECT_EQ(record.Stats().timeCompleted, 0.0f);
  EXPECT_EQ(record.GradeEnum(), Grade::Null);
  EXPECT_EQ(record.GradeString(), "--");
  EXPECT_TRUE(record.IsEmpty());
}

TEST_F(ScoreBasesTest, LevelLookupsTakeTheFirstEntryAndLogWhereTheyFail) {
  Level level;
  level.SceneID = 4;
  DifficultyEntry easy;
  easy.LevelDifficulty = Difficulty::Easy;
  easy.Record = MakeScore(70.0f, 30.0f, Grade::B);
  DifficultyEntry easyAgain = easy;
  easyAgain.Record = MakeScore(10.0f, 90.0f, Grade::B);
  level.difficultyScores = {easy, easyAgain};

  RunScore* record = level.GetRecord(Difficulty::Easy);
  ASSERT_EQ(record, &level.difficultyScores[0].Record);  // the record itself, first in list order
  // 75 beats the first entry's 70, and the pointer taken earlier sees the new grade. An update
  // applied to the duplicate entry would leave it at B.
  EXPECT_TRUE(level.UpdateIfGreater(Difficulty::Easy, MakeScore(75.0f, 25.0f, Grade::A)));
  EXPECT_EQ(record->GradeEnum(), Grade::A);

  const char* missing = "[LevelSetupBase] Nenhum dado encontrado para a dificuldade 'Hard' na scene ID 4.";
  const char* failed = "[LevelSetupBase] Falha ao atualizar recorde.";
  // The accepted update above logged its own message, which would break the empty-log check.
  log().Clear();
  EXPECT_EQ(level.GetScoreForDifficulty(Difficulty::Hard), nullptr);
  EXPECT_TRUE(log().entries.empty());
  EXPECT_FALSE(level.UpdateIfGreater(Difficulty::Hard, MakeScore(99.0f, 1.0f, Grade::S)));
  level.ForceSetValues(Difficulty::Hard, MakeScore(99.0f, 1.0f, Grade::S));
  EXPECT_EQ(level.GetScoreCalculation(Difficulty::Hard), nullptr);
  // UpdateIfGreater and ForceSetValues each log the missing entry and then the failure.
  // GetScoreCalculation logs only the missing entry, and GetScoreForDifficulty stays silent,
  // giving five texts.
  EXPECT_EQ(log().Texts(), (std::vector<std::string>{missing, failed, missing, failed, missing}));
  for (const engine::LogEntry& e : log().entries) EXPECT_EQ(e.level, engine::LogLevel::Error);
}

TEST_F(ScoreBasesTest, CalculateScoreGradesWithTheEntrysCalculatorOrAnswersAnEmptyRecord) {
  Level level;
  DifficultyEntry hard;
  hard.LevelDifficulty = Difficulty::Hard;
  // Differs from the default 100, so 110 - 20 = 90 proves the entry's own calculator was used; a
  // default one would give 80.
  hard.scoreCalculation.basePoints = 110.0f;
  level.difficultyScores = {hard};
  RunStats stats;
  stats.timeCompleted = 20.0f;

  const RunScore graded = level.CalculateScore(Difficulty::Hard, stats);
  EXPECT_EQ(graded.Score(), 90.0f);
  EXPECT_EQ(graded.Stats().timeCompleted, 20.0f);

  const RunScore none = level.CalculateScore(Difficulty::Easy, stats);
  EXPECT_TRUE(none.IsEmpty());
  EXPECT_EQ(none.Score(), 0.0f);
  EXPECT_TRUE(log().Has(engine::LogLevel::Error,
                        "[LevelSetupBase] Nenhum dado encontrado para a dificuldade 'Easy' na scene ID 0."));
}

TEST_F(ScoreBasesTest, ALevelIsAuthoredAsItsNamedMembers) {
  // The extra brace level makes difficultyScores an array holding one object. The fractional
  // values are exact in binary, so the float members write back equal to these doubles.
  const engine::Json authored = {
      {"SceneID", 3},
      {"difficultyScores",
       {{{"LevelDifficulty", "Hard"},
         {"Record", {{"m_Score", 42.5}, {"m_Stats", {{"timeCompleted", 61.0}, {"jumps", 2}}}, {"m_GradeEnum", "B"}}},
         {"scoreCalculation", {{"basePoints", 110.0}}}}}}};
  Level level;
  ASSERT_TRUE(testing_support::IsOk(engine::FromJson(authored, level)));
  EXPECT_EQ(level.GetSceneId(), 3);
  const RunScore* record = level.GetRecord(Difficulty::Hard);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->Score(), 42.5f);
  EXPECT_EQ(record->Stats().jumps, 2);
  EXPECT_EQ(record->GradeEnum(), Grade::B);
  engine::Json written;
  engine::ToJson(level, written);
  // Equality works both ways: a member left out when writing, or one written but absent from the
  // authored text, fails here.
  EXPECT_EQ(written, authored);
}

}  // namespace
