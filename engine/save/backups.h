#pragma once
// Backups of a file before it is replaced: "<name>.bak", then "<name>.bak.1", "<name>.bak.2"...
// A backup never replaces another (a name in use, by a file or anything else, is skipped); the
// newest five are kept and older ones removed.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/save/failure_injection.h"
#include "engine/save/result.h"
#include "engine/save/save_package.h"

namespace engine::save::detail {

inline constexpr int kBackupsKept = 5;

// `bytes` (the file's) written to the next backup name of `fileName` in `folder`. On failure
// nothing was replaced or removed.
BackupResult BackUpFile(const std::filesystem::path& folder, std::string_view fileName, std::string_view bytes,
                         FailureInjection* failures);

// Backup names of `fileName` that exist in `folder`, oldest first.
std::vector<std::string> BackupsOf(const std::filesystem::path& folder, std::string_view fileName);

}  // namespace engine::save::detail
