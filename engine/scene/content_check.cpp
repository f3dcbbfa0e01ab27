#include "engine/scene/content_check.h"

#include <algorithm>
#include <climits>

#include "engine/core/runtime.h"
#include "engine/core/world.h"
#include "content_json.h"
#include "scene_build.h"
#include "engine/scene/scene_manager.h"

namespace engine {

namespace {

std::vector<std::string> ContentFiles(const std::filesystem::path& folder) {
  std::vector<std::string> files;
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    // Every path found is under the folder as given: no need to resolve links to name it.
    if (it->is_regular_file(ec)) files.push_back(it->path().lexically_relative(folder).generic_string());
  }
  std::sort(files.begin(), files.end());  // the report reads the same on every machine
  return files;
}

std::optional<ContentError> CheckScene(Runtime& runtime, ContentLibrary& library, const std::string& path) {
  Scene& scene = runtime.world().CreateScene(path, path, -1);
  BuildScene entry{path, path, {}};
  SceneBuild build(runtime, library, scene, entry);
  while (build.Step(INT_MAX) == SceneBuild::State::Working) {
  }
  std::optional<ContentError> error;
  if (build.state() == SceneBuild::State::Failed) error = build.error();
  build.Abandon();
  runtime.world().UnloadScene(scene);
  return error;
}

}  // namespace

ContentCheckReport CheckContent(const std::filesystem::path& folder,
                                const std::map<std::string, ContentFileCheck>& extraChecks,
                                const ContentCheckPreparation& prepare) {
  ContentCheckReport report;
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) {
    report.errors.push_back({folder.string(), {}, {}, {}, "content folder not found"});
    return report;
  }
  // A runtime of its own: the check builds and drops objects without touching the caller's.
  Runtime runtime;
  SceneService& scenes = runtime.Service<SceneService>();
  ContentLibrary& library = scenes.content();
  // The build list's own faults, by their place in build.json.
  Result<BuildSettings> build = ReadBuildSettings(folder);
  Status named = build ? ApplyLayerNames(build.value(), runtime.layers()) : build.status();
  if (!named) report.errors.push_back({kBuildSettingsFile, {}, {}, {}, named.message()});
  if (build) scenes.UseBuildSettings(std::move(build).value());
  library.SetRoot(folder);  // the files can still be read when the build list is bad
  report.checked.push_back(kBuildSettingsFile);
  if (prepare) {
    if (auto e = prepare(runtime)) report.errors.push_back(*e);
  }

  for (const std::string& path : ContentFiles(folder)) {
    if (path == kBuildSettingsFile) continue;
    std::optional<ContentError> error;
    bool known = true;
    if (content::EndsWith(path, kBuildListSuffix)) {
      if (Result<BuildSettings> other = ReadBuildSettings(folder, path); !other) {
        error = ContentError{path, {}, {}, {}, other.message()};
      }
    } else if (content::EndsWith(path, content::kSceneSuffix)) {
      error = CheckScene(runtime, library, path);
    } else if (content::EndsWith(path, content::kTemplateSuffix)) {
      if (!library.LoadTemplate(path)) error = library.lastFault();
    } else if (content::EndsWith(path, content::kAssetSuffix)) {
      if (!library.LoadAsset(path)) error = library.lastFault();
    } else {
      known = false;
      // The longest matching suffix wins (".inputactions.json" before ".json").
      const ContentFileCheck* check = nullptr;
      size_t best = 0;
      for (const auto& [suffix, fn] : extraChecks) {
        if (content::EndsWith(path, suffix) && suffix.size() > best) {
          check = &fn;
          best = suffix.size();
        }
      }
      if (check != nullptr) {
        known = true;
        if (Status checked = (*check)(folder / path); !checked) error = ContentError{path, {}, {}, {}, checked.message()};
      } else if (content::EndsWith(path, ".json")) {
        report.unchecked.push_back(path);
      }
    }
    if (known) report.checked.push_back(path);
    if (error) report.errors.push_back(*error);
    runtime.world().FreeGraveyard();  // nothing of a checked file is running
  }
  return report;
}

}  // namespace engine
