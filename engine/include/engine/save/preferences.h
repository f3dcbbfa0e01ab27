#pragma once
// The integer preferences store: small integer settings (quality switches and the like) kept in
// memory and persisted as one JSON object of integers in the data folder, written atomically.
// Changes stay in memory until Save; the runtime saves at quit.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/save/failure_injection.h"
#include "engine/save/result.h"

namespace engine::save {

class IntPreferences {
 public:
  // Reads the file at once when it exists; see loadStatus(). `failures`, when given, is the
  // package's test seam (its failing writes and unreadable key lists apply to this file too).
  IntPreferences(std::filesystem::path folder, std::string fileName, FailureInjection* failures = nullptr);

  std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
  // False (and nothing stored) for an empty key or one that is not UTF-8 text.
  bool SetInt(std::string_view key, std::int32_t value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes every preference when something changed since the last load or save. When the file
  // read at start was damaged, it is first copied to its next backup ("<file>.bak", then
  // "<file>.bak.1", ...), so nothing unreadable is lost without a copy. A file that could not be
  // read at all is never replaced. On failure the values stay in memory and the next Save tries
  // again.
  Status Save();
  // Replaces the values in memory with the file's (a missing file gives none). A damaged file
  // loads the entries that are still integers and fails with a message.
  Status Load();

  // The outcome of the last Load (the constructor's, first).
  const Status& loadStatus() const { return loadStatus_; }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::string fileName_;
  FailureInjection* failures_;
  std::map<std::string, std::int32_t, std::less<>> values_;
  Status loadStatus_ = Status::Ok();
  bool dirty_ = false;
  bool fileDamaged_ = false;
  // The file could not be read at the last Load (permissions, not a regular file): never replaced.
  bool unreachable_ = false;
};

}  // namespace engine::save
