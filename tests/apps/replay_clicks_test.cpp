// A replay clicks the screens' widgets by object path, on a clock that runs on while the game
// is paused: it pauses with the key and resumes with the pause screen's button. A click on a
// widget that is not there is logged and the run goes on.
#include "app_test.h"

namespace {

using namespace apps_test;

TEST_F(AppTest, AReplayPausesWithTheKeyAndResumesWithTheButton) {
  const std::string replay = Replay("pause.jsonl", {
                                                       R"({"t":0.2,"press":"<Keyboard>/w"})",
                                                       R"({"t":1.0,"press":"<Keyboard>/escape"})",
                                                       R"({"t":1.1,"release":"<Keyboard>/escape"})",
                                                       R"({"t":1.5,"click":"Level/Nowhere/Button"})",
                                                       R"({"t":2.0,"click":"Level/Pause/ResumeButton"})",
                                                   });
  const std::string log = (work() / "pause.log").string();
  const ProgramRun run = Play({"--level", "0", "--input", replay, "--dt", "0.05", "--max-seconds", "5", "--log", log});
  EXPECT_EQ(run.exitCode, 3) << run.err;
  std::vector<std::string> expected = kMenuRoad;
  expected.insert(expected.end(), {"Gameplay", "Pause", "Gameplay"});
  EXPECT_EQ(run.Screens(), expected);
  const std::string text = ReadText(log);
  EXPECT_NE(text.find("Info: <color=orange>[TenLevelsGameMode]</color> <color=white>LocalPause()</color>\n"),
            std::string::npos);
  EXPECT_NE(text.find("Info: <color=orange>[TenLevelsGameMode]</color> <color=white>LocalResume()</color>\n"),
            std::string::npos);
  EXPECT_NE(text.find("Warning: [PlayRunner] replay click Level/Nowhere/Button: no object 'Level/Nowhere/Button'"),
            std::string::npos);
}

}  // namespace
