/*
 * Provides the steps for replacing or cleaning a save file without losing readable data. Callers
 * run the backup first and go on to the rewrite only if it succeeds.
 */
#include "core/save/save_store_recovery.h"

#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace GameManager::SaveManager::detail {

engine::save::Status BackUpBeforeReplacing(engine::save::SavePackage& package, std::string_view fileName,
                                           std::string_view prefix) {
  const engine::save::Result<bool> exists = package.FileExists(fileName);
  if (exists && !exists.value()) return engine::save::Status::Ok();
  // The name is filled in beforehand so that the error log can still name a backup when the
  // existence check fails and BackUp is never called.
  engine::save::BackupResult backup{std::string(fileName) + ".bak"};
  backup.status = exists.status();
  if (exists) backup = package.BackUp(fileName);
  if (!backup.status) {
    engine::LogError(std::string(prefix) + " Erro ao criar backup '" + backup.name + "': " + backup.status.message());
  }
  return backup.status;
}

engine::save::Status RecreateWith(engine::save::SavePackage& package, std::string_view fileName,
                                  const engine::save::SaveBatch& batch) {
  engine::save::SaveBatch kept;
  // If the keys cannot be listed, the loop is skipped and the new file holds only the batch.
  if (engine::save::Result<std::vector<std::string>> keys = package.ListKeys(fileName)) {
    for (const std::string& key : keys.value()) {
      if (engine::save::Result<engine::save::StoredValue> raw = package.LoadRaw(key, fileName)) {
        kept.AddStored(key, std::move(raw).value());
      }
    }
  }
  // The batch goes in last: with gold = 5 in the file and gold = 9 in the batch, 9 is added after
  // 5.
  for (const auto& [key, value] : batch.values()) kept.AddStored(key, value);
  return package.ReplaceFile(fileName, kept);
}

engine::save::Result<int> RemoveUnreadableKeys(engine::save::SavePackage& package, std::string_view fileName,
                                               void (*onRemoved)(const std::string& key)) {
  engine::save::Result<std::vector<std::string>> keys = package.ListKeys(fileName);
  if (!keys) return engine::save::Result<int>::Fail(keys.message());
  int removed = 0;
  // The list was taken before any deletion, so removing keys does not disturb the loop. With two
  // unreadable keys and one failed deletion, the result is 1.
  for (const std::string& key : keys.value()) {
    if (package.LoadRaw(key, fileName)) continue;
    if (!package.DeleteKey(key, fileName)) continue;  // a failed deletion is ignored and not counted
    ++removed;
    onRemoved(key);
  }
  return removed;
}

std::string KeysOf(const engine::save::SaveBatch& batch) {
  std::string keys;
  for (const auto& [key, value] : batch.values()) keys += (keys.empty() ? "" : "', '") + key;
  return keys;
}

}  // namespace GameManager::SaveManager::detail
