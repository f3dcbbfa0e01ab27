// The runner reaches its level from the main menu by clicks, as a player would: its own way
// (the screens it passes reported as they show, a level the save keeps locked opened for that
// run only), or a replay's clicks, which walk the menus themselves.
#include "app_test.h"

namespace {

using namespace apps_test;

TEST_F(AppTest, TheRunnerClicksFromTheMainMenuIntoALockedLevelAndOpensItForThatRunOnly) {
  const std::string log = (work() / "road.log").string();
  const ProgramRun run = Play({"--level", "2", "--difficulty", "Hard", "--dt", "0.05", "--log", log});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<std::string> screens = run.Screens();
  ASSERT_GE(screens.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(screens.begin(), screens.begin() + 4), kMenuRoad);
  const std::vector<Json> done = run.Events("level_completed");
  ASSERT_EQ(done.size(), 1u);
  EXPECT_EQ(done[0]["level"], 2);
  EXPECT_EQ(done[0]["difficulty"], "Hard");
  EXPECT_NE(ReadText(log).find("[Runner] level 2 is locked at Hard: opened for this run"), std::string::npos);
  // The lock was opened for that run, not in the save: the level before is still locked.
  const std::vector<Json> records = run.Events("records");
  ASSERT_EQ(records.size(), 1u);
  EXPECT_FALSE(records[0]["levels"][1]["open"].get<bool>());
  EXPECT_TRUE(records[0]["levels"][2]["open"].get<bool>());
}

TEST_F(AppTest, AReplaysClicksWalkTheMenusToTheDifficultyTheyChoose) {
  const std::string log = (work() / "clicks.log").string();
  const std::string replay = Replay("clicks.jsonl", {
      R"({"t":0.1,"click":"Nowhere/Button"})",
      R"({"t":0.3,"click":"SafetyDialog/Panel/CloseButton"})",
      R"({"t":0.5,"click":"NoticeDialog/Panel/OkButton"})",
      R"({"t":0.7,"click":"NoticeDialog/Panel/OkButton"})",
      R"({"t":1.0,"click":"MainMenu/Start/PlayButton"})",
      R"({"t":1.4,"click":"GameModes/EnterButton"})",
      R"({"t":1.8,"click":"Lobby/Difficulties/Hard"})",
      R"({"t":2.2,"click":"Lobby/PlayButton"})",
      R"({"t":0,"press":"<Keyboard>/w"})",
  });
  const ProgramRun run = Play({"--content", Strip(), "--level", "0", "--input", replay, "--dt", "0.05", "--log", log});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::vector<Json> done = run.Events("level_completed");
  ASSERT_EQ(done.size(), 1u);
  // The runner's own way would have taken the plan's difficulty, Easy.
  EXPECT_EQ(done[0]["difficulty"], "Hard");
  EXPECT_EQ(done[0]["grade"], "S");
  // A click on nothing is a miss, logged; the replay goes on.
  EXPECT_NE(ReadText(log).find("replay click Nowhere/Button: no object 'Nowhere/Button'"), std::string::npos);
}

}  // namespace
