/*
 * Decides where save data lives, gets that folder ready and tells which paths belong to the save
 * system. ResolveDataFolder only works out a path, PrepareDataFolder creates the folder and checks
 * it, and IsSaveFilePath compares a path with the folder and names in the settings. Filesystem
 * errors are taken as error codes and come back as a failed Result or Status, or as false.
 */
#include "engine/save/data_folder.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/save/atomic_file.h"
#include "engine/save/save_package.h"

namespace engine::save {
namespace {

// "/games//data/./" -> "/games/data": one spelling per folder, without a trailing separator.
std::filesystem::path Tidy(const std::filesystem::path& folder) {
  std::filesystem::path tidy = folder.lexically_normal();
  // lexically_normal keeps a trailing separator, which shows as an empty filename; parent_path
  // drops it. The root has no relative part and stays "/".
  if (tidy.filename().empty() && tidy.has_relative_path()) tidy = tidy.parent_path();
  return tidy;
}

}  // namespace

Result<std::filesystem::path> ResolveDataFolder(std::string_view explicitFolder, const char* xdgDataHome,
                                                const char* home) {
  using Path = std::filesystem::path;
  // An explicit folder wins and is used as given, without kDataFolderName added. A relative one is
  // taken from the current directory, and a failure here does not fall through to the environment.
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
    // The XDG rules have relative paths ignored, so such a value falls through to HOME.
    if (base.is_absolute()) return Tidy(base / kDataFolderName);
  }
  if (home != nullptr && *home != '\0') {
    return Tidy(Path(home) / ".local" / "share" / kDataFolderName);
  }
  return Result<Path>::Fail("No data folder: give --data-dir, or set XDG_DATA_HOME or HOME");
}

Result<std::filesystem::path> ResolveDataFolderFromEnvironment(std::string_view explicitFolder) {
  // getenv gives null for an unset variable, which ResolveDataFolder treats like an empty one.
  return ResolveDataFolder(explicitFolder, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

Status PrepareDataFolder(const std::filesystem::path& folder) {
  const std::string quoted = "'" + folder.string() + "'";
  std::error_code ec;
  const auto status = std::filesystem::status(folder, ec);
  // Tested before ec, because a missing path may set ec as well and would then be reported as
  // unreachable instead of being created. status follows links, so a link to a folder passes as a
  // folder.
  if (status.type() == std::filesystem::file_type::not_found) {
    std::filesystem::create_directories(folder, ec);
    if (ec) return Status::Fail("the data folder " + quoted + " cannot be created: " + ec.message());
  } else if (ec) {
    return Status::Fail("the data folder " + quoted + " cannot be reached: " + ec.message());
  } else if (status.type() != std::filesystem::file_type::directory) {
    using Type = std::filesystem::file_type;
    const char* what = status.type() == Type::regular   ? "a file"
                       : status.type() == Type::fifo    ? "a FIFO"
                       : status.type() == Type::socket  ? "a socket"
                       : status.type() == Type::character || status.type() == Type::block ? "a device"
                                                                                          : "not a folder";
    return Status::Fail("the data folder " + quoted + " is not a folder (it is " + what + ")");
  }
  // Creating and renaming files needs write and search rights on the folder (a read-only file
  // system answers EROFS here too).
  if (::access(folder.c_str(), W_OK | X_OK) != 0) {
    return Status::Fail("the data folder " + quoted + " cannot be written to: " +
                        std::generic_category().message(errno));
  }
  // Runs last, once the folder is known to exist and be writable. The count is dropped: leftovers
  // that cannot be removed do not make the folder unusable.
  RemoveStaleTemporaries(folder);
  return Status::Ok();
}

bool IsSaveFilePath(const std::filesystem::path& file, const SaveSettings& settings) {
  std::error_code ec;
  // weakly_canonical resolves links in the part of the path that exists and accepts a missing
  // rest, so a file not yet written can be asked about too.
  const std::filesystem::path resolved = std::filesystem::weakly_canonical(std::filesystem::absolute(file, ec), ec);
  if (ec) return false;
  const std::filesystem::path folder = std::filesystem::weakly_canonical(std::filesystem::absolute(settings.dataFolder, ec), ec);
  // The file has to lie directly in the data folder; one in a subfolder is not a save file.
  if (ec || Tidy(resolved.parent_path()) != Tidy(folder)) return false;
  const std::string name = resolved.filename().string();
  const auto isOrBacksUp = [&](std::string_view own) {
    // Matching by prefix covers the numbered backups: for "prefs" both "prefs.bak" and
    // "prefs.bak.2".
    return name == own || name.starts_with(std::string(own) + ".bak");
  };
  return name.ends_with(".kvq") || name.find(".kvq.bak") != std::string::npos ||
         isOrBacksUp(settings.defaultFileName) || isOrBacksUp(settings.preferencesFileName) ||
         IsTemporaryFileName(name);
}

}  // namespace engine::save
