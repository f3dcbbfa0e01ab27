// The game's program: opens the game's window when a display is there, else plays the ten levels
// headless, driven by the autopilot or a replay; either way it reports on stdout as JSON lines.
// It also checks content for authors and CI, and runs the level authors' tools (`author`).
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "address_sanitizer.h"
#include "arguments.h"
#include "author_command.h"
#include "content_check.h"
#include "content_folder.h"
#include "content_stamp.h"
#include "game_types.h"
#include "game_window.h"
#include "runner/game_session.h"
#include "runner/input_replay.h"
#include "runner/legacy_runner.h"
#include "runner/play_runner.h"
#include "startup_heap.h"
#include "engine/core/log.h"
#include "engine/core/result.h"
#include "engine/save/data_folder.h"
#include "engine/scene/content_check.h"
#include "engine/sdl/display_probe.h"

namespace {

// A headless run ends the process once the game has ended, without freeing what it built (a few
// milliseconds of a start-up's budget). Not under the address sanitizer: its leak check must see
// every object freed.
constexpr bool kExitWithoutFreeing = !wheelchair::kAddressSanitizer;

int Fail(int code, const std::string& message) {
  std::fprintf(stderr, "wheelchair: %s\n", message.c_str());
  return code;
}

// Content that cannot be played: the message on stderr, and the closing line on stdout as a
// run would end.
int ContentError(const std::string& message) {
  wheelchair::PlayResult result;
  result.exitCode = 1;
  result.reason = "content_error";
  result.message = message;
  std::puts(wheelchair::ExitLine(result).c_str());
  return Fail(1, message);
}

// The content folder the command line names (else the default one), which must exist.
engine::Result<std::filesystem::path> ChosenContentFolder(const std::string& given) {
  std::filesystem::path content = given.empty() ? wheelchair::DefaultContentFolder() : std::filesystem::path(given);
  std::error_code ec;
  if (!std::filesystem::is_directory(content, ec)) {
    return engine::Result<std::filesystem::path>::Fail("content folder '" + content.string() + "' not found");
  }
  return content;
}

// The records table on stderr in one write: unbuffered, stderr would make one for every piece
// (some fifty a table).
void ReportRecords(wheelchair::SessionRunner& runner) {
  char* text = nullptr;
  std::size_t size = 0;
  std::FILE* table = open_memstream(&text, &size);
  if (table == nullptr) {
    runner.ReportRecords(stderr);
    return;
  }
  runner.ReportRecords(table);
  std::fclose(table);
  std::fwrite(text, 1, size, stderr);
  std::free(text);
}

int Author(const std::vector<std::string>& argv) {
  const wheelchair::AuthorArguments args = wheelchair::ParseAuthorArguments(argv);
  if (!args.error.empty()) return Fail(2, args.error + " (try author --help)");
  if (args.help) {
    std::fputs(wheelchair::AuthorUsageText(), stdout);
    return 0;
  }
  const engine::Result<std::filesystem::path> content = ChosenContentFolder(args.contentFolder);
  if (!content) return Fail(2, content.message());
  wheelchair::RegisterGameTypes();
  return wheelchair::RunAuthor(args, content.value(), stdout, stderr);
}

}  // namespace

int main(int argc, char** argv) {
  // A level's objects take about 4 MB; a little more keeps a whole aligned stretch in reach.
  wheelchair::PrepareStartupHeap(6ul << 20);
  if (argc > 1 && std::string(argv[1]) == "author") return Author(std::vector<std::string>(argv + 2, argv + argc));
  const wheelchair::Arguments args = wheelchair::ParseArguments(std::vector<std::string>(argv + 1, argv + argc));
  if (!args.error.empty()) return Fail(2, args.error + " (try --help)");
  if (args.help) {
    std::fputs(wheelchair::UsageText(), stdout);
    return 0;
  }
  if (args.version) {
    std::printf("wheelchair %s\n", WHEELCHAIR_VERSION);
    return 0;
  }
  const engine::Result<std::filesystem::path> chosen = ChosenContentFolder(args.contentFolder);
  if (!chosen) return Fail(2, chosen.message());
  const std::filesystem::path& content = chosen.value();
  wheelchair::RegisterGameTypes();
  if (args.checkContent) return wheelchair::RunContentCheck(content, stdout, stderr);

  // Everything the command line names is checked before the game starts, the data folder too:
  // a run must not go on saving nothing.
  const engine::save::Result<std::filesystem::path> dataFolder =
      engine::save::ResolveDataFolderFromEnvironment(args.dataFolder);
  if (!dataFolder) return Fail(2, "no data folder: " + dataFolder.message() + " (give one with --data-dir)");
  if (const engine::save::Status ready = engine::save::PrepareDataFolder(dataFolder.value()); !ready) {
    return Fail(2, ready.message() + " (give another with --data-dir)");
  }
  wheelchair::PlayPlan plan;
  plan.level = args.level;
  plan.difficulty = args.difficulty;
  plan.driver = args.driver;
  plan.frameSeconds = args.frameSeconds;
  plan.maxSeconds = args.maxSeconds;
  if (args.driver == wheelchair::Driver::Replay) {
    wheelchair::ReplayFile replay = wheelchair::ReadReplayFile(args.inputFile);
    if (!replay.error.empty()) return Fail(2, replay.error);
    plan.replay = std::move(replay.events);
  }
  std::shared_ptr<engine::FileLogSink> logFile;
  if (!args.logFile.empty()) {
    std::error_code same;
    if (engine::save::IsSaveFilePath(args.logFile, wheelchair::GameSession::SaveSettingsFor(dataFolder.value())) ||
        std::filesystem::equivalent(args.logFile, dataFolder.value() / wheelchair::kContentStampFile, same)) {
      return Fail(2, "--log '" + args.logFile + "' names a file of the data folder; the log goes elsewhere");
    }
    logFile = std::make_shared<engine::FileLogSink>(args.logFile);
    if (!logFile->ok()) return Fail(2, "cannot write the log file '" + args.logFile + "'");
    engine::AddLogSink(logFile);
  }

  // Bad content stops the game before it starts, with every fault named. Content this program
  // already found sound, unchanged since, is not checked again.
  const std::string stamp = wheelchair::ContentStampOf(content);
  if (!wheelchair::ContentStampMatches(dataFolder.value(), stamp)) {
    const engine::ContentCheckReport report = wheelchair::CheckContentFolder(content);
    if (!report.ok()) {
      for (const auto& e : report.errors) std::fprintf(stderr, "%s\n", e.ToString().c_str());
      return ContentError(report.errors.front().ToString());
    }
    wheelchair::StoreContentStamp(dataFolder.value(), stamp);
  }

  // A window when a display is there and none was refused; without one, headless as before.
  bool windowed = !args.headless;
  // Said once the run is sure to go ahead (a bad level number still ends with its one message).
  bool sayHeadless = false;
  if (windowed && !engine::sdl::DisplayAvailable()) {
    windowed = false;
    sayHeadless = true;
  }
  if (windowed && !args.driverGiven) {
    // In the window the person drives, for as long as they like.
    plan.driver = wheelchair::Driver::Person;
    if (!args.maxSecondsGiven) plan.maxSeconds = std::numeric_limits<double>::infinity();
  }

  int code = 0;
  {
    wheelchair::SessionSettings settings{content, dataFolder.value(), args.seed};
    settings.ads = wheelchair::AdsModeFor(args, windowed);
    // A house ad closes itself when no one is at the controls to press its close button.
    settings.adsCloseThemselves = !windowed || plan.driver != wheelchair::Driver::Person;
    settings.legacy = args.legacy;
    wheelchair::GameSession session(settings);
    std::unique_ptr<wheelchair::GameWindow> window;
    if (windowed) {
      auto opened = wheelchair::OpenGameWindow(session, wheelchair::WindowPlanFrom(args));
      if (!opened) return Fail(1, "the window cannot be opened: " + opened.message());
      window = std::move(opened).value();
    }
    if (std::optional<std::string> error = session.Start()) return ContentError(*error);
    if (window) {
      std::string error;
      if (!window->Begin(error)) return Fail(1, error);
    }
    // The person starts at the game's own main menu when it has screens; until then the runner
    // stands in for them and the person drives.
    if (window && plan.driver == wheelchair::Driver::Person && (args.legacy || window->HasScreens())) {
      const wheelchair::PlayResult result = window->RunMenus(stdout);
      std::puts(wheelchair::ExitLine(result).c_str());
      return result.exitCode;
    }
    const float frameSeconds = plan.frameSeconds;
    std::unique_ptr<wheelchair::SessionRunner> driven;
    if (args.legacy) {
      driven = std::make_unique<wheelchair::LegacyRunner>(session, std::move(plan), stdout);
    } else {
      driven = std::make_unique<wheelchair::PlayRunner>(session, std::move(plan), stdout);
    }
    wheelchair::SessionRunner& runner = *driven;
    wheelchair::PlayResult result;
    if (window) {
      result = window->Run(runner, stdout);
    } else if (runner.Start()) {
      if (sayHeadless) std::fputs("wheelchair: no display found, running headless\n", stderr);
      while (runner.Step(frameSeconds)) {
      }
      result = runner.Finish();
    } else {
      result = runner.Finish();
    }
    // A level number beyond the list is a bad command line: nothing was played.
    if (result.exitCode == 2) return Fail(2, result.message);
    if (result.exitCode != 1) ReportRecords(runner);
    std::puts(wheelchair::ExitLine(result).c_str());
    if (!result.message.empty()) std::fprintf(stderr, "wheelchair: %s\n", result.message.c_str());
    code = result.exitCode;
    if (kExitWithoutFreeing && !window) {
      // As the end of this block would: the runner goes first, then the session's game ends
      // (quit hooks, every OnDestroy, saves written); only the freeing is left out.
      driven.reset();
      session.End();
      if (logFile) engine::RemoveLogSink(logFile);
      std::fflush(nullptr);
      std::_Exit(code);
    }
  }
  if (logFile) engine::RemoveLogSink(logFile);
  return code;
}
