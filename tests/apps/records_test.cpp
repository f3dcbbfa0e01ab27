// Records across runs: the best run of a level is kept in the scores file of the data folder,
// a slower run leaves it alone, and a damaged scores file is recovered by the save store (with
// its messages and a backup) while the run still saves.
#include "app_test.h"

namespace {

using namespace apps_test;

class RecordsTest : public AppTest {
 protected:
  ProgramRun PlayStrip(const std::vector<std::string>& replay, const std::vector<std::string>& extra = {}) {
    std::vector<std::string> args = {"--content", Strip(), "--level", "0", "--input", Replay("run.jsonl", replay)};
    args.insert(args.end(), extra.begin(), extra.end());
    return Play(args);
  }
  static Json Completed(const ProgramRun& run) {
    const std::vector<Json> done = run.Events("level_completed");
    return done.size() == 1 ? done[0] : Json();
  }
  static Json Record(const ProgramRun& run) {
    const std::vector<Json> records = run.Events("records");
    return records.size() == 1 ? records[0]["levels"][0] : Json();
  }
};

TEST_F(RecordsTest, TheBestRunIsKeptAcrossRunsAndASlowerOneLeavesIt) {
  const ProgramRun first = PlayStrip(kFullThrottle);
  ASSERT_EQ(first.exitCode, 0) << first.err;
  const Json best = Completed(first);
  ASSERT_FALSE(best.is_null()) << first.err;
  EXPECT_EQ(best["grade"], "S");
  EXPECT_TRUE(best["new_record"].get<bool>());
  ASSERT_TRUE(std::filesystem::exists(scores()));

  // Letting go of W for two seconds: slower, a lower grade, and no new record.
  const ProgramRun slower = PlayStrip({R"({"t":0,"press":"<Keyboard>/w"})", R"({"t":1.5,"release":"<Keyboard>/w"})",
                                       R"({"t":3.5,"press":"<Keyboard>/w"})"});
  ASSERT_EQ(slower.exitCode, 0) << slower.err;
  const Json slow = Completed(slower);
  ASSERT_FALSE(slow.is_null()) << slower.err;
  EXPECT_GT(slow["time"].get<double>(), best["time"].get<double>() + 1.0);
  EXPECT_EQ(slow["grade"], "A");
  EXPECT_LT(slow["score"].get<double>(), best["score"].get<double>());
  EXPECT_FALSE(slow["new_record"].get<bool>());
  const Json kept = Record(slower);
  EXPECT_EQ(kept["grade"], best["grade"]);
  EXPECT_EQ(kept["time"], best["time"]);
  EXPECT_EQ(kept["score"], best["score"]);

  // The same run again ties the record: no new record either, and the record stays.
  const ProgramRun again = PlayStrip(kFullThrottle, {"--log", (work() / "again.log").string()});
  EXPECT_FALSE(Completed(again)["new_record"].get<bool>());
  EXPECT_EQ(Record(again)["time"], best["time"]);
  EXPECT_NE(ReadText(work() / "again.log")
                .find("Info: <color=cyan>[TenLevelsGameMode]</color> Record carregado: TenLevels_Level0_DifficultyEasy"),
            std::string::npos);
}

TEST_F(RecordsTest, ADamagedScoresFileIsRecoveredAndTheRunStillSaves) {
  std::filesystem::create_directories(data());
  const std::string damage = "{\"TenLevels_Level0_DifficultyEasy\": {\"type\": \"rec";
  WriteLines(scores(), {damage});
  const std::string log = (work() / "damaged.log").string();
  const ProgramRun run = PlayStrip(kFullThrottle, {"--log", log});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const Json done = Completed(run);
  ASSERT_FALSE(done.is_null()) << run.err;
  EXPECT_TRUE(done["new_record"].get<bool>());

  const std::string text = ReadText(log);
  for (const char* line : {"Warning: Arquivo 'TenLevelsScores.kvq' corrompido: ",
                           "Info: Arquivo corrompido 'TenLevelsScores.kvq' deletado.",
                           "Info: <color=green>[TenLevelsGameMode]</color> Record salvo: TenLevels_Level0_DifficultyEasy"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line;
  }
  // The damaged file is kept aside; the new one holds the record.
  EXPECT_EQ(ReadText(data() / "TenLevelsScores.kvq.bak"), damage + "\n");
  const Json saved = Json::parse(ReadText(scores()), nullptr, false);
  ASSERT_TRUE(saved.is_object());
  EXPECT_TRUE(saved.contains("TenLevels_Level0_DifficultyEasy"));

  // The next run reads the record back.
  const ProgramRun next = PlayStrip({}, {"--max-seconds", "2"});
  EXPECT_EQ(next.exitCode, 3);
  EXPECT_EQ(Record(next)["time"], done["time"]);
  EXPECT_EQ(Record(next)["grade"], done["grade"]);
}

}  // namespace
