#pragma once
// The folder that holds the game's save files and preferences.
#include <filesystem>
#include <string_view>

#include "engine/save/result.h"

namespace engine::save {

struct SaveSettings;

// The folder's own name under the user's data home.
inline constexpr std::string_view kDataFolderName = "wheelchair";

// In order: `explicitFolder` (the app's --data-dir) when not empty; else `xdgDataHome`/wheelchair
// when that is an absolute path (the XDG rules ignore a relative one); else `home`/.local/share/
// wheelchair. Null or empty sources are skipped; with none left the result is a failure. The
// folder is not created here (see PrepareDataFolder).
Result<std::filesystem::path> ResolveDataFolder(std::string_view explicitFolder, const char* xdgDataHome,
                                                const char* home);

// The same with XDG_DATA_HOME and HOME read from the environment.
Result<std::filesystem::path> ResolveDataFolderFromEnvironment(std::string_view explicitFolder);

// Gets the data folder ready before play, so a run never goes on saving nothing: creates it when
// missing; fails with a message naming it when it is not a folder (a file, a device) or cannot
// be written to. Removes the temporary files that writes killed half-way left in it.
Status PrepareDataFolder(const std::filesystem::path& folder);

// True when `file` (links followed) is one of the package's own files in `settings`' data
// folder, or could become one: save files ("*.kvq"), their backups, the preferences file and the
// temporary files of writes. Other programs (a log) must not write there.
bool IsSaveFilePath(const std::filesystem::path& file, const SaveSettings& settings);

}  // namespace engine::save
