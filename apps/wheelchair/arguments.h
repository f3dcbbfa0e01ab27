#pragma once
// The command line of the app. Parsing only: what each choice does is main's business.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tenlevels/ten_levels_enums.h"

namespace wheelchair {

// Who presses the controls during a run: the autopilot, a replay file, or a person at the
// window's keyboard, mouse, game controller or touchscreen.
enum class Driver { Autopilot, Replay, Person };

// Where the interstitial ads come from: nowhere (the ad service reports that it cannot start), or
// the offline house ads of the content.
enum class AdsMode { Off, House };

struct Arguments {
  bool help = false;
  bool version = false;
  bool checkContent = false;
  // No window even when a display is there.
  bool headless = false;

  // The window: its size in pixels (--window WxH) or the whole display (--fullscreen).
  int windowWidth = 1280;
  int windowHeight = 720;
  bool fullscreen = false;
  // --screenshot FILE [--at SECONDS] [--exit-after-screenshot]: the window's picture as a PNG
  // once SECONDS of the run's unscaled time have passed (game time that pauses do not stop).
  std::string screenshotFile;
  double screenshotAt = 0.0;
  bool exitAfterScreenshot = false;
  // The frame time was given (--dt): a window run then steps it as fast as it draws instead of
  // following the clock.
  bool fixedFrameTime = false;

  // What to play: one level (0-based list position) or the whole challenge from level 0 on.
  // Neither given: the challenge.
  std::optional<int> level;
  bool challenge = false;
  // --legacy: the legacy game flow, from its own main menu.
  bool legacy = false;
  GameManager::TenLevelsManager::ETenLevelsDifficulty difficulty = GameManager::TenLevelsManager::ETenLevelsDifficulty::Easy;

  // --autopilot, or --input FILE for a replay; neither given: the autopilot headless, the
  // person in a window.
  Driver driver = Driver::Autopilot;
  bool driverGiven = false;
  std::string inputFile;

  float frameSeconds = 1.0f / 60.0f;  // --dt, the fixed frame delta
  double maxSeconds = 3600.0;          // --max-seconds, simulated seconds before the run gives up
  bool maxSecondsGiven = false;
  std::string contentFolder;           // empty: the default folder
  std::string dataFolder;              // empty: the user's data folder
  std::string logFile;                 // empty: no log file
  std::uint64_t seed = 0;
  // --ads; not given: house ads in a window, none headless.
  std::optional<AdsMode> ads;

  std::string error;  // set when the command line is wrong (exit code 2)
};

Arguments ParseArguments(const std::vector<std::string>& args);
// The ads a run gets: the ones asked for, else house ads in a window and none headless.
AdsMode AdsModeFor(const Arguments& args, bool windowed);
const char* UsageText();

}  // namespace wheelchair
