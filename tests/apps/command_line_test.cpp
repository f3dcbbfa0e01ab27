// The program's command line, input files and content errors: what a wrong one prints and how
// it ends. Bad flags and values end with code 2 and one message; content that cannot be played
// ends with code 1 and the fault.
#include <fstream>

#include "app_test.h"

namespace {

using namespace apps_test;

// These tests run the program with a prepared argument list and judge it by its exit code, its
// stdout lines and its stderr text. Refused flags and replay lines sit in tables that one loop per
// test walks, so a new case is one more row. Content faults are tried on a strip copy in the
// test's own folder, through both a normal run and the content check. Code 2 stands for a bad
// command line or replay and code 1 for bad content, and the tests keep the two apart.
struct BadCommandLine {
  std::vector<std::string> args;
  std::string message;  // part of the one line on stderr
};

class CommandLineTest : public AppTest {};

TEST_F(CommandLineTest, BadFlagsAndValuesEndWithOneMessageAndCode2) {
  // Nothing creates this file. Alone it gives the unreadable-file message; next to --autopilot the
  // expected message is the conflict, so that check has to win over reading the file.
  const std::string missing = (work() / "missing.jsonl").string();
  // Each message is only a fragment, so the rest of the wording may change freely. The --dt rows
  // probe both ends of the range: 0.5 is too long and 0.00009 too short, while the playthrough
  // tests run at 0.05.
  const std::vector<BadCommandLine> cases = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--level"}, "--level needs a value"},
      {{"--level", "two"}, "--level needs a level number"},
      {{"--level", "-1"}, "--level needs a level number"},
      {{"--level", "99"}, "--level 99: the game has 10 levels (0 to 9)"},
      {{"--level=3", "--challenge"}, "--level and --challenge cannot be used together"},
      {{"--difficulty", "Medium"}, "--difficulty must be Easy or Hard"},
      {{"--dt", "0"}, "--dt needs a frame time"},
      {{"--dt", "0.5"}, "--dt needs a frame time"},
      {{"--dt", "fast"}, "--dt needs a frame time"},
      {{"--dt", "nan"}, "--dt needs a frame time"},
      {{"--dt", "1e-300"}, "--dt needs a frame time"},  // above 0 as a double, 0 as the float the clock takes
      {{"--dt", "0.00009"}, "--dt needs a frame time"},
      {{"--max-seconds", "-5"}, "--max-seconds needs a number of seconds"},
      {{"--seed", "x1"}, "--seed needs a whole number"},
      {{"--autopilot", "--input", missing}, "--autopilot and --input cannot be used together"},
      {{"--input", missing}, "cannot read the input file"},
      {{"--headless=yes"}, "--headless takes no value"},
      {{"--content", (work() / "nowhere").string()}, "content folder"},
      {{"--log", (work() / "no" / "such" / "folder" / "log.txt").string()}, "cannot write the log file"},
  };
  for (const BadCommandLine& c : cases) {
    const ProgramRun run = Play(c.args);
    const std::string shown = testing::PrintToString(c.args);
    EXPECT_EQ(run.exitCode, 2) << shown;
    // A refused run must not print even an exit event, so a reader of stdout sees nothing at all.
    EXPECT_TRUE(run.lines.empty()) << shown;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << shown << ": " << run.err;
    // One newline means one complete line: a second message or a usage text after the first would
    // fail here.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << shown << ": " << run.err;
    // rfind with position 0 can only match at the very start, which makes this a prefix test.
    EXPECT_EQ(run.err.rfind("wheelchair: ", 0), 0u) << shown << ": " << run.err;
  }
}

TEST_F(CommandLineTest, HelpAndVersion) {
  const ProgramRun help = Play({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  // Read before the version run below, which uses the same work folder.
  const std::string text = ReadText(work() / "stdout.txt");
  for (const char* flag : {"--headless", "--level N", "--challenge", "--difficulty", "--autopilot", "--input FILE",
                           "--dt", "--max-seconds", "--data-dir", "--content", "--log", "--seed", "--version"}) {
    EXPECT_NE(text.find(flag), std::string::npos) << flag;
  }
  const ProgramRun version = Play({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  ASSERT_EQ(version.lines.size(), 1u);
  EXPECT_EQ(version.lines[0].rfind("wheelchair ", 0), 0u);
}

TEST_F(CommandLineTest, AMalformedReplayLineIsNamed) {
  const std::string good = R"({"t":0.5,"press":"<Keyboard>/w"})";
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"{\"t\":0.5,\"press\":\"<Keyboard>/w\"", "line 2: not a JSON object"},
      {"[1, 2]", "line 2: not a JSON object"},
      {R"({"press":"<Keyboard>/w"})", R"(line 2: "t" must be a number of seconds)"},
      {R"({"t":-1,"press":"<Keyboard>/w"})", R"(line 2: "t" must be a number of seconds from 0)"},
      {R"({"t":1})", "line 2: needs exactly one of"},
      {R"({"t":1,"press":"<Keyboard>/w","release":"<Keyboard>/w"})", "line 2: needs exactly one of"},
      {R"({"t":1,"set":"<Gamepad>/leftStick/x"})", R"(line 2: "set" needs a number "value")"},
      {R"({"t":1,"press":"<Keyboard>/w","value":1})", R"(line 2: "value" goes only with "set")"},
      {R"({"t":1,"hold":"<Keyboard>/w"})", R"(line 2: unknown key "hold")"},
      {R"({"t":1,"press":"<Keyboard>/nokey"})", "line 2: "},
      {R"({"t":1,"press":"<Joystick>/trigger"})", "line 2: "},
      {R"({"t":1e400,"press":"<Keyboard>/w"})", "line 2: not a JSON object"},
      {R"({"t":1,"press":"<Gamepad>/leftStick/x"})", R"(line 2: "<Gamepad>/leftStick/x" is not a button or key)"},
      {R"({"t":1,"set":"<Keyboard>/w","value":1})", R"(line 2: "<Keyboard>/w" is not an axis)"},
      {R"({"t":1,"set":"<Gamepad>/leftStick/x","value":3})", R"(line 2: "value" 3 is outside -1 to 1)"},
      {R"({"t":1,"set":"<Gamepad>/leftStick/x","value":1e39})", R"(line 2: "value" must be a finite number)"},
      {"[[[[[[[[1]]]]]]]]", "line 2: not a flat JSON object"},
      {R"({"t":1,"click":""})", R"(line 2: "click" must be a widget's object path)"},
      {R"({"t":1,"click":"Level/Pause/ResumeButton","value":1})", R"(line 2: "value" goes only with "set")"},
      {R"({"t":1,"click":"Level/Pause/ResumeButton","press":"<Keyboard>/w"})", "line 2: needs exactly one of"},
  };
  for (const auto& [line, message] : cases) {
    const std::string file = Replay("bad.jsonl", {good, line});
    const ProgramRun run = Play({"--level", "0", "--input", file});
    EXPECT_EQ(run.exitCode, 2) << line;
    // The first line is playable, yet nothing may reach stdout: the whole replay has to be read
    // and accepted before play begins.
    EXPECT_TRUE(run.lines.empty()) << line;
    EXPECT_NE(run.err.find(file + " " + message), std::string::npos) << line << ": " << run.err;
  }
}

TEST_F(CommandLineTest, ShippedContentPassesTheContentCheck) {
  const ProgramRun run = Play({"--check-content"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  ASSERT_FALSE(run.lines.empty());
  // The leading space matters: "10 with errors" contains "0 with errors" but not " 0 with errors".
  EXPECT_NE(run.lines.back().find(" 0 with errors"), std::string::npos) << run.lines.back();
}

TEST_F(CommandLineTest, BrokenContentEndsWithCode1AndTheFault) {
  const std::filesystem::path content = Strip();
  // A field of the wrong type in the level scene.
  std::string scene = ReadText(content / "scenes" / "strip.scene.json");
  // The text to damage. The scene stays valid JSON afterwards, so the fault can only come from the
  // field's type, not from parsing.
  const std::string size = "\"isTrigger\": true";
  // Without a match, replace would get npos as its position and throw, so the test stops here
  // instead.
  ASSERT_NE(scene.find(size), std::string::npos);
  scene.replace(scene.find(size), size.size(), "\"isTrigger\": \"yes\"");
  // The temporary stream closes at the end of this statement, so the damaged scene is on disk
  // before the program starts.
  std::ofstream(content / "scenes" / "strip.scene.json") << scene;

  const ProgramRun run = Play({"--content", content.string(), "--level", "0"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("strip.scene.json"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("isTrigger"), std::string::npos) << run.err;
  // The exit event is the only one: no screen or level event may come before the fault. The lines
  // below rely on it being there.
  ASSERT_EQ(run.events.size(), 1u);
  EXPECT_EQ(run.Exit()["event"], "exit");
  EXPECT_EQ(run.Exit()["code"], 1);
  EXPECT_EQ(run.Exit()["reason"], "content_error");

  // The check alone has to find the same fault with the same exit code as the run that tried to
  // play.
  const ProgramRun check = Play({"--content", content.string(), "--check-content"});
  EXPECT_EQ(check.exitCode, 1);
  EXPECT_NE(check.err.find("strip.scene.json"), std::string::npos) << check.err;
}

}  // namespace
