/*
 * Runs the program through the shell with its output sent to files, then reads those files back
 * into a ProgramRun whose queries work on the parsed events. The other half builds a content
 * folder: it copies the source content, then overwrites both build lists and both menus and adds a
 * strip scene made from JSON helpers. The menus carry the level's grade tables and the scene
 * carries its geometry, so the times a run can reach depend on both.
 */
#include "wheelchair_run.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace apps_test {

namespace {

// Single quotes keep the shell from expanding anything inside them. A quote in the text closes the
// string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string ShellQuoted(const std::string& text) {
  std::string out = "'";
  for (const char c : text) {
    if (c == '\'') {
      out += "'\\''";
    } else {
      out += c;
    }
  }
  return out + "'";
}

// One row of a grade table: grade, point target, limit in seconds.
Json Row(const char* grade, const char* target, double seconds) {
  return {{"gradeEnum", grade}, {"targetPontuation", target}, {"maxSeconds", seconds}};
}

// Easy and Hard get the same table and the same environment, so the difficulty chosen does not
// change the grade.
Json StripLevelSetup() {
  Json calculation = {{"scoreS", Row("S", "scoreMax", 8.5)}, {"scoreA", Row("A", "score100", 10)},
                      {"scoreB", Row("B", "score95", 12)},   {"scoreC", Row("C", "score90", 14)},
                      {"scoreD", Row("D", "score85", 16)},   {"scoreE", Row("E", "score80", 18)},
                      {"scoreF", Row("F", "score75", 20)},   {"zeroScoreTime", 30}};
  Json entries = Json::array();
  for (const char* difficulty : {"Easy", "Hard"}) {
    entries.push_back({{"LevelDifficulty", difficulty},
                       {"scoreCalculation", calculation},
                       {"environmentData", {{"path", "environments/level_01_easy.asset.json"}}}});
  }
  return {{"SceneID", 1}, {"difficultyScores", entries}};
}

// The strip as the legacy flow's only level: A up to 10 s, then a letter lower every 2 s.
Json LegacyStripLevel() {
  return {{"SceneID", 1},
          {"scoreCalcule",
           {{"scoreA", Row("A", "score100", 10)}, {"scoreB", Row("B", "score95", 12)},
            {"scoreC", Row("C", "score90", 14)}, {"scoreD", Row("D", "score85", 16)},
            {"scoreE", Row("E", "score80", 18)}, {"scoreF", Row("F", "score75", 20)}, {"zeroScoreTime", 30}}}};
}

// The box is 0.5 high and centred at y -0.25, which puts its top face at y 0.
Json Slab(const char* name, double z, double length) {
  return {{"name", name},
          {"position", {0, -0.25, z}},
          {"components", {{{"type", "BoxCollider"}, {"fields", {{"size", {4, 0.5, length}}}}}}}};
}

Json StripScene() {
  Json objects = Json::array();
  objects.push_back({{"name", "PlayerPosSpawn"}, {"tag", "PlayerPosSpawn"}, {"position", {0, 0.5, 0}}});
  // Centre 16 and length 36 make the track run from z -2 to 34, under the spawn at 0 and on past
  // the finish at 30.
  objects.push_back(Slab("Track", 16, 36));
  objects.push_back({{"name", "Finish"},
                     {"position", {0, 1, 30}},
                     {"components",
                      {{{"type", "BoxCollider"}, {"fields", {{"size", {4, 2, 1}}, {"isTrigger", true}}}},
                       {{"type", "EndLevelTriggerTenLevels"}}}}});
  // The last waypoint, z 33, lies beyond the finish trigger, so the path leads through it and
  // still ends on the track.
  objects.push_back(
      {{"name", "AutopilotPath"},
       {"components",
        {{{"type", "AutopilotPath"},
          {"fields",
           {{"waypoints",
             {{{"position", {0, 0, 15}}, {"speed", 3.6}}, {{"position", {0, 0, 33}}, {"speed", 3.6}}}}}}}}}});
  return {{"kind", "scene"}, {"objects", objects}};
}

// An output stream does not create missing folders, so they are made first. The temporary stream
// closes at the end of its statement, leaving the file complete for whoever reads it next.
void WriteJson(const std::filesystem::path& file, const Json& json) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << json.dump(1) << "\n";
}

}  // namespace

std::vector<Json> ProgramRun::Events(const std::string& name) const {
  std::vector<Json> out;
  for (const Json& e : events) {
    // The default lets an object without an "event" key be passed over instead of throwing.
    if (e.value("event", "") == name) out.push_back(e);
  }
  return out;
}

std::vector<std::string> ProgramRun::Screens() const {
  std::vector<std::string> out;
  for (const Json& e : Events("screen")) out.push_back(e["name"]);
  return out;
}

const Json& ProgramRun::Exit() const {
  static const Json none;
  // The reference points into this run's events, so it lasts only as long as they do. With no
  // events it is a shared null value.
  return events.empty() ? none : events.back();
}

ProgramRun RunWheelchair(const std::vector<std::string>& args, const std::filesystem::path& workFolder,
                         const std::filesystem::path& program) {
  const std::filesystem::path out = workFolder / "stdout.txt";
  const std::filesystem::path err = workFolder / "stderr.txt";
  std::string command = ShellQuoted(program.string());
  for (const std::string& arg : args) command += " " + ShellQuoted(arg);
  // Empty standard input keeps the program from waiting on a terminal. The shell creates the two
  // output files but not their folder, so workFolder must already exist.
  command += " </dev/null >" + ShellQuoted(out.string()) + " 2>" + ShellQuoted(err.string());
  const int status = std::system(command.c_str());
  ProgramRun run;
  // The status is an encoded wait result, not the exit code itself; anything but a normal exit
  // becomes -1.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(out);
  std::string line;
  while (std::getline(in, line)) {
    run.lines.push_back(line);
    // Text that is not JSON gives a discarded value instead of an exception, so plain output stays
    // in lines and is left out of events.
    Json json = Json::parse(line, nullptr, /*allow_exceptions=*/false);
    if (json.is_object()) run.events.push_back(std::move(json));
  }
  run.err = ReadText(err);
  return run;
}

void WriteLines(const std::filesystem::path& file, const std::vector<std::string>& lines) {
  std::ofstream f(file);
  for (const std::string& line : lines) f << line << "\n";
}

// A file that cannot be opened reads as empty text, the same as an empty file.
std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteStripContent(const std::filesystem::path& folder) {
  const std::filesystem::path source = WHEELCHAIR_SOURCE_CONTENT_DIR;
  // Without an overwrite option this copy throws on a file that already exists, so each call needs
  // a fresh folder.
  std::filesystem::copy(source, folder, std::filesystem::copy_options::recursive);
  // Strip stands at index 1, counting from zero, matching the SceneID in both level tables; keep
  // them in step when changing the order.
  WriteJson(folder / "build.json",
            {{"kind", "build"},
             {"scenes",
              {{{"name", "MainMenu"}, {"path", "scenes/main_menu.scene.json"}},
               {{"name", "Strip"}, {"path", "scenes/strip.scene.json"}}}},
             {"layers", {{{"layer", 8}, {"name", "VelnaRef"}}}}});
  Json menu = Json::parse(ReadText(source / "scenes" / "main_menu.scene.json"));
  bool found = false;
  for (Json& object : menu["objects"]) {
    for (Json& component : object["components"]) {
      if (component["type"] == "TenLevelsGameMode") {
        component["fields"]["mainLevelsList"] = Json::array({StripLevelSetup()});
        found = true;
      }
    }
  }
  // A failed assertion only returns from this function, leaving the folder half written while the
  // caller carries on.
  ASSERT_TRUE(found) << "the main menu holds no TenLevelsGameMode";
  WriteJson(folder / "scenes" / "main_menu.scene.json", menu);

  WriteJson(folder / "legacy.build.json",
            {{"kind", "build"},
             {"scenes",
              {{{"name", "LegacyMainMenu"}, {"path", "scenes/legacy_main_menu.scene.json"}},
               {{"name", "Strip"}, {"path", "scenes/strip.scene.json"}}}}});
  Json legacy = Json::parse(ReadText(source / "scenes" / "legacy_main_menu.scene.json"));
  // Cleared so that the first menu's success cannot hide a missing component in the legacy one.
  found = false;
  for (Json& object : legacy["objects"]) {
    for (Json& component : object["components"]) {
      if (component["type"] == "GameManagerOld") {
        component["fields"]["gm_TenLevelsGameMode"]["_LevelsDataManager"]["levelsDataList"] =
            Json::array({LegacyStripLevel()});
        found = true;
      }
    }
  }
  ASSERT_TRUE(found) << "the legacy main menu holds no GameManagerOld";
  WriteJson(folder / "scenes" / "legacy_main_menu.scene.json", legacy);
  WriteJson(folder / "scenes" / "strip.scene.json", StripScene());
}

}  // namespace apps_test
