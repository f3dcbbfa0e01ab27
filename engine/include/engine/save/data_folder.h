#pragma once
// The folder that holds the game's save files and preferences.
#include <filesystem>
#include <string_view>

#include "engine/save/result.h"

namespace engine::save {

// The folder's own name under the user's data home.
inline constexpr std::string_view kDataFolderName = "wheelchair";

// In order: `explicitFolder` (the app's --data-dir) when not empty; else `xdgDataHome`/wheelchair
// when that is an absolute path (the XDG rules ignore a relative one); else `home`/.local/share/
// wheelchair. Null or empty sources are skipped; with none left the result is a failure. The
// folder is not created here: the first write creates it.
Result<std::filesystem::path> ResolveDataFolder(std::string_view explicitFolder, const char* xdgDataHome,
                                                const char* home);

// The same with XDG_DATA_HOME and HOME read from the environment.
Result<std::filesystem::path> ResolveDataFolderFromEnvironment(std::string_view explicitFolder);

}  // namespace engine::save
