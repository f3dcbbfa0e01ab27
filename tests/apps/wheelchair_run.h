#pragma once
// Runs the built `wheelchair` program and reads what it printed: the exit code, the JSON lines
// of stdout, the text of stderr. Plus a small content folder for runs that need a course of
// known shape: the game's own content with a single level, a straight strip to a finish.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace apps_test {

using Json = nlohmann::json;

struct ProgramRun {
  int exitCode = -1;
  std::vector<std::string> lines;  // stdout, one entry a line
  std::vector<Json> events;        // the lines that are JSON objects
  std::string err;                 // stderr

  // The events named `name`, in order.
  std::vector<Json> Events(const std::string& name) const;
  // The names of the screens shown, in order.
  std::vector<std::string> Screens() const;
  // The last line's event, which every run that got going ends with.
  const Json& Exit() const;
};

// The screens the runner passes from the main menu to its first level's load.
inline const std::vector<std::string> kMenuRoad = {"Start", "GameModes", "Lobby", "LoadingRoot"};

// Runs the program (the built one unless another file is named) with `args` in `workFolder`
// (its output files are kept there).
ProgramRun RunWheelchair(const std::vector<std::string>& args, const std::filesystem::path& workFolder,
                         const std::filesystem::path& program = WHEELCHAIR_BINARY);

// Writes `lines` to a file, one a line.
void WriteLines(const std::filesystem::path& file, const std::vector<std::string>& lines);
std::string ReadText(const std::filesystem::path& file);

// The game's content with one level: 30 m of straight track from the spawn to the finish, with
// the grade limits below. Holding W from the start crosses the finish in a little over 8 s
// (grade S, 110 points); a run that lets go for two seconds takes over 10 s (grade A).
//   rows S 8.5 s, A 10 s, B 12 s, C 14 s, D 16 s, E 18 s, F 20 s; 0 points at 30 s.
// The legacy flow's build (legacy.build.json) has the same strip as its one level, graded
//   A 10 s, B 12 s, C 14 s, D 16 s, E 18 s, F 20 s; 0 points at 30 s.
void WriteStripContent(const std::filesystem::path& folder);

}  // namespace apps_test
