#pragma once
// The command line of the app. Parsing only: what each choice does is main's business.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tenlevels/ten_levels_enums.h"

namespace wheelchair {

// Who presses the controls during a run.
enum class Driver { Autopilot, Replay };

struct Arguments {
  bool help = false;
  bool version = false;
  bool checkContent = false;
  // Accepted for the day a window exists; runs are always headless for now.
  bool headless = false;

  // What to play: one level (0-based list position) or the whole challenge from level 0 on.
  // Neither given: the challenge.
  std::optional<int> level;
  bool challenge = false;
  GameManager::TenLevelsManager::ETenLevelsDifficulty difficulty = GameManager::TenLevelsManager::ETenLevelsDifficulty::Easy;

  // --autopilot, or --input FILE for a replay; neither given: the autopilot.
  Driver driver = Driver::Autopilot;
  std::string inputFile;

  float frameSeconds = 1.0f / 60.0f;  // --dt, the fixed frame delta
  double maxSeconds = 3600.0;          // --max-seconds, simulated seconds before the run gives up
  std::string contentFolder;           // empty: the default folder
  std::string dataFolder;              // empty: the user's data folder
  std::string logFile;                 // empty: no log file
  std::uint64_t seed = 0;

  std::string error;  // set when the command line is wrong (exit code 2)
};

Arguments ParseArguments(const std::vector<std::string>& args);
const char* UsageText();

}  // namespace wheelchair
