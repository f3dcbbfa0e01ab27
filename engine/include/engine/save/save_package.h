#pragma once
// The key-value save package: typed values under text keys, one JSON file per save file, all in
// one data folder. Every operation exists for the default file (a setting) and for a named file;
// each returns success or a failure with a message, and none throws.
//
// The file on disk is the truth. The package keeps each file's parsed entries in memory only
// while the file is unchanged: every call looks at the file (its identity, size and times) and
// reads it again when another program changed it. Reads never change the disk. Writes replace the
// whole file atomically: a failed or interrupted write leaves the previous file byte for byte.
//
// What a file can be:
//  - missing: no failure for key tests, key lists and deletions; loads find no key;
//  - readable: a JSON object of entries; an entry that cannot be read (damaged, nested too
//    deep, a number beyond range) fails only the loads of its own key and is kept as it was when
//    the file is rewritten;
//  - damaged: not a JSON object, or too large; every operation that must parse it fails, writes
//    included, so nothing overwrites it unasked;
//  - unreachable: it cannot be opened or read (permissions, an I/O error) or is not a regular
//    file. Nothing is wrong with its contents; operations fail and it is never replaced.
#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/save/failure_injection.h"
#include "engine/save/preferences.h"
#include "engine/save/result.h"
#include "engine/save/save_batch.h"
#include "engine/save/stored_value.h"
#include "engine/save/value_codec.h"

namespace engine::save {

namespace detail {
struct CachedFile;
}  // namespace detail

enum class FileState { Missing, Readable, Damaged, Unreachable };

struct FileHealth {
  FileState state = FileState::Missing;
  std::string message;  // for Damaged and Unreachable: what is wrong, naming the file
};

struct BackupResult {
  std::string name;  // the backup's file name (the one tried, on failure)
  Status status = Status::Ok();
};

struct SaveSettings {
  // Where every save file lives; created on the first write.
  std::filesystem::path dataFolder;
  // The file of the operations that name none.
  std::string defaultFileName = "SaveFile.kvq";
  // The integer preferences' file, in the same folder.
  std::string preferencesFileName = "Preferences.json";
  FailureInjection failures;
};

class SavePackage {
 public:
  explicit SavePackage(SaveSettings settings);
  ~SavePackage();
  SavePackage(const SavePackage&) = delete;
  SavePackage& operator=(const SavePackage&) = delete;

  const SaveSettings& settings() const { return settings_; }
  const std::string& defaultFileName() const { return settings_.defaultFileName; }
  // Tests change the injected failures while the package runs.
  FailureInjection& failures() { return settings_.failures; }
  IntPreferences& preferences() { return preferences_; }

  // Full path of a save file; fails for refused names.
  Result<std::filesystem::path> PathOf(std::string_view fileName) const;

  Result<bool> KeyExists(std::string_view key) { return KeyExists(key, settings_.defaultFileName); }
  Result<bool> KeyExists(std::string_view key, std::string_view fileName);

  // The value under `key`; a missing key, a damaged entry and a value stored as another type
  // are failures with a message.
  template <Storable T>
  Result<T> Load(std::string_view key) {
    return Load<T>(key, settings_.defaultFileName);
  }
  template <Storable T>
  Result<T> Load(std::string_view key, std::string_view fileName);

  // Stores `value` under `key`, replacing what the key held (of any type).
  template <Storable T>
  Status Save(std::string_view key, const T& value) {
    return Save(key, value, settings_.defaultFileName);
  }
  template <Storable T>
  Status Save(std::string_view key, const T& value, std::string_view fileName);
  // Text from a literal or a view.
  Status Save(std::string_view key, std::string_view text) { return Save(key, std::string(text)); }
  Status Save(std::string_view key, std::string_view text, std::string_view fileName) {
    return Save(key, std::string(text), fileName);
  }
  Status Save(std::string_view key, const char* text) { return Save(key, std::string(text)); }
  Status Save(std::string_view key, const char* text, std::string_view fileName) {
    return Save(key, std::string(text), fileName);
  }

  Status DeleteKey(std::string_view key) { return DeleteKey(key, settings_.defaultFileName); }
  Status DeleteKey(std::string_view key, std::string_view fileName);

  Result<bool> FileExists() const { return FileExists(settings_.defaultFileName); }
  Result<bool> FileExists(std::string_view fileName) const;

  Status DeleteFile() { return DeleteFile(settings_.defaultFileName); }
  Status DeleteFile(std::string_view fileName);

  // Copies the file's bytes as they are (a damaged file too, so it can be kept as a backup);
  // the destination is replaced atomically. A missing source is a failure.
  Status CopyFile(std::string_view sourceFileName, std::string_view destinationFileName);

  // What the file is now (see above).
  FileHealth Inspect(std::string_view fileName);
  // Copies the file's bytes to its next backup name ("<name>.bak", "<name>.bak.1", ...) without
  // replacing any backup; the newest five backups are kept. A missing file is a failure.
  BackupResult BackUp(std::string_view fileName);

  // Every value of `batch` in one atomic write: the file then holds all of them, or (on failure)
  // is as it was. A file that already holds exactly these values is not written again.
  Status Save(const SaveBatch& batch, std::string_view fileName);
  // Replaces the file, in one atomic write, with one holding exactly `values`; a damaged file
  // is replaced too (an unreachable one never is).
  Status ReplaceFile(std::string_view fileName, const SaveBatch& values);

  // The file's keys in sorted order; empty when the file does not exist.
  Result<std::vector<std::string>> ListKeys() { return ListKeys(settings_.defaultFileName); }
  Result<std::vector<std::string>> ListKeys(std::string_view fileName);

  // The stored value with its type, whatever the type; fails for a damaged entry.
  Result<StoredValue> LoadRaw(std::string_view key) { return LoadRaw(key, settings_.defaultFileName); }
  Result<StoredValue> LoadRaw(std::string_view key, std::string_view fileName);
  // Stores a value read by LoadRaw (checked against its type first).
  Status SaveRaw(std::string_view key, const StoredValue& value) {
    return SaveRaw(key, value, settings_.defaultFileName);
  }
  Status SaveRaw(std::string_view key, const StoredValue& value, std::string_view fileName);

 private:
  struct Opened;
  // The file as it is now, read again only when it changed since the last look.
  Opened Open(std::string_view fileName);
  Status Write(std::string_view fileName, detail::CachedFile file);

  SaveSettings settings_;
  IntPreferences preferences_;
  std::map<std::string, std::unique_ptr<detail::CachedFile>, std::less<>> cache_;
};

namespace detail {
std::string DescribeTypeMismatch(std::string_view key, std::string_view fileName, const StoredValue& stored,
                                 ValueType wanted, std::string_view wantedRecordType);
std::string DescribeDecodeFailure(std::string_view key, std::string_view fileName, const std::string& why);
std::string DescribeEncodeFailure(std::string_view key, std::string_view fileName, const std::string& why);
std::string DescribeUnexpectedFailure(const char* what);
}  // namespace detail

template <Storable T>
Result<T> SavePackage::Load(std::string_view key, std::string_view fileName) {
  Result<StoredValue> raw = LoadRaw(key, fileName);
  if (!raw) return Result<T>::Fail(raw.message());
  const StoredValue& stored = raw.value();
  const std::string wantedRecord = RecordTypeOf<T>();
  if (stored.type != ValueCodec<T>::kType || stored.recordType != wantedRecord) {
    return Result<T>::Fail(detail::DescribeTypeMismatch(key, fileName, stored, ValueCodec<T>::kType, wantedRecord));
  }
  try {
    Result<T> decoded = ValueCodec<T>::Decode(stored.value.get());
    if (!decoded) return Result<T>::Fail(detail::DescribeDecodeFailure(key, fileName, decoded.message()));
    return decoded;
  } catch (const std::exception& e) {
    return Result<T>::Fail(detail::DescribeUnexpectedFailure(e.what()));
  }
}

template <Storable T>
Status SavePackage::Save(std::string_view key, const T& value, std::string_view fileName) {
  Result<StoredValue> encoded = EncodeValue(value);
  if (!encoded) return Status::Fail(detail::DescribeEncodeFailure(key, fileName, encoded.message()));
  return SaveRaw(key, encoded.value(), fileName);
}

}  // namespace engine::save
