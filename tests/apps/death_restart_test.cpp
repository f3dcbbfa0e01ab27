// A run that drives off the course falls below the level's floor: the fall detector ends the
// attempt, the death screen shows, the runner clicks its restart, and the replay plays again
// from its start.
#include "app_test.h"

namespace {

using namespace apps_test;

TEST_F(AppTest, DrivingOffTheCourseDiesByTheFloorCheckAndRestarts) {
  // Full throttle, then hard right off the start pad of the first level.
  const std::string replay =
      Replay("off.jsonl", {R"({"t":0.2,"press":"<Keyboard>/w"})", R"({"t":1.0,"press":"<Keyboard>/d"})"});
  const std::string log = (work() / "off.log").string();
  const ProgramRun run = Play({"--level", "0", "--input", replay, "--dt", "0.05", "--max-seconds", "12", "--log", log});
  EXPECT_EQ(run.exitCode, 3) << run.err;
  EXPECT_EQ(run.Exit()["reason"], "max_seconds");
  EXPECT_TRUE(run.Events("level_completed").empty());
  const std::vector<Json> deaths = run.Events("player_death");
  ASSERT_GE(deaths.size(), 2u) << run.err;
  for (const Json& death : deaths) {
    EXPECT_EQ(death["level"], 0);
    EXPECT_EQ(death["cause"], "floor");
  }
  EXPECT_EQ(run.Exit()["deaths"], deaths.size());
  // Each attempt: the heads-up screen, the death screen, the load of the restart.
  // (after the menus' road to the level)
  std::vector<std::string> screens = run.Screens();
  ASSERT_GE(screens.size(), kMenuRoad.size() + 3 * deaths.size() - 1);
  EXPECT_EQ(std::vector<std::string>(screens.begin(), screens.begin() + 4), kMenuRoad);
  screens.erase(screens.begin(), screens.begin() + 4);
  for (size_t i = 0; i + 1 < deaths.size(); ++i) {
    EXPECT_EQ(std::vector<std::string>(screens.begin() + 3 * i, screens.begin() + 3 * i + 3),
              (std::vector<std::string>{"Gameplay", "Death", "LoadingRoot"}));
  }

  // Each death is the fall detector's, then the mode's restart and a fresh scene load.
  const std::string text = ReadText(log);
  const auto count = [&text](const std::string& line) {
    int n = 0;
    for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("Info: <color=cyan>[WcFallenDetectTenLevels]</color> <color=white>OnFallenEvent()</color>\n"),
            static_cast<int>(deaths.size()));
  EXPECT_EQ(count("Info: <color=orange>[TenLevelsGameMode]</color> <color=white>PlayerDeath()</color>\n"),
            static_cast<int>(deaths.size()));
  EXPECT_GE(count("Info: <color=orange>[TenLevelsGameMode]</color> <color=white>RestartGame()</color>\n"),
            static_cast<int>(deaths.size()) - 1);
  EXPECT_GE(count("Info: <color=orange>[TenLevelsGameMode]</color> <color=white>SceneLoaded()</color>\n"),
            static_cast<int>(deaths.size()));
}

}  // namespace
