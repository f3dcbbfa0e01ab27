/*
 * Finds the default content folder by looking for the build settings file in places relative to
 * the running program.
 */
#include "content_folder.h"

#include <system_error>

#include "engine/scene/build_settings.h"

namespace wheelchair {

namespace {

bool HoldsContent(const std::filesystem::path& folder) {
  // The error code keeps is_regular_file from throwing; a folder that cannot be examined counts as
  // holding no content.
  std::error_code ec;
  return std::filesystem::is_regular_file(folder / engine::kBuildSettingsFile, ec);
}

}  // namespace

std::filesystem::path DefaultContentFolder() {
  std::error_code ec;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    const std::filesystem::path dir = program.parent_path();
    for (const auto& candidate : {dir / "content", dir / ".." / "share" / "wheelchair" / "content"}) {
      if (HoldsContent(candidate)) return candidate.lexically_normal();
    }
  }
  return WHEELCHAIR_SOURCE_CONTENT_DIR;
}

}  // namespace wheelchair
