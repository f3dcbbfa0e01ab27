// The program in a hostile world: a data folder it cannot use, a log aimed at a save, replays
// that are not files, content missing what the game needs, a scores file it cannot write, and
// content changed after a check. Each ends with a clear message and the right exit code, and
// nothing that was on disk is lost.
#include <sys/stat.h>

#include <chrono>
#include <functional>

#include "app_test.h"

namespace {

using namespace apps_test;

// Each test spoils one part of the program's surroundings, runs the program as a separate process
// and checks the exit code, the message and what is left on disk. The codes tell the causes apart:
// 2 for a path that cannot be used, 1 for content, 4 for a finish that was not saved. Most runs
// play the strip content's first level with the throttle held, which is enough to reach the finish
// when nothing is wrong.
class HostileWorldTest : public AppTest {
 protected:
  // Strip() writes the content only when its folder is absent, so a test can edit a scene and call
  // this again without losing the edit. The replay file is written on each call.
  std::vector<std::string> StripLevel() {
    return {"--content", Strip(), "--level", "0", "--input", Replay("run.jsonl", kFullThrottle)};
  }
};

struct RefusedRun {
  const char* what;
  // Play puts its own --data-dir first, so a row that names another one relies on the later option
  // winning.
  std::vector<std::string> args;  // after --data-dir <data>
  int exitCode;
  std::string message;  // part of stderr
};

TEST_F(HostileWorldTest, RunsThatCannotGoWellEndAtOnceWithTheirReason) {
  std::filesystem::create_directories(data());
  // The scores file has to exist before the runs: one row aims the log at it, and its text is
  // compared at the end.
  WriteLines(scores(), {R"({"TenLevels_Level0_DifficultyEasy": {"type": "int", "value": 1}})"});
  const std::string scoresBefore = ReadText(scores());
  WriteLines(work() / "file", {"x"});
  // Opening a FIFO for reading normally blocks until a writer appears, and none ever does here.
  // The program has to look at the file's type before it opens it.
  ASSERT_EQ(::mkfifo((work() / "replay.fifo").c_str(), 0644), 0);

  const RefusedRun cases[] = {
      {"a data folder that is a file", {"--data-dir", (work() / "file").string()}, 2, "is not a folder (it is a file)"},
      {"a data folder that is a device", {"--data-dir", "/dev/null"}, 2, "is not a folder (it is a device)"},
      {"a log over the scores file", {"--log", scores().string()}, 2, "names a file of the data folder"},
      {"a replay that is a FIFO", {"--input", (work() / "replay.fifo").string()}, 2,
       "is not a regular file (it is a FIFO)"},
      {"a replay that is a folder", {"--input", work().string()}, 2, "is not a regular file (it is a folder)"},
  };
  for (const RefusedRun& c : cases) {
    SCOPED_TRACE(c.what);
    // A steady clock, so a change of the system time cannot upset the limit below.
    const auto start = std::chrono::steady_clock::now();
    const ProgramRun run = Play(c.args);
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20)) << "never blocks";
  }
  // Compared once after all the rows, so none of the refused runs may have touched the scores,
  // least of all the one that named them as its log.
  EXPECT_EQ(ReadText(scores()), scoresBefore);
}

TEST_F(HostileWorldTest, ContentWithoutWhatTheGameNeedsIsAContentError) {
  struct Breakage {
    const char* what;
    std::function<void(const std::filesystem::path&)> apply;
    std::string named;  // the file the fault names
  };
  // Each entry damages a fresh copy and names the file the message has to mention. They cover a
  // file that is absent, one of the wrong kind, one that holds a number no double can take, and a
  // valid list that lacks the level.
  const Breakage breakages[] = {
      {"no input actions",
       [](const std::filesystem::path& content) {
         std::filesystem::remove(content / "input" / "EntradasGlobais.inputactions.json");
       },
       "input/EntradasGlobais.inputactions.json"},
      {"input actions that are a folder",
       [](const std::filesystem::path& content) {
         // The file has to go first, because create_directory cannot put a folder where a file
         // stands.
         std::filesystem::remove(content / "input" / "EntradasGlobais.inputactions.json");
         std::filesystem::create_directory(content / "input" / "EntradasGlobais.inputactions.json");
       },
       "input/EntradasGlobais.inputactions.json"},
      {"a number beyond the double range in the input actions",
       [](const std::filesystem::path& content) {
         const std::filesystem::path file = content / "input" / "EntradasGlobais.inputactions.json";
         std::string text = ReadText(file);
         // 12 is the length of the text being replaced, from the opening quote to the 1. 1e400
         // lies beyond the largest double, about 1.8e308.
         text.replace(text.find("\"version\": 1"), 12, "\"version\": 1e400");
         WriteLines(file, {text});
       },
       "EntradasGlobais.inputactions.json"},
      {"a build list of the main menu alone",
       [](const std::filesystem::path& content) {
         WriteLines(content / "build.json",
                    {R"({"kind": "build", "scenes": [{"name": "MainMenu", "path": "scenes/main_menu.scene.json"}],
                         "layers": [{"layer": 8, "name": "VelnaRef"}]})"});
       },
       "build.json"},
  };
  for (const Breakage& b : breakages) {
    SCOPED_TRACE(b.what);
    const std::filesystem::path content = work() / "content";
    // Clears the copy damaged by the previous entry, so faults do not add up. On the first pass
    // there is nothing to remove, which is no error.
    std::filesystem::remove_all(content);
    std::filesystem::copy(Strip(), content, std::filesystem::copy_options::recursive);
    b.apply(content);
    // The time limit ends a run that starts in spite of the damage. That run would end with code
    // 3, as in the floor-death test, and so could not pass for a content error.
    const ProgramRun run = Play({"--content", content.string(), "--level", "0", "--max-seconds", "5"});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.err.find(b.named), std::string::npos) << run.err;
    // The separate check has to agree with the run, so authors learn of the fault without playing.
    const ProgramRun check = Play({"--content", content.string(), "--check-content"});
    EXPECT_EQ(check.exitCode, 1) << check.err;
    EXPECT_NE(check.err.find(b.named), std::string::npos) << check.err;
  }
}

TEST_F(HostileWorldTest, AFinishThatCannotBeSavedIsReportedAndTheRunEndsWithCode4) {
  // A scores file the program cannot replace: a folder where the file goes.
  std::filesystem::create_directories(scores() / "kept");
  const ProgramRun run = Play(StripLevel());
  EXPECT_EQ(run.exitCode, 4) << run.err;
  const std::vector<Json> done = run.Events("level_completed");
  ASSERT_EQ(done.size(), 1u) << run.err;
  // The finish is still announced, with saved set to false, so a failed save does not hide that
  // the level was completed.
  EXPECT_FALSE(done[0]["saved"].get<bool>());
  EXPECT_EQ(run.Exit()["code"], 4);
  EXPECT_NE(run.err.find("could not be saved"), std::string::npos) << run.err;
  // The program must not clear the obstacle out of its way, even though it stands where its own
  // file belongs.
  EXPECT_TRUE(std::filesystem::is_directory(scores() / "kept"));

  // With the folder gone the same command succeeds, which ties the failure above to that folder
  // alone.
  std::filesystem::remove_all(scores());
  const ProgramRun good = Play(StripLevel());
  EXPECT_EQ(good.exitCode, 0) << good.err;
  ASSERT_EQ(good.Events("level_completed").size(), 1u);
  EXPECT_TRUE(good.Events("level_completed")[0]["saved"].get<bool>());
}

TEST_F(HostileWorldTest, ContentChangedSinceItsLastCheckIsCheckedAgain) {
  const std::string content = Strip();
  ASSERT_EQ(Play(StripLevel()).exitCode, 0);
  // The exit code shows only that the repeated run still works; how the stamp is compared is
  // tested in content_stamp_test.cpp.
  ASSERT_EQ(Play(StripLevel()).exitCode, 0) << "unchanged content starts without a check";

  std::string scene = ReadText(content + "/scenes/strip.scene.json");
  // 17 is the length of the text being replaced. A number where true or false belongs keeps the
  // JSON valid but gives the field the wrong type.
  scene.replace(scene.find("\"isTrigger\": true"), 17, "\"isTrigger\": 7");
  WriteLines(content + "/scenes/strip.scene.json", {scene});
  // The two good runs above must not vouch for the edited scene: their result belongs to the
  // content as it was.
  const ProgramRun run = Play(StripLevel());
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("strip.scene.json"), std::string::npos) << run.err;
}

TEST_F(HostileWorldTest, ADeeplyNestedScoresFileIsReadQuicklyAndNotBloated) {
  std::filesystem::create_directories(data());
  // Balanced brackets, so this is valid JSON nested 5000 deep. A reader that calls itself once per
  // level could run out of stack, above all on the 100000 levels of the record below.
  const std::string deep = std::string(5000, '[') + std::string(5000, ']');
  WriteLines(scores(), {"{\"unknown\": " + deep + ", \"TenLevels_Level0_DifficultyEasy\": {\"type\": \"record\", "
                        "\"record\": \"ScoreData\", \"value\": " + std::string(100000, '[') +
                        std::string(100000, ']') + "}}"});
  // Taken before the run, as the finish writes to this file.
  const auto size = std::filesystem::file_size(scores());
  const auto start = std::chrono::steady_clock::now();
  const ProgramRun run = Play(StripLevel());
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
  // Room for one new record but not for reformatting: with every bracket on its own line and two
  // spaces per level, the 5000-deep value alone would grow by about 50 MB.
  EXPECT_LT(std::filesystem::file_size(scores()), size + 4096);
  // Only the unknown entry is looked for, character by character; the Easy record of level 0 is
  // the one this finish may replace.
  EXPECT_NE(ReadText(scores()).find(deep), std::string::npos) << "what cannot be read is kept as it was";
}

}  // namespace
