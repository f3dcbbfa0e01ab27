#pragma once
// GameModeSaveManager: the static typed key-value store over named save files (a game mode's
// scores file). The file is checked before every load and save; a damaged file, key or write is
// repaired and logged, and the corrupted-save notice is shown at most once per run (apart from
// SaveManager's). Before a damaged file is deleted or rewritten it is copied to its next backup
// ("<name>.bak", "<name>.bak.1", ...); when that copy fails, nothing is deleted or rewritten. A
// rewritten file keeps every key that could still be read and replaces the old one in one atomic
// write. A file that cannot be opened or read (permissions, not a regular file) is not damaged:
// it is never deleted or rewritten; loads answer their defaults and saves fail, logged. A value
// stored as another type than asked counts as unreadable. A file name holding a path separator
// or ".." is refused.
//
// The other operations check nothing and show no notice; their failures are logged only.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/save/save_package_slot.h"
#include "engine/save/save_package.h"

namespace GameManager::SaveManager {

class GameModeSaveManager {
 public:
  GameModeSaveManager() = delete;

  template <engine::save::Storable T>
  static T Load(std::string_view key, T defaultValue, std::string_view fileName);
  // True when the value reached the file (after recovery, if the first write failed).
  template <engine::save::Storable T>
  static bool Save(std::string_view key, const T& value, std::string_view fileName);
  // Every value of the batch in one atomic write, with the same checks and recovery.
  static bool Save(const engine::save::SaveBatch& batch, std::string_view fileName);
  // Adds a value for `fileName` to a batch; a value the package cannot store is refused, logged
  // as a failed save, and false.
  template <engine::save::Storable T>
  static bool AddToBatch(engine::save::SaveBatch& batch, std::string_view key, const T& value,
                         std::string_view fileName);

  static bool KeyExists(std::string_view key, std::string_view fileName);
  static void DeleteKey(std::string_view key, std::string_view fileName);
  static void DeleteFile(std::string_view fileName);
  // The file's keys (sorted); empty when the file does not exist or cannot be read.
  static std::vector<std::string> GetKeys(std::string_view fileName);
  static void BackupFile(std::string_view sourceFile, std::string_view backupFile);
  // Developer operation: deletes the keys whose values cannot be read.
  static void RepairFile(std::string_view fileName);

  // Repairs a damaged file (backup, then deletion); true when the file can be used afterwards.
  static bool ValidateFile(std::string_view fileName);
  static void ShowCorruptionWarning();

  static bool HasShownWarning();

 private:
  // The package, when there is one and `fileName` is an acceptable name (else logged).
  static engine::save::SavePackage* PackageFor(std::string_view fileName);
  // ValidateFile's work: the reason the file cannot be used, logged already.
  static engine::save::Status CheckFile(engine::save::SavePackage& package, std::string_view fileName);
  static void RecoverUnreadableKey(std::string_view key, std::string_view fileName, const std::string& message);
  static void RefuseValue(std::string_view key, std::string_view fileName, const std::string& message);
};

template <engine::save::Storable T>
T GameModeSaveManager::Load(std::string_view key, T defaultValue, std::string_view fileName) {
  engine::save::SavePackage* package = PackageFor(fileName);
  if (package == nullptr) return defaultValue;
  if (!CheckFile(*package, fileName)) return defaultValue;
  const engine::save::Result<bool> exists = package->KeyExists(key, fileName);
  if (!exists) {
    RecoverUnreadableKey(key, fileName, exists.message());
    return defaultValue;
  }
  if (!exists.value()) return defaultValue;
  engine::save::Result<T> loaded = package->template Load<T>(key, fileName);
  if (!loaded) {
    RecoverUnreadableKey(key, fileName, loaded.message());
    return defaultValue;
  }
  return std::move(loaded).value();
}

template <engine::save::Storable T>
bool GameModeSaveManager::AddToBatch(engine::save::SaveBatch& batch, std::string_view key, const T& value,
                                     std::string_view fileName) {
  const engine::save::Status added = batch.Add(key, value);
  if (!added) RefuseValue(key, fileName, added.message());
  return added.ok();
}

template <engine::save::Storable T>
bool GameModeSaveManager::Save(std::string_view key, const T& value, std::string_view fileName) {
  if (PackageFor(fileName) == nullptr) return false;
  // A value the package cannot store is refused before anything touches the file.
  engine::save::SaveBatch batch;
  return AddToBatch(batch, key, value, fileName) && Save(batch, fileName);
}

}  // namespace GameManager::SaveManager
