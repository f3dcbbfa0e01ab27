/*
 * Turns the words of the command line into an Arguments value without acting on any of them. Each
 * word is looked up in a table of flags or a table of options that take a value, and the handler
 * found there checks and stores it. Once all words are read, the choices are checked against each
 * other and the driver is settled. The first fault is kept in Arguments::error and ends the parse,
 * so a caller has to look at error before relying on the other fields.
 */
#include "arguments.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>

namespace wheelchair {

namespace {

using GameManager::TenLevelsManager::ETenLevelsDifficulty;

// Longest frame the engine's clock takes in one step (its maximum delta), in seconds.
constexpr float kMaxFrameSeconds = 1.0f / 3.0f;
// Shortest frame: below it a run would take forever, and a tiny number rounds to 0 as a float.
constexpr float kMinFrameSeconds = 0.0001f;

// True only when the whole text is one number in range: for "12x" from_chars stops at the x, so
// ptr is not end. It skips no leading space and takes no plus sign. On false, out may still have
// been written ("12x" leaves 12), so callers must not use it then.
bool ParseInt(const std::string& text, long long& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && !text.empty();
}

// The same whole-text rule for unsigned values. For an unsigned type from_chars knows no minus
// sign, so "-1" fails instead of wrapping round to a huge number.
bool ParseUnsigned(const std::string& text, std::uint64_t& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end && !text.empty();
}

// strtod skips leading white space, hence the test of the first character, cast because isspace is
// undefined for a negative char. strtod also reads "inf" and "nan" and turns an overflow into
// infinity, which isfinite refuses.
bool ParseNumber(const std::string& text, double& out) {
  if (text.empty() || std::isspace(static_cast<unsigned char>(text.front()))) return false;
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return end == text.c_str() + text.size() && std::isfinite(out);
}

// Keeps only a reference to the argument vector, which must outlive the parser. It is meant for
// one Run: the result and the two given-marks build up in its fields and are not reset.
class Parser {
 public:
  explicit Parser(const std::vector<std::string>& args) : args_(args) {}

  Arguments Run() {
    // The handlers capture this and run only after their name is found. --autopilot sets a private
    // mark rather than the driver, because --input may still follow and the two must be compared
    // at the end.
    const std::map<std::string, std::function<void()>> flags = {
        {"--help", [this] { out_.help = true; }},
        {"-h", [this] { out_.help = true; }},
        {"--version", [this] { out_.version = true; }},
        {"--check-content", [this] { out_.checkContent = true; }},
        {"--headless", [this] { out_.headless = true; }},
        {"--challenge", [this] { out_.challenge = true; }},
        {"--legacy", [this] { out_.legacy = true; }},
        {"--autopilot", [this] { autopilot_ = true; }},
        {"--fullscreen", [this] { out_.fullscreen = true; }},
        {"--exit-after-screenshot", [this] { out_.exitAfterScreenshot = true; }},
    };
    const std::map<std::string, std::function<void(const std::string&)>> options = {
        {"--level", [this](const std::string& v) { Level(v); }},
        {"--difficulty", [this](const std::string& v) { Difficulty(v); }},
        {"--input", [this](const std::string& v) { out_.inputFile = v; }},
        {"--dt", [this](const std::string& v) { FrameSeconds(v); }},
        {"--max-seconds", [this](const std::string& v) { MaxSeconds(v); }},
        {"--content", [this](const std::string& v) { out_.contentFolder = v; }},
        {"--data-dir", [this](const std::string& v) { out_.dataFolder = v; }},
        {"--log", [this](const std::string& v) { out_.logFile = v; }},
        {"--seed", [this](const std::string& v) { Seed(v); }},
        {"--window", [this](const std::string& v) { WindowSize(v); }},
        {"--screenshot", [this](const std::string& v) { out_.screenshotFile = v; }},
        {"--at", [this](const std::string& v) { ScreenshotAt(v); }},
        {"--ads", [this](const std::string& v) { Ads(v); }},
    };
    // Stops at the first fault. The body moves i on by one more when an option takes the next word
    // as its value.
    for (size_t i = 0; i < args_.size() && out_.error.empty(); ++i) {
      const std::string& arg = args_[i];
      const size_t eq = arg.find('=');
      // "--level=3" gives the name "--level". Only the first '=' splits, so "--input=a=b" has the
      // value "a=b". A word without leading "--" is looked up whole, even with an '=' in it.
      const std::string name = arg.starts_with("--") && eq != std::string::npos ? arg.substr(0, eq) : arg;
      if (auto flag = flags.find(name); flag != flags.end()) {
        // name differs from arg only when an '=' was cut off, so "--headless=1" and a bare
        // "--headless=" are both refused.
        if (name != arg) {
          Fail(name + " takes no value");
        } else {
          flag->second();
        }
        continue;
      }
      auto option = options.find(name);
      if (option == options.end()) {
        // Plain words end here too, since there are no positional arguments.
        Fail("unknown option '" + arg + "'");
        continue;
      }
      std::string value;
      if (name != arg) {
        value = arg.substr(eq + 1);
      } else if (i + 1 < args_.size()) {
        // The next word is the value whatever it looks like, so in "--level -1" the handler gets
        // "-1" and refuses it with its own message.
        value = args_[++i];
      } else {
        Fail(name + " needs a value");
        continue;
      }
      // Catches "--log=" and an empty quoted word. An empty string in Arguments means the option
      // was not given, so it cannot be let through as a value.
      if (value.empty()) {
        Fail(name + " needs a value");
        continue;
      }
      // A repeated option overwrites the earlier value: "--level 1 --level 2" plays level 2.
      option->second(value);
    }
    // This runs even with --help or --version, so a contradictory line has error set beside help.
    // After a fault it is skipped, and driver and driverGiven keep their defaults.
    if (out_.error.empty()) CheckCombination();
    return out_;
  }

 private:
  void Fail(std::string message) {
    if (out_.error.empty()) out_.error = std::move(message);
  }

  void Level(const std::string& v) {
    long long n = 0;
    // The upper bound keeps the cast to int exact. Whether such a level exists is not known here.
    if (!ParseInt(v, n) || n < 0 || n > 1000000) {
      Fail("--level needs a level number from 0 (got '" + v + "')");
      return;
    }
    out_.level = static_cast<int>(n);
  }

  void Difficulty(const std::string& v) {
    // The match is exact, capitals included: "easy" is refused.
    if (v == "Easy") {
      out_.difficulty = ETenLevelsDifficulty::Easy;
    } else if (v == "Hard") {
      out_.difficulty = ETenLevelsDifficulty::Hard;
    } else {
      Fail("--difficulty must be Easy or Hard (got '" + v + "')");
    }
  }

  void FrameSeconds(const std::string& v) {
    // Checked as the float the clock steps with, so "1e-300" is not above 0 here and 0 there.
    double seconds = 0.0;
    // Text that is no number becomes 0, which lies below the range, so one test and one message
    // serve both faults. "0.3333" passes, while "0.3334" is above 1/3 and fails.
    const float frame = ParseNumber(v, seconds) ? static_cast<float>(seconds) : 0.0f;
    if (!(frame >= kMinFrameSeconds && frame <= kMaxFrameSeconds)) {
      Fail("--dt needs a frame time in seconds from 0.0001 to 0.3333 (got '" + v + "')");
      return;
    }
    out_.frameSeconds = frame;
    // Set even when the value equals the default, as giving --dt at all changes how a window run
    // is paced.
    out_.fixedFrameTime = true;
  }

  void WindowSize(const std::string& v) {
    const size_t x = v.find('x');
    long long w = 0;
    long long h = 0;
    constexpr long long kMaxSide = 16384;  // pixels
    // Splits at the first x: "1280x720x2" leaves "720x2" for the height, which ParseInt refuses.
    // The npos test must stay first, or the substr calls would work from a position that does not
    // exist.
    if (x == std::string::npos || !ParseInt(v.substr(0, x), w) || !ParseInt(v.substr(x + 1), h) || w < 64 || h < 64 ||
        w > kMaxSide || h > kMaxSide) {
      Fail("--window needs a size such as 1280x720, each side from 64 pixels (got '" + v + "')");
      return;
    }
    out_.windowWidth = static_cast<int>(w);
    out_.windowHeight = static_cast<int>(h);
  }

  void ScreenshotAt(const std::string& v) {
    double seconds = 0.0;
    if (!ParseNumber(v, seconds) || seconds < 0.0) {
      Fail("--at needs a number of seconds from 0 (got '" + v + "')");
      return;
    }
    out_.screenshotAt = seconds;
    // The default is already 0, so only this mark shows that "--at 0" was typed and needs a
    // --screenshot.
    atGiven_ = true;
  }

  void MaxSeconds(const std::string& v) {
    double seconds = 0.0;
    if (!ParseNumber(v, seconds) || seconds <= 0.0) {
      Fail("--max-seconds needs a number of seconds above 0 (got '" + v + "')");
      return;
    }
    out_.maxSeconds = seconds;
    // Tells a typed 3600 from the default of the same value.
    out_.maxSecondsGiven = true;
  }

  void Seed(const std::string& v) {
    // Takes the full 64-bit range, so 18446744073709551615 is accepted and one more fails as out
    // of range.
    if (!ParseUnsigned(v, out_.seed)) Fail("--seed needs a whole number from 0 (got '" + v + "')");
  }

  // The field stays empty unless the option is given, which is how AdsModeFor knows to choose by
  // window or headless.
  void Ads(const std::string& v) {
    if (v == "off") {
      out_.ads = AdsMode::Off;
    } else if (v == "house") {
      out_.ads = AdsMode::House;
    } else {
      Fail("--ads must be off or house (got '" + v + "')");
    }
  }

  // Works on the finished result, so the order of the words does not matter: "--at 5 --screenshot
  // a.png" is as good as the reverse. Only the first clash found is reported.
  void CheckCombination() {
    // level is an optional, so this asks whether it was given; level 0 counts as given.
    if (out_.level && out_.challenge) {
      Fail("--level and --challenge cannot be used together");
    } else if (out_.legacy && out_.level) {
      Fail("--level does not go with --legacy: the legacy flow plays its levels from the first");
    } else if (autopilot_ && !out_.inputFile.empty()) {
      Fail("--autopilot and --input cannot be used together");
    } else if (out_.screenshotFile.empty() && (atGiven_ || out_.exitAfterScreenshot)) {
      Fail(std::string(atGiven_ ? "--at" : "--exit-after-screenshot") + " goes only with --screenshot");
    }
    // Person is never set here. With neither option the driver reads Autopilot and driverGiven is
    // false, which lets the caller put a person at the controls of a window.
    out_.driver = out_.inputFile.empty() ? Driver::Autopilot : Driver::Replay;
    out_.driverGiven = autopilot_ || !out_.inputFile.empty();
  }

  const std::vector<std::string>& args_;
  Arguments out_;
  bool autopilot_ = false;
  bool atGiven_ = false;
};

}  // namespace

Arguments ParseArguments(const std::vector<std::string>& args) { return Parser(args).Run(); }

AdsMode AdsModeFor(const Arguments& args, bool windowed) {
  return args.ads.value_or(windowed ? AdsMode::House : AdsMode::Off);
}

// The defaults and limits in this text are typed by hand. A change to the initial values in
// Arguments, to the frame time limits or to an option table has to be repeated here.
const char* UsageText() {
  return "Usage: wheelchair [options]\n"
         "       wheelchair author ...  (the level authors' tools: see wheelchair author --help)\n"
         "Opens the game's window at the main menu when a display is there; otherwise plays the\n"
         "ten levels headless and prints one JSON object a line on stdout (with no options: the\n"
         "whole challenge on Easy, driven by the autopilot). Runs in the window print the same\n"
         "lines.\n"
         "\n"
         "What to play (the runner clicks its way there from the main menu, opening a level\n"
         "the save keeps locked for that run only):\n"
         "  --level N            play level N (0-based position in the level list), then stop\n"
         "  --challenge          play from level 0 on, each finish loading the next level\n"
         "  --difficulty D       Easy (default) or Hard\n"
         "  --legacy             the older generation of the game: its own main menu (pressed\n"
         "                       through by the runner headless) and its ten-levels mode on the\n"
         "                       same levels, from the first to the last\n"
         "Who drives:\n"
         "  --autopilot          the level's authored path, through the player's controls (the\n"
         "                       default headless; in the window the person drives unless asked)\n"
         "  --input FILE         a replay: one JSON object a line, times in seconds of game time\n"
         "                       (real time while paused) since the level's scene finished\n"
         "                       loading, e.g.\n"
         "                         {\"t\":0.5,\"press\":\"<Keyboard>/w\"}\n"
         "                         {\"t\":2.0,\"release\":\"<Keyboard>/w\"}\n"
         "                         {\"t\":1.0,\"set\":\"<Gamepad>/leftStick/x\",\"value\":0.5}\n"
         "                         {\"t\":1.0,\"click\":\"MainMenu/Start/PlayButton\"}\n"
         "                         {\"t\":3.0,\"click\":\"Level/Pause/ResumeButton\"}\n"
         "                       it starts again at every load of a level (a restart too), and\n"
         "                       runs on while the game is paused; before the first level its\n"
         "                       clock is the menus'; a replay that clicks the main menu's\n"
         "                       widgets walks the menus itself\n"
         "Running:\n"
         "  --headless           no window, even when a display is there\n"
         "  --window WxH         the window's size in pixels (default 1280x720)\n"
         "  --fullscreen         the window covers the whole display\n"
         "  --screenshot FILE    write the window's picture to FILE as a PNG and go on\n"
         "  --at SECONDS         ... once SECONDS of the run have passed (default 0: the first frame)\n"
         "  --exit-after-screenshot  ... and end the run there\n"
         "  --dt SECONDS         fixed frame time, 0.0001 to 0.3333 (default 1/60; in the window,\n"
         "                       given, the frames follow it as fast as they draw instead of\n"
         "                       the clock)\n"
         "  --max-seconds S      give up after S simulated seconds (default 3600)\n"
         "  --seed N             seed of the game's random numbers (default 0)\n"
         "  --ads off|house      interstitial ads every third death: none, or the offline house ads\n"
         "                       of the content (with no one at the controls each closes itself\n"
         "                       after its time); default off headless, house in a window\n"
         "  --content DIR        read the game's content from DIR (default: the content installed\n"
         "                       beside the program, else the source tree's)\n"
         "  --data-dir DIR       keep saves and records in DIR (default: $XDG_DATA_HOME/wheelchair,\n"
         "                       else ~/.local/share/wheelchair)\n"
         "  --log FILE           write every engine log line to FILE (level and text, verbatim)\n"
         "  --check-content      check every content file, print the errors, exit 1 if any\n"
         "  --version            print the version\n"
         "  --help               print this text\n"
         "\n"
         "Exit codes: 0 done, 1 content error, 2 bad command line, input file or data folder,\n"
         "3 gave up at --max-seconds, 4 done but a finished level could not be saved.\n";
}

}  // namespace wheelchair
