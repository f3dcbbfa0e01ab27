#pragma once
// What a headless or driven run has in common, whichever generation of the game it plays: the
// plan, the result and its closing line, and the runner interface the program and the window
// drive (PlayRunner for the current flow, LegacyRunner for the legacy one).
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "arguments.h"
#include "engine/core/log.h"
#include "runner/input_replay.h"
#include "tenlevels/ten_levels_enums.h"

namespace wheelchair {

// Keeps the last error logged while it is installed (a level scene that fails to load says why).
class LastErrorSink final : public engine::LogSink {
 public:
  LastErrorSink() : LogSink(engine::LogLevel::Error) {}
  void Write(const engine::LogEntry& entry) override;
  std::string last;
};

struct PlayPlan {
  std::optional<int> level;  // one level; none: the challenge from level 0 on
  GameManager::TenLevelsManager::ETenLevelsDifficulty difficulty =
      GameManager::TenLevelsManager::ETenLevelsDifficulty::Easy;
  Driver driver = Driver::Autopilot;
  std::vector<ReplayEvent> replay;
  float frameSeconds = 1.0f / 60.0f;
  double maxSeconds = 3600.0;  // simulated seconds
};

struct PlayResult {
  int exitCode = 0;        // 0 done, 1 content error, 2 bad plan, 3 gave up, 4 done but not saved
  std::string reason;      // "completed", "max_seconds", "content_error", "bad_level"
  std::string message;     // for the errors
  int levelsCompleted = 0;
  int deaths = 0;
  std::int64_t frames = 0;
  double simulatedSeconds = 0.0;
  int unsavedLevels = 0;   // finishes whose record and statistics did not reach the disk
  std::string saveError;   // the first such failure's error
};

// The closing line of a run: {"event":"exit","code":...}.
std::string ExitLine(const PlayResult& result);

// A run that played but could not keep what it earned says so in its exit code (4).
void MarkUnsaved(PlayResult& result);
// Writes one JSON line to `out` (nothing when it is null), at once.
void EmitLine(std::FILE* out, const std::string& line);
// Why the current player's attempt ended: "floor" (below the level's floor), "tipped" (over on
// the ground) or "unknown".
std::string DeathCause();

class SessionRunner {
 public:
  virtual ~SessionRunner() = default;
  // Sets the run going; false (with the result's error set) when the plan cannot be played.
  virtual bool Start() = 0;
  // One frame of `frameSeconds`, with the menus' buttons and the driver's controls before it;
  // false once the run is over.
  virtual bool Step(float frameSeconds) = 0;
  // Lets go of the controls and the game's events; the run's result.
  virtual PlayResult Finish() = 0;
  // The records of the plan's difficulty as a JSON line and, when `table` is given, as a table.
  virtual void ReportRecords(std::FILE* table) = 0;
};

}  // namespace wheelchair
