// With a fixed frame time and the same input a run repeats bit for bit: two runs of the same
// replay print the same lines, times to the last digit; so do two runs of the autopilot.
#include "app_test.h"

namespace {

using namespace apps_test;

TEST_F(AppTest, TheSameReplayAndFrameTimeGiveTheSameRun) {
  // Throttle with steering taps on the way, so the run has something to diverge on.
  const std::string replay = Replay("weave.jsonl", {
                                                       R"({"t":0,"press":"<Keyboard>/w"})",
                                                       R"({"t":0.8,"press":"<Keyboard>/a"})",
                                                       R"({"t":0.85,"release":"<Keyboard>/a"})",
                                                       R"({"t":1.5,"set":"<Gamepad>/leftStick/x","value":0.8})",
                                                       R"({"t":1.55,"set":"<Gamepad>/leftStick/x","value":0})",
                                                       R"({"t":2.5,"press":"<Keyboard>/space"})",
                                                       R"({"t":2.55,"release":"<Keyboard>/space"})",
                                                   });
  for (const char* dt : {"0.0166666667", "0.04"}) {
    const std::vector<std::string> args = {"--content", Strip(), "--level", "0", "--input", replay,
                                           "--dt", dt, "--max-seconds", "30"};
    std::filesystem::remove_all(data());
    const ProgramRun first = Play(args);
    std::filesystem::remove_all(data());
    const ProgramRun second = Play(args);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    ASSERT_EQ(first.Events("level_completed").size(), 1u) << first.err;
    EXPECT_EQ(first.lines, second.lines) << dt;
  }
}

TEST_F(AppTest, TheAutopilotRepeatsItsRun) {
  const std::vector<std::string> args = {"--level", "1", "--difficulty", "Hard", "--dt", "0.04"};
  const ProgramRun first = Play(args);
  std::filesystem::remove_all(data());
  const ProgramRun second = Play(args);
  ASSERT_EQ(first.Events("level_completed").size(), 1u) << first.err;
  EXPECT_EQ(first.lines, second.lines);
}

}  // namespace
