/*
 * Turns the state of a run into what it reports: the last error's text, the cause of a death, the
 * exit code and the closing JSON line. MarkUnsaved changes the code and message that ExitLine
 * prints, so it has to come first.
 */
#include "runner/session_runner.h"

#include "player/fall/fall_rules.h"
#include "player/fall/wc_fallen_detect_ten_levels.h"
#include "player/root/player_ref_ten_levels.h"
#include "runner/json_line.h"

namespace wheelchair {

void LastErrorSink::Write(const engine::LogEntry& entry) {
  if (entry.level == engine::LogLevel::Error) last = entry.text;
}

void MarkUnsaved(PlayResult& result) {
  // An exit code set earlier wins: a run that gave up with 3 keeps it, even with levels unsaved.
  if (result.unsavedLevels == 0 || result.exitCode != 0) return;
  result.exitCode = 4;
  result.message = std::to_string(result.unsavedLevels) + " finished level(s) could not be saved" +
                   (result.saveError.empty() ? "" : ": " + result.saveError);
}

void EmitLine(std::FILE* out, const std::string& line) {
  if (out == nullptr) return;
  std::fputs(line.c_str(), out);
  std::fputc('\n', out);
  // Flushed line by line, so a program reading through a pipe gets each event as it happens
  // instead of when the buffer fills.
  std::fflush(out);
}

std::string DeathCause() {
  const PlayerRefTenLevels* player = PlayerRefTenLevels::instance.get();
  const WcFallenDetectTenLevels* detector = player != nullptr ? player->FallDetect() : nullptr;
  // Without a player or its detector there is no position to judge by.
  if (detector == nullptr) return "unknown";
  // The detector ends the attempt below the level's floor, or tipped over on the ground.
  return FallRules::IsBelowFloor(detector->transform().position().y, detector->limboPosY) ? "floor" : "tipped";
}

std::string ExitLine(const PlayResult& result) {
  JsonLine line;
  line.Add("event", "exit").Add("code", result.exitCode).Add("reason", result.reason);
  if (!result.message.empty()) line.Add("message", result.message);
  line.Add("levels_completed", result.levelsCompleted)
      .Add("deaths", result.deaths)
      .Add("frames", result.frames)
      .Add("simulated_seconds", result.simulatedSeconds);
  return line.str();
}

}  // namespace wheelchair
