// The record rule, the record history, the unlock rule and the level lookups.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core.h"
#include "engine/core/type_registry.h"
#include "runtime_fixture.h"
#include "tenlevels/level/level_setup.h"
#include "tenlevels/register_types.h"

namespace {

using namespace GameManager::TenLevelsManager;
using engine::LogLevel;

// Checks when a finished run replaces a score record, where the replaced record goes, and how the
// grades held in records decide whether a level opens. Runs are built by Graded and levels by
// MakeLevel; tests feed the runs through UpdateIfGreater and then read the record, its history,
// the level queries or the log. Log texts are compared word for word, so changing a message breaks
// tests here. Where a test counts or lists messages, it clears the log first to drop those of its
// own set-up.
ScoreData Graded(EGrade grade, float score, float seconds) {
  Stats stats;
  stats.SetTimeCompleted(seconds);
  ScoreData run;
  run.SetValues(grade, score, stats);
  return run;
}

// Entries keep the order of the list, which CompletionQueries relies on when it reads index 1 as
// Hard. Their records start with grade Null, meaning not played, and an empty list gives a level
// without any entries.
LevelSetup MakeLevel(int sceneId, std::initializer_list<ETenLevelsDifficulty> difficulties) {
  LevelSetup level;
  level.SceneID = sceneId;
  for (ETenLevelsDifficulty d : difficulties) {
    DifficultyScoreData entry;
    entry.LevelDifficulty = d;
    level.difficultyScores.push_back(entry);
  }
  return level;
}

class RecordsTest : public testing_support::RuntimeTest {
 protected:
  RecordsTest() { RegisterTypes(); }
};

TEST_F(RecordsTest, RecordRule) {
  // One run and the state expected right after it: expectNew is the return value of
  // UpdateIfGreater, and expectHistory counts the records replaced so far, so the first accepted
  // run leaves it at 0.
  struct Step {
    EGrade grade;
    float score;
    bool expectNew;
    float expectRecord;
    size_t expectHistory;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"empty record takes a zero run, a second zero does not replace it",
       {{EGrade::F, 0.0f, true, 0.0f, 0}, {EGrade::F, 0.0f, false, 0.0f, 0}}},
      {"equal score keeps the record", {{EGrade::B, 95.5f, true, 95.5f, 0}, {EGrade::B, 95.5f, false, 95.5f, 0}}},
      {"lower score keeps the record", {{EGrade::A, 97.2f, true, 97.2f, 0}, {EGrade::B, 90.0f, false, 97.2f, 0}}},
      {"each improvement goes to the history",
       {{EGrade::C, 86.0f, true, 86.0f, 0},
        {EGrade::B, 91.0f, true, 91.0f, 1},
        {EGrade::A, 96.0f, true, 96.0f, 2},
        {EGrade::S, 104.0f, true, 104.0f, 3}}},
      {"a run without grade never becomes a record", {{EGrade::Null, 50.0f, false, 0.0f, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Fresh for each case but kept across its steps, because every step is judged against what the
    // earlier ones left.
    ScoreData record;
    float t = 60.0f;
    for (const Step& s : c.steps) {
      EXPECT_EQ(record.UpdateIfGreater(Graded(s.grade, s.score, t)), s.expectNew);
      EXPECT_FLOAT_EQ(record.m_Score, s.expectRecord);
      EXPECT_EQ(record.RecordHistory().size(), s.expectHistory);
      // Later runs are also five seconds faster, which shows that time does not break a tie: 95.5
      // at 60 s stays the record against 95.5 at 55 s.
      t -= 5.0f;
    }
  }
}

TEST_F(RecordsTest, FirstZeroRunBecomesRecordWithItsLog) {
  ScoreData record;
  // A score of 0 is not greater than the default 0, yet the run is taken, because an empty record
  // is recognised by its Null grade and not by its score.
  EXPECT_TRUE(record.UpdateIfGreater(Graded(EGrade::F, 0.0f, 61.0f)));
  EXPECT_EQ(record.m_GradeEnum, EGrade::F);
  EXPECT_FLOAT_EQ(record.m_Stats.timeCompleted, 61.0f);
  EXPECT_TRUE(log().HasText(
      "<color=blue>RECORD ATUAL NÃO EXISTE E NOVO RECORD == 0! DEFININDO ESSE COMO NOVO RECORD!</color>"));
  EXPECT_TRUE(log().HasText("Histórico definido com 0 records"));
}

TEST_F(RecordsTest, ImprovementKeepsTheReplacedRecordWithItsTimeAndGrade) {
  ScoreData record;
  record.UpdateIfGreater(Graded(EGrade::B, 95.5f, 24.0f));
  // Drops the messages of the first run, so that the count of one below belongs to the improvement
  // alone.
  log().Clear();
  EXPECT_TRUE(record.UpdateIfGreater(Graded(EGrade::A, 97.2f, 20.5f)));
  EXPECT_EQ(log().Count("<color=green>===== RECORDE ATUALIZADO =====</color>"), 1);
  EXPECT_EQ(record.m_GradeEnum, EGrade::A);
  const ScoreData* previous = record.GetPreviousRecord();
  ASSERT_NE(previous, nullptr);
  EXPECT_FLOAT_EQ(previous->m_Score, 95.5f);
  EXPECT_FLOAT_EQ(previous->m_Stats.timeCompleted, 24.0f);
  EXPECT_EQ(previous->m_GradeEnum, EGrade::B);
  // A replaced record is stored without a history of its own, which keeps the history a flat list
  // instead of copies nested inside copies.
  EXPECT_TRUE(previous->RecordHistory().empty());
}

TEST_F(RecordsTest, EmptyRecordWithAStrayScoreStillTakesARun) {
  ScoreData record;
  record.m_Score = 50.0f;  // grade Null: no record, whatever the score says
  EXPECT_TRUE(record.UpdateIfGreater(Graded(EGrade::F, 30.0f, 50.0f)));
  EXPECT_FLOAT_EQ(record.m_Score, 30.0f);
  EXPECT_EQ(record.m_GradeEnum, EGrade::F);
  // The stray 50 is not archived either: with grade Null there was no record to replace.
  EXPECT_TRUE(record.RecordHistory().empty());
}

TEST_F(RecordsTest, HistoryAccessAndForcedValues) {
  ScoreData record;
  // Asking for the previous record of an empty history gives null and a warning, so callers have
  // to check the pointer.
  EXPECT_EQ(record.GetPreviousRecord(), nullptr);
  EXPECT_TRUE(log().Has(LogLevel::Warning, "Não há records anteriores disponíveis."));
  record.UpdateIfGreater(Graded(EGrade::C, 86.0f, 31.0f));
  record.UpdateIfGreater(Graded(EGrade::B, 91.0f, 28.0f));
  // Two accepted runs leave one replaced record, so 0 is the sole valid index, and both -1 and 1
  // give null rather than reading outside the list.
  EXPECT_EQ(record.GetRecordHistoryByIndex(-1), nullptr);
  EXPECT_EQ(record.GetRecordHistoryByIndex(1), nullptr);
  ASSERT_NE(record.GetRecordHistoryByIndex(0), nullptr);
  EXPECT_FLOAT_EQ(record.GetRecordHistoryByIndex(0)->m_Score, 86.0f);

  ScoreData copy;
  log().Clear();
  // Takes over the score, the grade and the history together, which is why the message reports 1
  // record.
  copy.ForceSetValues(record);
  EXPECT_TRUE(log().HasText("Histórico definido com 1 records"));
  EXPECT_FLOAT_EQ(copy.m_Score, 91.0f);
  EXPECT_EQ(copy.m_GradeEnum, EGrade::B);
  ASSERT_EQ(copy.RecordHistory().size(), 1u);
  copy.SetRecordHistory(nullptr);
  EXPECT_TRUE(copy.RecordHistory().empty());
  // The single entry is the one written by ForceSetValues, so SetRecordHistory with null empties
  // the history silently, while ClearRecordHistory below does log.
  EXPECT_EQ(log().entries.size(), 1u);
  record.ClearRecordHistory();
  EXPECT_TRUE(log().HasText("Histórico de records limpo."));
  EXPECT_TRUE(record.RecordHistory().empty());
}

TEST_F(RecordsTest, GradeLetters) {
  const ScoreData record;
  // The letters depend on the numeric order of the enum. Null and values outside its range, here 8
  // and -1, give the same placeholder instead of failing.
  const std::pair<int, const char*> cases[] = {{0, "--"}, {1, "S"}, {4, "C"}, {7, "F"}, {8, "--"}, {-1, "--"}};
  for (const auto& [value, letter] : cases) EXPECT_EQ(record.GetGradeAsString(static_cast<EGrade>(value)), letter);
  EXPECT_TRUE(record.IsEmpty());
  EXPECT_EQ(record.GradeString(), "--");
}

TEST_F(RecordsTest, CheckCanPlay) {
  DifficultyParametersSetup allowSA;
  // A level opens when the grade of the previous level's record, or of its own, is in this list. B
  // is outside it, so a previous B opens nothing unless the level's own record holds S or A.
  allowSA.allowedGrades = {EGrade::S, EGrade::A};
  const auto d = ETenLevelsDifficulty::Easy;
  struct Case {
    const char* name;
    EGrade previous;  // Null: no record
    EGrade own;
    bool skip;
    bool hasPrevious;
    bool open;
  };
  const Case cases[] = {
      {"first level is always open", EGrade::F, EGrade::Null, false, false, true},
      {"previous B, own empty", EGrade::B, EGrade::Null, false, true, false},
      {"previous B, own A", EGrade::B, EGrade::A, false, true, true},
      {"previous empty, own S", EGrade::Null, EGrade::S, false, true, true},
      {"previous A", EGrade::A, EGrade::Null, false, true, true},
      {"skip check", EGrade::Null, EGrade::Null, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both levels are rebuilt for each case, since GetRecord hands out the record inside the level
    // and an earlier grade would otherwise carry over.
    LevelSetup previous = MakeLevel(1, {ETenLevelsDifficulty::Easy, ETenLevelsDifficulty::Hard});
    LevelSetup level = MakeLevel(2, {ETenLevelsDifficulty::Easy, ETenLevelsDifficulty::Hard});
    if (c.previous != EGrade::Null) previous.GetRecord(d)->UpdateIfGreater(Graded(c.previous, 80.0f, 40.0f));
    if (c.own != EGrade::Null) level.GetRecord(d)->UpdateIfGreater(Graded(c.own, 100.0f, 15.0f));
    level.skipCanPlay = c.skip;
    // A null previous level stands for the first in the list. That case gives the unused previous
    // level an F, so the result can come from the null pointer alone.
    EXPECT_EQ(level.CheckCanPlay(c.hasPrevious ? &previous : nullptr, &allowSA, d), c.open);
    // The other difficulty's records do not open this one.
    if (!c.skip && c.hasPrevious) {
      // Both levels do have a Hard entry, but it is unplayed, and its Null grade is not in the
      // list.
      EXPECT_FALSE(level.CheckCanPlay(&previous, &allowSA, ETenLevelsDifficulty::Hard));
    }
  }
}

TEST_F(RecordsTest, CheckCanPlayFailures) {
  LevelSetup previous = MakeLevel(1, {ETenLevelsDifficulty::Easy});
  LevelSetup level = MakeLevel(2, {ETenLevelsDifficulty::Easy});
  previous.GetRecord(ETenLevelsDifficulty::Easy)->UpdateIfGreater(Graded(EGrade::S, 110.0f, 5.0f));
  // Without the allowed grades the level stays closed, although the S on the previous level would
  // satisfy an ordinary list.
  EXPECT_FALSE(level.CheckCanPlay(&previous, nullptr, ETenLevelsDifficulty::Easy));
  EXPECT_TRUE(log().Has(LogLevel::Error, "requirementData == null"));

  DifficultyParametersSetup allowNull;
  // With Null as the sole allowed grade, the previous level's S no longer counts, so the last
  // check can open only through the level's own empty record.
  allowNull.allowedGrades = {EGrade::Null};
  log().Clear();
  // No Hard entry: the lookups report it and a missing record is outside every list.
  EXPECT_FALSE(level.CheckCanPlay(&previous, &allowNull, ETenLevelsDifficulty::Hard));
  // One message per scene shows that both levels are looked up, and that neither lookup is
  // repeated.
  EXPECT_EQ(log().Count("[LevelSetupBase] Nenhum dado encontrado para a dificuldade 'Hard' na scene ID 1."), 1);
  EXPECT_EQ(log().Count("[LevelSetupBase] Nenhum dado encontrado para a dificuldade 'Hard' na scene ID 2."), 1);
  // With Null allowed, an unplayed level opens.
  EXPECT_TRUE(level.CheckCanPlay(&previous, &allowNull, ETenLevelsDifficulty::Easy));
}

TEST_F(RecordsTest, CompletionQueries) {
  LevelSetup level = MakeLevel(3, {ETenLevelsDifficulty::Easy, ETenLevelsDifficulty::Hard});
  EXPECT_FALSE(level.CheckCompleted());
  level.GetRecord(ETenLevelsDifficulty::Hard)->UpdateIfGreater(Graded(EGrade::C, 88.0f, 29.0f));
  EXPECT_TRUE(level.CheckCompleted());
  EXPECT_EQ(level.GetCompletedCount(), 1);
  EXPECT_FALSE(level.CheckCompletedByDifficulty(ETenLevelsDifficulty::Easy));
  EXPECT_TRUE(level.CheckCompletedByDifficulty(ETenLevelsDifficulty::Hard));
  // The test never sets this flag itself; it is true once the run is recorded and the queries
  // above have been made.
  EXPECT_TRUE(level.difficultyScores[1].isCompleted);

  LevelSetup bare = MakeLevel(4, {});
  log().Clear();
  EXPECT_FALSE(bare.CheckCompleted());
  EXPECT_EQ(bare.GetCompletedCount(), 0);
  EXPECT_EQ(bare.GetGlobalStats(ETenLevelsDifficulty::Easy), nullptr);
  EXPECT_EQ(bare.GetEnvironmentData(ETenLevelsDifficulty::Hard), nullptr);
  EXPECT_FALSE(bare.CheckCompletedByDifficulty(ETenLevelsDifficulty::Hard));
  // The whole log is compared in order, so an extra message fails too. CheckCompleted and
  // GetCompletedCount both report the empty list, hence the repeated first line, and the three
  // lookups add one line each.
  const std::vector<std::string> expected = {
      "[LevelSetup] difficultyScores vazio ou nulo na scene 4.",
      "[LevelSetup] difficultyScores vazio ou nulo na scene 4.",
      "[LevelSetup] Nenhum GlobalStats encontrado para dificuldade 'Easy' na scene 4.",
      "[LevelSetup] Nenhum EnvironmentData encontrado para dificuldade 'Hard' na scene 4.",
      "[LevelSetup] Nenhum DifficultyScoreData encontrado para dificuldade 'Hard' na scene 4.",
  };
  EXPECT_EQ(log().Texts(), expected);
}

TEST_F(RecordsTest, RecordSavesAsNamedMembersWithItsHistory) {
  ScoreData record;
  record.UpdateIfGreater(Graded(EGrade::B, 92.0f, 27.0f));
  record.UpdateIfGreater(Graded(EGrade::A, 99.0f, 17.0f));
  engine::Json json;
  engine::ToJson(record, json);
  EXPECT_EQ(json["m_Score"], 99.0f);
  // The grade is saved as its letter and not as a number, so renaming an enum value would change
  // the saved form.
  EXPECT_EQ(json["m_GradeEnum"], "A");
  EXPECT_EQ(json["m_Stats"]["timeCompleted"], 17.0f);
  ASSERT_EQ(json["m_RecordHistory"].size(), 1u);
  EXPECT_EQ(json["m_RecordHistory"][0]["m_Score"], 92.0f);
  ScoreData back;
  // Reading into a fresh record proves that the grade and the history come from the JSON and not
  // from values already there.
  ASSERT_TRUE(engine::FromJson(json, back).ok());
  EXPECT_EQ(back.m_GradeEnum, EGrade::A);
  ASSERT_EQ(back.RecordHistory().size(), 1u);
  EXPECT_EQ(back.RecordHistory()[0].m_GradeEnum, EGrade::B);
}

}  // namespace
