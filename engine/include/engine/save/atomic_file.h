#pragma once
// Crash-safe whole-file writes: the bytes go to a temporary file beside the target, reach the
// disk, and only then replace the target, so a reader finds the old file or the new one, never a
// mix, whatever moment a crash or a full disk hits.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/file_read.h"
#include "engine/save/failure_injection.h"
#include "engine/save/result.h"

namespace engine::save {

struct WriteOptions {
  // The package's test seam, when one is set up.
  FailureInjection* failures = nullptr;
  // False: the write fails when the target exists (a backup never replaces another).
  bool replace = true;
};

// Writes `bytes` to a new temporary file beside `target` (created exclusively, never through a
// link: ".<name>.<process>-<n>.writing"), flushes it to the disk (fsync), renames it over
// `target` and flushes the folder. Creates the folder when missing. On any failure the previous
// `target` is left whole and the temporary file is removed. The stamp is the new file's.
Result<FileStamp> WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                                      const WriteOptions& options = {});

// True for the names of the temporary files writes make (and made in earlier versions).
bool IsTemporaryFileName(std::string_view name);

// Removes the temporary files that writes killed half-way left in `folder`: those of processes
// that are gone and those of earlier versions. Returns how many were removed.
int RemoveStaleTemporaries(const std::filesystem::path& folder);

}  // namespace engine::save
