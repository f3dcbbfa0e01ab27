// The autopilot plays the whole challenge on both difficulties: every level finished in order,
// each with the grade a clean run earns (S or A), no death, and the records shown at the end.
// From one level to the next it goes as a player does: the result screen shows after each
// finish and its next button loads the next level; the last result ends the run.
// Run at a coarse frame time (the physics step stays 0.02 s) to keep the tests quick.
#include "app_test.h"

namespace {

using namespace apps_test;

class AutopilotPlaythroughTest : public AppTest {
 protected:
  void ExpectCleanChallenge(const ProgramRun& run, const std::string& difficulty) {
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<Json> levels = run.Events("level_completed");
    ASSERT_EQ(levels.size(), 10u) << run.err;
    for (int i = 0; i < 10; ++i) {
      const Json& level = levels[static_cast<size_t>(i)];
      EXPECT_EQ(level["level"], i);
      EXPECT_EQ(level["scene_id"], i + 1);
      EXPECT_EQ(level["difficulty"], difficulty);
      const std::string grade = level["grade"];
      EXPECT_TRUE(grade == "S" || grade == "A") << level.dump();
      EXPECT_GT(level["time"].get<double>(), 20.0) << level.dump();
      EXPECT_LT(level["time"].get<double>(), 60.0) << level.dump();
      EXPECT_TRUE(level["new_record"].get<bool>());
    }
    EXPECT_TRUE(run.Events("player_death").empty()) << run.err;
    ASSERT_EQ(run.Events("challenge_completed").size(), 1u);
    EXPECT_EQ(run.Exit()["event"], "exit");
    EXPECT_EQ(run.Exit()["reason"], "completed");
    EXPECT_EQ(run.Exit()["levels_completed"], 10);
    const std::vector<Json> records = run.Events("records");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["difficulty"], difficulty);
    ASSERT_EQ(records[0]["levels"].size(), 10u);
    for (const Json& record : records[0]["levels"]) {
      EXPECT_EQ(record["grade"], levels[record["level"].get<size_t>()]["grade"]);
      // Every grade the challenge earned opens the next level.
      EXPECT_TRUE(record["open"].get<bool>()) << record.dump();
    }
    EXPECT_NE(run.err.find("Records, " + difficulty), std::string::npos) << run.err;
    ExpectTheRoadThroughTheResults(run);
  }

  // After each finish the result screen, then (but for the last) the next level's load and its
  // heads-up screen before the next finish.
  static void ExpectTheRoadThroughTheResults(const ProgramRun& run) {
    std::vector<std::string> road;
    for (const Json& e : run.events) {
      const std::string event = e.value("event", "");
      if (event == "level_completed") road.push_back("finish");
      if (event == "screen") road.push_back(e["name"].get<std::string>());
    }
    std::vector<std::string> expected = kMenuRoad;
    expected.push_back("Gameplay");
    for (int i = 0; i < 10; ++i) {
      expected.insert(expected.end(), {"finish", "Result"});
      if (i < 9) expected.insert(expected.end(), {"LoadingRoot", "Gameplay"});
    }
    EXPECT_EQ(road, expected);
  }
};

// No options but the data folder and the frame time: the challenge on Easy with the autopilot.
TEST_F(AutopilotPlaythroughTest, TheDefaultRunPlaysTheChallengeOnEasy) {
  const ProgramRun run = Play({"--dt", "0.05"});
  ExpectCleanChallenge(run, "Easy");
}

// The authored path crosses the level objects that report what they meet: both kinds of pad,
// the jump zone (left again) and the weighing area.
TEST_F(AutopilotPlaythroughTest, TheAutopilotFinishesEveryLevelOnHardAcrossTheLevelObjects) {
  const std::string log = (work() / "engine.log").string();
  const ProgramRun run =
      Play({"--headless", "--challenge", "--difficulty", "Hard", "--autopilot", "--dt", "0.05", "--log", log});
  ExpectCleanChallenge(run, "Hard");
  const std::string lines = ReadText(log);
  for (const char* met : {"<color=blue> Player Dentro BoostPad", "<color=green> Player Enter LaunchPad",
                          "<color=orange> Player Exit LaunchPad", "[LocalJumpManagerTenLevels] PLAYER ENTROU",
                          "[LocalJumpManagerTenLevels] PLAYER SAIU", "Rb entrou em 'WeighingArea",
                          "Rb saiu de 'WeighingArea"}) {
    EXPECT_NE(lines.find(met), std::string::npos) << met;
  }
}

}  // namespace
