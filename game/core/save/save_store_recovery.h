#pragma once
// Recovery steps both save stores share.
#include <string>
#include <string_view>

#include "engine/save/save_package.h"

namespace GameManager::SaveManager::detail {

// Copies an existing `fileName` to its next backup ("<name>.bak", "<name>.bak.1", ...); a
// missing file needs none. A failure is logged (with `prefix`) and returned: the caller must
// then leave the file as it is.
engine::save::Status BackUpBeforeReplacing(engine::save::SavePackage& package, std::string_view fileName,
                                           std::string_view prefix);

// After a failed write of `batch`: replaces `fileName`, in one atomic write, with every other
// key that can still be read and the batch's values. On failure the file is as it was.
engine::save::Status RecreateWith(engine::save::SavePackage& package, std::string_view fileName,
                                  const engine::save::SaveBatch& batch);

// Deletes every key of `fileName` whose value cannot be read; calls `onRemoved` for each one
// deleted. Returns the count, or the key list's failure.
engine::save::Result<int> RemoveUnreadableKeys(engine::save::SavePackage& package, std::string_view fileName,
                                               void (*onRemoved)(const std::string& key));

// The batch's keys as the stores' messages quote one key: "a" or "a', 'b".
std::string KeysOf(const engine::save::SaveBatch& batch);

}  // namespace GameManager::SaveManager::detail
