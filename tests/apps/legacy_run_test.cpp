// The legacy flow end to end: the runner presses through the legacy main menu, the chair drives
// the strip, the legacy result screen's buttons return to the menu, and the records of each
// difficulty persist in the default save file for the next run.
#include "app_test.h"

namespace {

using namespace apps_test;

class LegacyRunTest : public AppTest {
 protected:
  ProgramRun PlayLegacy(std::vector<std::string> extra) {
    std::vector<std::string> args = {"--legacy", "--headless", "--content", Strip()};
    args.insert(args.end(), extra.begin(), extra.end());
    return Play(args);
  }
  static Json One(const ProgramRun& run, const char* event) {
    const std::vector<Json> found = run.Events(event);
    return found.size() == 1 ? found[0] : Json();
  }
};

TEST_F(LegacyRunTest, ALegacyRunCompletesTheLevelAndItsRecordsPersistPerDifficulty) {
  const ProgramRun first = PlayLegacy({"--input", Replay("full.jsonl", kFullThrottle)});
  ASSERT_EQ(first.exitCode, 0) << first.err;
  EXPECT_EQ(One(first, "menu")["mode"], "TenLevels");
  const Json best = One(first, "level_completed");
  ASSERT_FALSE(best.is_null()) << first.err;
  EXPECT_EQ(best["scene_id"], 1);
  EXPECT_EQ(best["difficulty"], "Easy");
  EXPECT_EQ(best["grade"], "A");
  EXPECT_EQ(best["score"], 100);
  EXPECT_TRUE(best["new_record"].get<bool>());
  EXPECT_TRUE(best["saved"].get<bool>());
  EXPECT_LT(best["time"].get<double>(), 10.0);
  EXPECT_FALSE(One(first, "challenge_completed").is_null());
  EXPECT_EQ(first.Exit()["reason"], "completed");
  EXPECT_NE(ReadText(data() / "SaveFile.kvq").find("\"LevelRecords_Easy\""), std::string::npos);

  // Letting go of W for two seconds: slower, fewer points, no new record; the stored one stays.
  const ProgramRun slower = PlayLegacy({"--input", Replay("slow.jsonl", {R"({"t":0,"press":"<Keyboard>/w"})",
                                                                         R"({"t":1.5,"release":"<Keyboard>/w"})",
                                                                         R"({"t":3.5,"press":"<Keyboard>/w"})"})});
  ASSERT_EQ(slower.exitCode, 0) << slower.err;
  const Json slow = One(slower, "level_completed");
  EXPECT_GT(slow["time"].get<double>(), best["time"].get<double>() + 1.0);
  EXPECT_LT(slow["score"].get<double>(), best["score"].get<double>());
  EXPECT_FALSE(slow["new_record"].get<bool>());
  const Json kept = One(slower, "records");
  EXPECT_EQ(kept["flow"], "legacy");
  EXPECT_EQ(kept["levels"][0]["score"], best["score"]);
  EXPECT_EQ(kept["levels"][0]["time"], best["time"]);
  EXPECT_EQ(kept["global_grade"], "A");

  // Hard, chosen on the card's drop-down, keeps a record of its own.
  const ProgramRun hard = PlayLegacy({"--difficulty", "Hard"});
  ASSERT_EQ(hard.exitCode, 0) << hard.err;
  EXPECT_EQ(One(hard, "menu")["difficulty"], "Hard");
  EXPECT_EQ(One(hard, "level_completed")["difficulty"], "Hard");
  EXPECT_TRUE(One(hard, "level_completed")["new_record"].get<bool>());
  EXPECT_EQ(One(hard, "records")["difficulty"], "Hard");
}

// The replay's clock runs on while the pause menu holds the game still, so its click on the
// menu's continue button comes and the level goes on to its finish.
TEST_F(LegacyRunTest, AReplayPausesTheLegacyLevelAndClicksContinue) {
  const std::string log = (work() / "legacy_pause.log").string();
  const ProgramRun run = PlayLegacy({"--input", Replay("pause.jsonl", {R"({"t":0,"press":"<Keyboard>/w"})",
                                                                      R"({"t":1.0,"press":"<Keyboard>/escape"})",
                                                                      R"({"t":1.1,"release":"<Keyboard>/escape"})",
                                                                      R"({"t":1.5,"click":"Nowhere/Button"})",
                                                                      R"({"t":2.0,"click":"LegacyContinue"})"}),
                                     "--max-seconds", "120", "--log", log});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_FALSE(One(run, "level_completed").is_null());
  const std::string text = ReadText(log);
  EXPECT_NE(text.find("Warning: [LegacyRunner] replay click Nowhere/Button: no object 'Nowhere/Button'"),
            std::string::npos);
}

TEST_F(LegacyRunTest, TheLegacyFlowNeedsItsOwnBuildListAndPlaysFromTheFirstLevel) {
  const ProgramRun level = PlayLegacy({"--level", "0"});
  EXPECT_EQ(level.exitCode, 2);
  EXPECT_NE(level.err.find("--level does not go with --legacy"), std::string::npos) << level.err;

  std::filesystem::remove(std::filesystem::path(Strip()) / "legacy.build.json");
  const ProgramRun missing = PlayLegacy({});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_NE(missing.err.find("legacy.build.json"), std::string::npos) << missing.err;
}

}  // namespace
