#pragma once
// GameModeSaveManager: the static typed key-value store over named save files (a game mode's
// scores file). The file is checked before every load and save; a damaged file, key or write is
// repaired and logged, and the corrupted-save notice is shown at most once per run (apart from
// SaveManager's). Before a damaged file is deleted or rewritten it is copied to "<name>.bak"; a
// rewritten file keeps every key that could still be read. A value stored as another type than
// asked counts as unreadable. A file name holding a path separator or ".." is refused.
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
  template <engine::save::Storable T>
  static void Save(std::string_view key, const T& value, std::string_view fileName);

  static bool KeyExists(std::string_view key, std::string_view fileName);
  static void DeleteKey(std::string_view key, std::string_view fileName);
  static void DeleteFile(std::string_view fileName);
  // The file's keys (sorted); empty when the file does not exist or cannot be read.
  static std::vector<std::string> GetKeys(std::string_view fileName);
  static void BackupFile(std::string_view sourceFile, std::string_view backupFile);
  // Developer operation: deletes the keys whose values cannot be read.
  static void RepairFile(std::string_view fileName);

  static void ValidateFile(std::string_view fileName);
  static void ShowCorruptionWarning();

  static bool HasShownWarning();

 private:
  // The package, when there is one and `fileName` is an acceptable name (else logged).
  static engine::save::SavePackage* PackageFor(std::string_view fileName);
  static void RecoverUnreadableKey(std::string_view key, std::string_view fileName, const std::string& message);
  static void SaveStored(std::string_view key, const engine::save::StoredValue& value, std::string_view fileName);
  static void RefuseValue(std::string_view key, std::string_view fileName, const std::string& message);
};

template <engine::save::Storable T>
T GameModeSaveManager::Load(std::string_view key, T defaultValue, std::string_view fileName) {
  engine::save::SavePackage* package = PackageFor(fileName);
  if (package == nullptr) return defaultValue;
  ValidateFile(fileName);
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
void GameModeSaveManager::Save(std::string_view key, const T& value, std::string_view fileName) {
  if (PackageFor(fileName) == nullptr) return;
  // A value the package cannot store is refused before anything touches the file.
  engine::save::Result<engine::save::Json> encoded = engine::save::ValueCodec<T>::Encode(value);
  if (!encoded) {
    RefuseValue(key, fileName, encoded.message());
    return;
  }
  SaveStored(key,
             engine::save::StoredValue{engine::save::ValueCodec<T>::kType, std::move(encoded).value(),
                                       engine::save::RecordTypeOf<T>()},
             fileName);
}

}  // namespace GameManager::SaveManager
