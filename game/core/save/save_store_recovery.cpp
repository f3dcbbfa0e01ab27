#include "core/save/save_store_recovery.h"

#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace GameManager::SaveManager::detail {

std::string BackupNameOf(std::string_view fileName) { return std::string(fileName) + ".bak"; }

bool BackUpBeforeReplacing(engine::save::SavePackage& package, std::string_view fileName, std::string_view prefix) {
  const engine::save::Result<bool> exists = package.FileExists(fileName);
  if (exists && !exists.value()) return true;
  const std::string backup = BackupNameOf(fileName);
  const engine::save::Status copied =
      exists ? package.CopyFile(fileName, backup) : engine::save::Status::Fail(exists.message());
  if (!copied) {
    engine::LogError(std::string(prefix) + " Erro ao criar backup '" + backup + "': " + copied.message());
    return false;
  }
  return true;
}

engine::save::Status RecreateWith(engine::save::SavePackage& package, std::string_view fileName, std::string_view key,
                                  const engine::save::StoredValue& value) {
  std::vector<std::pair<std::string, engine::save::StoredValue>> kept;
  if (engine::save::Result<std::vector<std::string>> keys = package.ListKeys(fileName)) {
    for (const std::string& other : keys.value()) {
      if (other == key) continue;
      if (engine::save::Result<engine::save::StoredValue> raw = package.LoadRaw(other, fileName)) {
        kept.emplace_back(other, std::move(raw).value());
      }
    }
  }
  if (engine::save::Status deleted = package.DeleteFile(fileName); !deleted) return deleted;
  for (const auto& [other, stored] : kept) {
    if (engine::save::Status saved = package.SaveRaw(other, stored, fileName); !saved) return saved;
  }
  return package.SaveRaw(key, value, fileName);
}

engine::save::Result<int> RemoveUnreadableKeys(engine::save::SavePackage& package, std::string_view fileName,
                                               void (*onRemoved)(const std::string& key)) {
  engine::save::Result<std::vector<std::string>> keys = package.ListKeys(fileName);
  if (!keys) return engine::save::Result<int>::Fail(keys.message());
  int removed = 0;
  for (const std::string& key : keys.value()) {
    if (package.LoadRaw(key, fileName)) continue;
    if (!package.DeleteKey(key, fileName)) continue;  // a failed deletion is ignored and not counted
    ++removed;
    onRemoved(key);
  }
  return removed;
}

}  // namespace GameManager::SaveManager::detail
