#include "engine/save/data_folder.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace engine::save {
namespace {

// "/games//data/./" -> "/games/data": one spelling per folder, without a trailing separator.
std::filesystem::path Tidy(const std::filesystem::path& folder) {
  std::filesystem::path tidy = folder.lexically_normal();
  if (tidy.filename().empty() && tidy.has_relative_path()) tidy = tidy.parent_path();
  return tidy;
}

}  // namespace

Result<std::filesystem::path> ResolveDataFolder(std::string_view explicitFolder, const char* xdgDataHome,
                                                const char* home) {
  using Path = std::filesystem::path;
  if (!explicitFolder.empty()) {
    std::error_code ec;
    Path absolute = std::filesystem::absolute(Path(explicitFolder), ec);
    if (ec) {
      return Result<Path>::Fail("The data folder '" + std::string(explicitFolder) + "' cannot be used: " + ec.message());
    }
    return Tidy(absolute);
  }
  if (xdgDataHome != nullptr && *xdgDataHome != '\0') {
    const Path base(xdgDataHome);
    if (base.is_absolute()) return Tidy(base / kDataFolderName);
  }
  if (home != nullptr && *home != '\0') {
    return Tidy(Path(home) / ".local" / "share" / kDataFolderName);
  }
  return Result<Path>::Fail("No data folder: give --data-dir, or set XDG_DATA_HOME or HOME");
}

Result<std::filesystem::path> ResolveDataFolderFromEnvironment(std::string_view explicitFolder) {
  return ResolveDataFolder(explicitFolder, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

}  // namespace engine::save
