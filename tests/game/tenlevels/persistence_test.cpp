// The scores file: what is written when, under which keys, and what comes back at start-up.
#include <gtest/gtest.h>

#include <algorithm>

#include "ten_levels_fixture.h"

namespace {

using namespace tenlevels_test;
using GameManager::SaveManager::GameModeSaveManager;
using engine::LogLevel;

// Takes grade, score and time as given without checking that they agree, which lets the tests
// below build records no run could earn.
ScoreData Graded(EGrade grade, float score, float seconds) {
  Stats stats;
  stats.SetTimeCompleted(seconds);
  ScoreData run;
  run.SetValues(grade, score, stats);
  return run;
}

// Two keys per level in list order, Easy before Hard. Callers sort the result, since the keys read
// from the file are compared in sorted order.
std::vector<std::string> StatsKeys(int levels) {
  std::vector<std::string> keys;
  for (int i = 0; i < levels; ++i) {
    for (const char* d : {"Easy", "Hard"}) keys.push_back(engine::Format("TenLevels_GlobalStats_Level{0}_Difficulty{1}", i, d));
  }
  return keys;
}

// Takes its argument by value, so the caller's list keeps its order.
std::vector<std::string> Sorted(std::vector<std::string> v) {
  std::sort(v.begin(), v.end());
  return v;
}

class PersistenceTest : public TenLevelsTest {};

TEST_F(PersistenceTest, KeysNameTheListPositionAndTheDifficulty) {
  // The key holds the zero-based position in the list and not the scene ID. Reordering the levels
  // would therefore attach stored records to other levels, and a changed key format would leave
  // existing records unfound.
  EXPECT_EQ(TenLevelsGameMode::GetSaveKey(1, ETenLevelsDifficulty::Hard), "TenLevels_Level1_DifficultyHard");
  EXPECT_EQ(TenLevelsGameMode::GetGlobalStatsSaveKey(0, ETenLevelsDifficulty::Easy),
            "TenLevels_GlobalStats_Level0_DifficultyEasy");
  TenLevelsScorePersistence persistence;
  EXPECT_EQ(persistence.FullFileName(), "TenLevelsScores.kvq");
}

TEST_F(PersistenceTest, AMissingFileLeavesEverythingEmptyAndSilent) {
  TenLevelsGameMode& mode = CreateMode();
  for (LevelSetup& level : mode.mainLevelsList) {
    for (DifficultyScoreData& entry : level.difficultyScores) {
      EXPECT_TRUE(entry.Record.IsEmpty());
      EXPECT_EQ(entry.globalLevelStats.Jumps(), 0);
    }
  }
  // \"carregado\" is part of each load message, so its absence shows that no load was reported for
  // a key that does not exist.
  for (const std::string& text : log().Texts()) {
    EXPECT_EQ(text.find("carregado"), std::string::npos) << text;
  }
}

TEST_F(PersistenceTest, ANewRecordIsWrittenThenEveryLevelsStatistics) {
  TenLevelsGameMode& mode = CreateMode();
  PlayLevel(2, ETenLevelsDifficulty::Hard);
  RunFor(20.0);
  log().Clear();
  mode.LevelCompleted();
  // Six statistics keys for three levels, plus the key of the new record.
  std::vector<std::string> expected = StatsKeys(3);
  expected.push_back("TenLevels_Level2_DifficultyHard");
  EXPECT_EQ(Keys(), Sorted(expected));
  const std::vector<std::string> texts = log().Texts();
  const auto saved = std::find(texts.begin(), texts.end(),
                               "<color=green>[TenLevelsGameMode]</color> Record salvo: TenLevels_Level2_DifficultyHard");
  const auto allStats = std::find(texts.begin(), texts.end(), "<color=yellow>[TenLevelsGameMode]</color> Todos GlobalStats salvos");
  // Both lines must exist before their positions are compared; a missing one would be the end
  // position and make the order meaningless.
  ASSERT_NE(saved, texts.end());
  ASSERT_NE(allStats, texts.end());
  EXPECT_LT(saved, allStats);
}

// The 30 s run cannot beat the stored 110, so no record is written, yet the statistics of every
// level still are.
TEST_F(PersistenceTest, AFinishWithoutANewRecordWritesNoRecordKey) {
  TenLevelsGameMode& mode = CreateMode([](TenLevelsGameMode& m) {
    // Sets the record in memory only. It must not turn up in the file, since saving a record
    // depends on the run having beaten it.
    m.mainLevelsList[0].GetRecord(ETenLevelsDifficulty::Easy)->ForceSetValues(Graded(EGrade::S, 110.0f, 5.0f));
  });
  PlayLevel(0, ETenLevelsDifficulty::Easy);
  RunFor(30.0);
  mode.LevelCompleted();
  EXPECT_EQ(Keys(), Sorted(StatsKeys(3)));
  EXPECT_FALSE(log().HasText("<color=green>[TenLevelsGameMode]</color> Record salvo: TenLevels_Level0_DifficultyEasy"));
}

TEST_F(PersistenceTest, RecordsAndTotalsComeBackAtStartUpWithTheirHistory) {
  {
    TenLevelsScorePersistence persistence;
    ScoreData record;
    // Each score beats the one before it, so each update moves the old record into the history:
    // 86, then 91, with 97 as the current one. The empty starting record leaves no entry.
    record.UpdateIfGreater(Graded(EGrade::C, 86.0f, 31.0f));
    record.UpdateIfGreater(Graded(EGrade::B, 91.0f, 28.0f));
    record.UpdateIfGreater(Graded(EGrade::A, 97.0f, 21.0f));
    persistence.SaveScore("TenLevels_Level1_DifficultyHard", record);
    GlobalStats totals;
    totals.jumps = 4;
    totals.falls = 2;
    totals.metersTraveled = 120.5f;
    persistence.SaveGlobalStats("TenLevels_GlobalStats_Level1_DifficultyHard", totals);
    persistence.SaveGlobalStats("TenLevels_GlobalStats_Level2_DifficultyHard", totals);  // level 3 has no Hard entry
  }
  log().Clear();
  TenLevelsGameMode& mode = CreateMode([](TenLevelsGameMode& m) {
    // Takes away the entry that the last stored key belongs to. The key is still read and logged,
    // but its values have no place to go and must do no harm.
    m.mainLevelsList[2] = MakeLevel(3, /*withHard=*/false);
  });
  const ScoreData* record = mode.mainLevelsList[1].GetRecord(ETenLevelsDifficulty::Hard);
  EXPECT_EQ(record->m_GradeEnum, EGrade::A);
  EXPECT_EQ(record->m_Score, 97.0f);
  EXPECT_EQ(record->m_Stats.timeCompleted, 21.0f);
  ASSERT_EQ(record->RecordHistory().size(), 2u);
  // The history keeps its order through the file, oldest first.
  EXPECT_EQ(record->RecordHistory()[0].m_Score, 86.0f);
  EXPECT_EQ(record->RecordHistory()[1].m_GradeEnum, EGrade::B);
  EXPECT_EQ(mode.mainLevelsList[1].GetGlobalStats(ETenLevelsDifficulty::Hard)->Falls(), 2);
  EXPECT_EQ(mode.mainLevelsList[1].GetGlobalStats(ETenLevelsDifficulty::Hard)->MetersTraveled(), 120.5f);
  // For one level and difficulty the record is loaded before the statistics, and the levels follow
  // in list order.
  const std::vector<std::string> expected = {
      "<color=cyan>[TenLevelsGameMode]</color> Record carregado: TenLevels_Level1_DifficultyHard",
      "<color=cyan>[TenLevelsGameMode]</color> GlobalStats carregado: TenLevels_GlobalStats_Level1_DifficultyHard",
      "<color=cyan>[TenLevelsGameMode]</color> GlobalStats carregado: TenLevels_GlobalStats_Level2_DifficultyHard",
  };
  std::vector<std::string> loads;
  for (const auto& t : log().Texts()) {
    if (t.find("carregado") != std::string::npos) loads.push_back(t);
  }
  EXPECT_EQ(loads, expected);
}

// Runs the whole way through play, save and load: the 20 s run beats the 40 s one, which becomes
// the only history entry.
TEST_F(PersistenceTest, AFinishedRunReloadsWithTheRecordItReplaced) {
  TenLevelsGameMode& mode = CreateMode();
  PlayLevel(0, ETenLevelsDifficulty::Easy);
  RunFor(40.0);
  mode.LevelCompleted();
  mode.RestartGame();
  FinishLoading();
  RunFor(20.0);
  mode.LevelCompleted();
  const ScoreData best = *mode.mainLevelsList[0].GetRecord(ETenLevelsDifficulty::Easy);
  ASSERT_EQ(best.RecordHistory().size(), 1u);

  // A second mode with its own list, so what it holds after loading can only have come from the
  // file.
  TenLevelsGameMode& reloaded = engine::CreateGameObject("Reloaded").AddComponent<TenLevelsGameMode>();
  // One level is enough, as the record was saved under position 0.
  reloaded.mainLevelsList = {MakeLevel(1)};
  reloaded.LoadAllRecords();
  const ScoreData* back = reloaded.mainLevelsList[0].GetRecord(ETenLevelsDifficulty::Easy);
  EXPECT_EQ(back->m_Score, best.m_Score);
  EXPECT_EQ(back->m_GradeEnum, best.m_GradeEnum);
  ASSERT_EQ(back->RecordHistory().size(), 1u);
  EXPECT_EQ(back->RecordHistory()[0].m_Score, best.RecordHistory()[0].m_Score);
  EXPECT_EQ(back->RecordHistory()[0].m_Stats.timeCompleted, best.RecordHistory()[0].m_Stats.timeCompleted);
}

// A stored value can be readable and still be impossible. Loading then gives an empty record, logs
// a warning and deletes the key, so the same value is not met again.
TEST_F(PersistenceTest, UnusableStoredValuesCountAsUnreadableKeys) {
  struct Case {
    const char* name;
    ScoreData record;
  };
  // The limits tested are a score from 0 to 110, a time that is not negative and a grade inside
  // the enumeration.
  ScoreData negativeScore = Graded(EGrade::B, -4.0f, 20.0f);
  ScoreData scoreAboveS = Graded(EGrade::S, 110.5f, 8.0f);
  ScoreData negativeTime = Graded(EGrade::B, 90.0f, -1.0f);
  ScoreData badHistory = Graded(EGrade::A, 99.0f, 16.0f);
  // The record itself is valid and just its history entry has a negative time. One such entry
  // makes the whole key unusable.
  badHistory.m_RecordHistory.push_back(Graded(EGrade::C, 85.0f, -2.0f));
  ScoreData badGrade = Graded(static_cast<EGrade>(9), 80.0f, 40.0f);
  const Case cases[] = {{"negative score", negativeScore},
                        {"score above the 110 of grade S", scoreAboveS},
                        {"negative time", negativeTime},
                        {"bad history", badHistory},
                        {"grade outside the enumeration", badGrade}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TenLevelsScorePersistence persistence;
    const std::string key = "TenLevels_Level0_DifficultyEasy";
    GameModeSaveManager::Save(key, c.record, persistence.FullFileName());
    // Shows that the key was really stored, so its absence after the load is the work of the load.
    ASSERT_TRUE(persistence.HasSavedScore(key));
    // Makes the first entry checked below the first one logged by the load.
    log().Clear();
    const ScoreData loaded = persistence.LoadScore(key);
    EXPECT_TRUE(loaded.IsEmpty());
    EXPECT_EQ(loaded.m_Score, 0.0f);
    EXPECT_FALSE(persistence.HasSavedScore(key));
    ASSERT_FALSE(log().entries.empty());
    EXPECT_EQ(log().entries[0].level, LogLevel::Warning);
    // Compares the fixed beginning only, because the reason that follows depends on the case.
    EXPECT_EQ(log().entries[0].text.rfind("[KvqFileSaveManager] Key '" + key + "' corrompida em 'TenLevelsScores.kvq': ", 0),
              0u)
        << log().entries[0].text;
    EXPECT_TRUE(log().HasText("[KvqFileSaveManager] Key '" + key + "' deletada de 'TenLevelsScores.kvq'."));
  }

  TenLevelsScorePersistence persistence;
  GlobalStats negative;
  // Statistics follow the same rule: a negative count is refused, the defaults come back and the
  // key is removed.
  negative.falls = -3;
  persistence.SaveGlobalStats("TenLevels_GlobalStats_Level0_DifficultyEasy", negative);
  EXPECT_EQ(persistence.LoadGlobalStats("TenLevels_GlobalStats_Level0_DifficultyEasy").Falls(), 0);
  EXPECT_FALSE(persistence.HasSavedGlobalStats("TenLevels_GlobalStats_Level0_DifficultyEasy"));
}

TEST_F(PersistenceTest, DeletingAllRecordsEmptiesTheListAndTheFile) {
  TenLevelsGameMode& mode = CreateMode();
  PlayLevel(1, ETenLevelsDifficulty::Easy);
  RunFor(15.0);
  mode.LevelCompleted();
  // Gives the entry a jump, so that reading 0 afterwards shows that the statistics in memory were
  // cleared too.
  mode.mainLevelsList[1].GetGlobalStats(ETenLevelsDifficulty::Easy)->AddJump();
  // Without stored keys the check after the deletion would pass for nothing.
  ASSERT_FALSE(Keys().empty());
  mode.DeleteAllRecords();
  EXPECT_TRUE(Keys().empty());
  EXPECT_TRUE(log().HasText("<color=red>[TenLevelsGameMode]</color> Todos os records deletados"));
  for (LevelSetup& level : mode.mainLevelsList) {
    EXPECT_FALSE(level.CheckCompleted());
    EXPECT_EQ(level.GetGlobalStats(ETenLevelsDifficulty::Easy)->Jumps(), 0);
  }
}

TEST_F(PersistenceTest, DevelopmentReloadAndReset) {
  TenLevelsGameMode& mode = CreateMode();
  mode.scorePersistence.SaveScore("TenLevels_Level0_DifficultyEasy", Graded(EGrade::B, 92.0f, 27.0f));
  ScoreData* record = mode.mainLevelsList[0].GetRecord(ETenLevelsDifficulty::Easy);
  // Memory now holds 98 while the file holds 92, so the two sources can be told apart.
  record->ForceSetValues(Graded(EGrade::A, 98.0f, 18.0f));
  mode.LoadLevelRecords(0);  // a stored record only replaces a lower one
  EXPECT_EQ(record->m_Score, 98.0f);
  // Clears the records in memory and leaves the file alone, which is why the next load brings 92
  // back.
  mode.ResetRecords();
  EXPECT_TRUE(record->IsEmpty());
  mode.LoadLevelRecords(0);
  EXPECT_EQ(record->m_Score, 92.0f);
  // Position 7 is outside the list of three; the call changes nothing.
  mode.LoadLevelRecords(7);
  EXPECT_EQ(record->m_Score, 92.0f);
}

}  // namespace
