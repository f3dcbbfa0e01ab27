#pragma once
// SaveManager: the static typed key-value store over the save package's default file. The file
// is checked once per run (at the first checked access); a damaged file, key or write is
// repaired and logged, and the corrupted-save notice is shown at most once per run. Before a
// damaged file is deleted or rewritten it is copied to its next backup ("<name>.bak",
// "<name>.bak.1", ...); when that copy fails, nothing is deleted or rewritten. A rewritten file
// keeps every key that could still be read and replaces the old one in one atomic write. A file
// that cannot be opened or read is not damaged: it is never deleted or rewritten; loads answer
// their defaults and saves fail, logged. A value stored as another type than asked counts as
// unreadable.
//
// The path overloads work on a named file without any check or recovery: their failures reach
// the caller as a failed result.
#include <string>
#include <string_view>
#include <utility>

#include "core/save/save_package_slot.h"
#include "engine/save/save_package.h"

namespace GameManager::SaveManager {

class SaveManager {
 public:
  SaveManager() = delete;

  // The stored value, or `defaultValue` for a missing key; an unreadable key is deleted (the
  // others stay) and answered with `defaultValue`.
  template <engine::save::Storable T>
  static T Load(std::string_view key, T defaultValue);
  // A failed write rewrites the file (after a backup) with the readable keys and this one.
  // True when the value reached the file.
  template <engine::save::Storable T>
  static bool Save(std::string_view key, const T& value);
  static std::string Load(std::string_view key, const char* defaultValue) {
    return Load(key, std::string(defaultValue));
  }
  static bool Save(std::string_view key, const char* text) { return Save(key, std::string(text)); }

  // Plain pass-through on `filePath`, a file name in the data folder: the stored value, or
  // `defaultValue` for a missing key; a failure is the result's.
  template <engine::save::Storable T>
  static engine::save::Result<T> Load(std::string_view key, T defaultValue, std::string_view filePath);
  template <engine::save::Storable T>
  static engine::save::Status Save(std::string_view key, const T& value, std::string_view filePath);

  static bool KeyExists(std::string_view key);
  static void DeleteKey(std::string_view key);
  // Developer operations.
  static void DeleteAll();
  static void RevalidateFile();
  static void RepairFile();

  static void ValidateFileIntegrity();
  static void ShowCorruptionWarning();

  static bool HasValidatedFile();
  static bool HasShownWarning();

 private:
  static engine::save::SavePackage* Package();
  // False (logged) when the default file cannot be opened or read.
  static bool Reachable(engine::save::SavePackage& package);
  static void RecoverUnreadableKey(std::string_view key, const std::string& message);
  static bool SaveStored(std::string_view key, const engine::save::SaveBatch& batch);
  static void RefuseValue(std::string_view key, const std::string& message);
};

template <engine::save::Storable T>
T SaveManager::Load(std::string_view key, T defaultValue) {
  engine::save::SavePackage* package = Package();
  if (package == nullptr) return defaultValue;
  ValidateFileIntegrity();
  if (!Reachable(*package)) return defaultValue;
  const engine::save::Result<bool> exists = package->KeyExists(key);
  if (!exists) {
    RecoverUnreadableKey(key, exists.message());
    return defaultValue;
  }
  if (!exists.value()) return defaultValue;
  engine::save::Result<T> loaded = package->template Load<T>(key);
  if (!loaded) {
    RecoverUnreadableKey(key, loaded.message());
    return defaultValue;
  }
  return std::move(loaded).value();
}

template <engine::save::Storable T>
bool SaveManager::Save(std::string_view key, const T& value) {
  if (Package() == nullptr) return false;
  // A value the package cannot store (a float that is not finite) is refused before anything
  // touches the file: it says nothing about the file's health.
  engine::save::SaveBatch batch;
  if (const engine::save::Status added = batch.Add(key, value); !added) {
    RefuseValue(key, added.message());
    return false;
  }
  return SaveStored(key, batch);
}

template <engine::save::Storable T>
engine::save::Result<T> SaveManager::Load(std::string_view key, T defaultValue, std::string_view filePath) {
  engine::save::SavePackage* package = Package();
  if (package == nullptr) return engine::save::Result<T>::Fail("no save package");
  const engine::save::Result<bool> exists = package->KeyExists(key, filePath);
  if (!exists) return engine::save::Result<T>::Fail(exists.message());
  if (!exists.value()) return defaultValue;
  return package->template Load<T>(key, filePath);
}

template <engine::save::Storable T>
engine::save::Status SaveManager::Save(std::string_view key, const T& value, std::string_view filePath) {
  engine::save::SavePackage* package = Package();
  if (package == nullptr) return engine::save::Status::Fail("no save package");
  return package->Save(key, value, filePath);
}

}  // namespace GameManager::SaveManager
