/*
 * Runs the engine's check over a content folder, adds the game's own demands to the same report,
 * then prints it and turns it into an exit code. The engine's check has to come first, since the
 * game's part appends to its report and counts on it for faults in the build list.
 */
#include "content_check.h"

#include <string>

#include "engine/core/file_read.h"
#include "engine/input/input_content_check.h"
#include "engine/localization/content_check.h"
#include "engine/scene/build_settings.h"
#include "input/InputContent.h"

namespace wheelchair {

namespace {

// What the game itself needs of a content folder, beyond each file reading well: its input
// actions, and a build list of the main menu (first) and at least one level.
void CheckWhatTheGameNeeds(const std::filesystem::path& folder, engine::ContentCheckReport& report) {
  const engine::FileLookup input = engine::LookUpFile(folder / InputContent::kRelativePath);
  if (!input.ok()) {
    report.errors.push_back({InputContent::kRelativePath, {}, {}, {},
                             "the game's input actions are missing: the file " + input.problem});
  }
  const engine::Result<engine::BuildSettings> build = engine::ReadBuildSettings(folder);
  if (!build) return;  // its fault is reported already
  // Only the number of scenes is tested: a list of 1 leaves no level after the menu. Which scene
  // stands first is not looked at.
  if (build.value().scenes.size() < 2) {
    report.errors.push_back({engine::kBuildSettingsFile, {}, {}, {},
                             "the build lists " + std::to_string(build.value().scenes.size()) +
                                 " scene(s); the game needs the main menu first and at least one level after it"});
  }
}

}  // namespace

engine::ContentCheckReport CheckContentFolder(const std::filesystem::path& folder) {
  // The extra entry pairs the input actions' file suffix with its reader, so those files are
  // checked along with the rest.
  engine::ContentCheckReport report =
      engine::CheckContent(folder, {{std::string(engine::input::kInputActionsSuffix), &engine::input::CheckInputActionsFile}},
                           &engine::localization::PrepareContentCheck);
  CheckWhatTheGameNeeds(folder, report);
  return report;
}

int RunContentCheck(const std::filesystem::path& folder, std::FILE* out, std::FILE* err) {
  const engine::ContentCheckReport report = CheckContentFolder(folder);
  for (const auto& e : report.errors) std::fprintf(err, "%s\n", e.ToString().c_str());
  for (const auto& path : report.unchecked) std::fprintf(out, "not checked (no reader for it): %s\n", path.c_str());
  // The summary follows the result, to out when the report is ok and to err otherwise.
  std::fprintf(report.ok() ? out : err, "%s: %zu files checked, %zu with errors\n", folder.string().c_str(),
               report.checked.size(), report.errors.size());
  return report.ok() ? 0 : 1;
}

}  // namespace wheelchair
