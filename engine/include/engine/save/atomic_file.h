#pragma once
// Whole-file reads and crash-safe whole-file writes.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/save/result.h"

namespace engine::save {

// Where a write of `target` stages its bytes: a hidden file in the same folder, so the final
// rename never crosses file systems.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& target);

enum class WriteFault {
  None,
  // Stop after the temporary file is complete and flushed, before it replaces the target:
  // the moment a crash or a full disk would hit. Used by the failure injection.
  BeforeRename,
};

// Writes `bytes` to a temporary file beside `target`, flushes it to the disk (fsync), then
// renames it over `target`. Creates the folder when missing. On any failure the previous
// `target` is left whole and the temporary file is removed.
Status WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                           WriteFault fault = WriteFault::None);

// The whole file. Fails when it is missing, a folder or unreadable.
Result<std::string> ReadWholeFile(const std::filesystem::path& path);

}  // namespace engine::save
