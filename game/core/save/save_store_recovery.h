#pragma once
// Recovery steps both save stores share.
#include <string>
#include <string_view>

#include "engine/save/save_package.h"

namespace GameManager::SaveManager::detail {

// "<name>.bak": where a damaged file is copied before the store deletes or recreates it.
std::string BackupNameOf(std::string_view fileName);

// Copies an existing `fileName` to its backup name; a missing file needs none. A failure is
// logged (with `prefix`) and answered false; the caller goes on with its recovery.
bool BackUpBeforeReplacing(engine::save::SavePackage& package, std::string_view fileName, std::string_view prefix);

// After a failed write of `key`: rewrites `fileName` from scratch with every other key that can
// still be read and then `value` under `key`. The first failing step's failure is returned.
engine::save::Status RecreateWith(engine::save::SavePackage& package, std::string_view fileName, std::string_view key,
                                  const engine::save::StoredValue& value);

// Deletes every key of `fileName` whose value cannot be read; calls `onRemoved` for each one
// deleted. Returns the count, or the key list's failure.
engine::save::Result<int> RemoveUnreadableKeys(engine::save::SavePackage& package, std::string_view fileName,
                                               void (*onRemoved)(const std::string& key));

}  // namespace GameManager::SaveManager::detail
