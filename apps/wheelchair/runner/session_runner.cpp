#include "runner/session_runner.h"

#include "runner/json_line.h"

namespace wheelchair {

void LastErrorSink::Write(const engine::LogEntry& entry) {
  if (entry.level == engine::LogLevel::Error) last = entry.text;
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
