// A finished level's save under a crash or a failing disk: the record and every level's
// statistics go to the scores file in one write, so wherever that write is stopped or fails, a
// fresh reader finds the old file or the new one, never a level's record without its statistics,
// and no record is lost.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/save/data_folder.h"
#include "ten_levels_fixture.h"

namespace {

using namespace tenlevels_test;

class LevelSaveCrashTest : public TenLevelsTest {
 protected:
  std::filesystem::path Saves() const { return dataFolder() / "saves"; }
  std::string Bytes() const {
    std::ifstream in(Saves() / kScoresFile, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }
  void Restore(const std::string& bytes) const { std::ofstream(Saves() / kScoresFile, std::ios::binary) << bytes; }

  // Every key and value of the scores file as a reader that just started finds them.
  std::string State() const {
    engine::save::SavePackage fresh(engine::save::SaveSettings{Saves(), "SaveFile.kvq", "Preferences.json", {}});
    const auto keys = fresh.ListKeys(kScoresFile);
    if (!keys) return "unreadable: " + keys.message();
    std::string state;
    for (const std::string& key : keys.value()) {
      const auto raw = fresh.LoadRaw(key, kScoresFile);
      state += key + "=" + (raw ? raw.value().value.get().dump() : "?") + "\n";
    }
    return state;
  }

  // Level `index` finished at `difficulty` with `seconds`, and every level's statistics moved on.
  void Finish(TenLevelsGameMode& mode, int index, ETenLevelsDifficulty difficulty, float seconds, int jumps) {
    Stats stats;
    stats.SetTimeCompleted(seconds);
    ScoreData record;
    record.SetValues(EGrade::A, 97.0f, stats);
    mode.mainLevelsList[static_cast<size_t>(index)].ForceSetValues(difficulty, record);
    for (LevelSetup& level : mode.mainLevelsList) {
      for (DifficultyScoreData& entry : level.difficultyScores) {
        GlobalStats totals;
        totals.jumps = jumps;
        totals.metersTraveled = 10.0f * static_cast<float>(jumps);
        entry.UpdateGlobalStats(totals);
      }
    }
    mode.indexInList = index;
    mode.currentDifficulty = difficulty;
  }
};

TEST_F(LevelSaveCrashTest, AFinishStoppedOrFailedAtAnyStepLeavesTheOldRecordsOrTheNew) {
  TenLevelsGameMode& mode = CreateMode();
  Finish(mode, 0, ETenLevelsDifficulty::Easy, 40.0f, 1);
  ASSERT_TRUE(mode.SaveLevelResults(true));
  const std::string oldBytes = Bytes();
  const std::string oldState = State();

  // The write counted once, in small pieces so its bytes take many steps. The level's values all
  // go in this one write: its steps are every place a crash can hit.
  engine::save::FailureInjection& failures = package().failures();
  failures.writeChunkBytes = 256;
  failures.writeStepsTaken = 0;
  Finish(mode, 1, ETenLevelsDifficulty::Hard, 35.0f, 2);
  ASSERT_TRUE(mode.SaveLevelResults(true));
  const int steps = failures.writeStepsTaken;
  const std::string newState = State();
  ASSERT_GE(steps, 8);
  ASSERT_NE(newState.find("TenLevels_Level1_DifficultyHard"), std::string::npos);

  for (const bool stop : {false, true}) {
    for (int step = 0; step < steps; ++step) {
      SCOPED_TRACE((stop ? "stopped at step " : "failed at step ") + std::to_string(step));
      Restore(oldBytes);
      failures.Clear();
      failures.writeChunkBytes = 256;
      failures.failAtWriteStep = step;
      failures.failError = EIO;
      failures.stopAtFailure = stop;
      const bool saved = mode.SaveLevelResults(true);

      const std::string state = State();
      EXPECT_TRUE(state == oldState || state == newState) << state;
      EXPECT_NE(state.find("TenLevels_Level0_DifficultyEasy"), std::string::npos) << "no record is lost";
      // A failed write is recovered by writing the file anew; a crash saves nothing more.
      if (stop) {
        EXPECT_FALSE(saved);
      } else {
        EXPECT_TRUE(saved);
        EXPECT_EQ(state, newState);
      }
      failures.Clear();
      ASSERT_TRUE(engine::save::PrepareDataFolder(Saves()).ok());
    }
  }
}

}  // namespace
