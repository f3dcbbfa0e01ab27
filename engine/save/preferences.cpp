/*
 * Holds named 32-bit integers in memory and mirrors them to one JSON file. The constructor loads
 * the file; after that the getters and setters work on the map alone, and a change reaches the
 * disk only when Save runs with dirty_ set. Load leaves two flags that Save obeys: an unreachable
 * file is left as it is, while a damaged one is backed up and then replaced by the integers still
 * held.
 */
#include "engine/save/preferences.h"

#include <exception>
#include <nlohmann/json.hpp>
#include <system_error>

#include "backups.h"
#include "engine/core/file_read.h"
#include "engine/save/atomic_file.h"
#include "engine/save/file_name.h"
#include "engine/save/stored_value.h"
#include "object_file.h"

namespace engine::save {
namespace {

// Uses the package's own check for Int values, so preferences and save files accept the same
// range.
bool IsInt32(const nlohmann::json& v) { return !CheckStoredValue(StoredValue{ValueType::Int, v, {}}).has_value(); }

}  // namespace

IntPreferences::IntPreferences(std::filesystem::path folder, std::string fileName, FailureInjection* failures)
    : path_(std::move(folder) / fileName), fileName_(std::move(fileName)), failures_(failures) {
  // A failed load does not stop construction: the object works with whatever integers were read,
  // and the failure is kept as a status.
  loadStatus_ = Load();
}

std::int32_t IntPreferences::GetInt(std::string_view key, std::int32_t defaultValue) const {
  const auto it = values_.find(key);
  return it != values_.end() ? it->second : defaultValue;
}

bool IntPreferences::SetInt(std::string_view key, std::int32_t value) {
  // Load counts an empty key as a bad entry, so accepting one here would make the next start
  // report damage.
  if (key.empty() || !IsValidUtf8(key)) return false;
  const auto it = values_.find(key);
  if (it != values_.end()) {
    // Setting the value already held leaves dirty_ alone, which spares the file a needless
    // rewrite.
    if (it->second == value) return true;
    it->second = value;
  } else {
    values_.emplace(std::string(key), value);
  }
  dirty_ = true;
  return true;
}

bool IntPreferences::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void IntPreferences::DeleteKey(std::string_view key) {
  const auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  dirty_ = true;
}

void IntPreferences::DeleteAll() {
  if (values_.empty()) return;
  values_.clear();
  dirty_ = true;
}

Status IntPreferences::Load() {
  values_.clear();
  dirty_ = false;
  fileDamaged_ = false;
  unreachable_ = false;
  // A refused name sets neither flag, because Save repeats this check before it touches the disk.
  if (auto why = CheckFileName(fileName_)) return Status::Fail(*why);
  try {
    const std::string quoted = "'" + fileName_ + "'";
    if (failures_ != nullptr && failures_->Unopenable(fileName_)) {
      unreachable_ = true;
      return Status::Fail(quoted + " cannot be opened: Permission denied (injected failure)");
    }
    const FileLookup lookup = LookUpFile(path_);
    // No file yet is a normal start: the map stays empty and the load succeeds.
    if (lookup.fault == FileFault::NotFound) return Status::Ok();
    if (failures_ != nullptr && failures_->KeyListUnreadable(fileName_)) {
      fileDamaged_ = true;
      return Status::Fail("File " + quoted + " is unreadable (injected failure)");
    }
    FileRead read = ReadRegularFile(path_, detail::kMaxFileBytes);
    // The file can vanish between the lookup and the read, which counts as missing too.
    if (read.fault == FileFault::NotFound) return Status::Ok();
    // A file that cannot be read is not damaged: it is neither backed up nor replaced.
    if (read.fault == FileFault::NotRegular || read.fault == FileFault::Unreadable) {
      unreachable_ = true;
      return Status::Fail(quoted + " " + read.problem);
    }
    // A file over the size limit counts as damaged, not unreachable, so a later Save may replace
    // it.
    Result<detail::ObjectFile> parsed = read.fault == FileFault::TooLarge
                                            ? Result<detail::ObjectFile>::Fail("it " + read.problem)
                                            : detail::ParseObjectFile(read.bytes);
    if (!parsed) {
      fileDamaged_ = true;
      return Status::Fail("File " + quoted + " is damaged: " + parsed.message());
    }
    std::string skipped;
    for (const auto& [key, value] : parsed.value().members.items()) {
      // Good integers are kept even when others fail: {"a": 5, "b": "x"} loads a as 5 and returns
      // a failure that names 'b'.
      if (!key.empty() && IsInt32(value)) {
        values_.emplace(key, value.get<std::int32_t>());
      } else {
        skipped += (skipped.empty() ? "'" : ", '") + key + "'";
      }
    }
    for (const auto& [key, kept] : parsed.value().kept) skipped += (skipped.empty() ? "'" : ", '") + key + "'";
    if (!skipped.empty()) {
      fileDamaged_ = true;
      return Status::Fail("File " + quoted + " holds entries that are not 32-bit integers: " + skipped);
    }
    return Status::Ok();
  } catch (const std::exception& e) {
    fileDamaged_ = true;
    return Status::Fail(std::string("Unexpected preferences failure: ") + e.what());
  }
}

Status IntPreferences::Save() {
  // A damaged file also stays untouched until some value really changes.
  if (!dirty_) return Status::Ok();
  if (auto why = CheckFileName(fileName_)) return Status::Fail(*why);
  if (unreachable_) return Status::Fail("'" + fileName_ + "' could not be read at start; it is left as it is");
  try {
    // The read below allows eight times the loading limit, so a file that was too large to load
    // can still be backed up.
    if (fileDamaged_) {
      // Keep the unreadable original before it is replaced.
      FileRead original = ReadRegularFile(path_, 8 * detail::kMaxFileBytes);
      if (original.ok()) {
        BackupResult backup = detail::BackUpFile(path_.parent_path(), fileName_, original.bytes, failures_);
        // Without a backup the save ends here; the file is unchanged and dirty_ stays set, so a
        // later Save tries again.
        if (!backup.status) return backup.status;
      }
    }
    detail::ObjectFile file;
    // The new file is built from values_ alone, so entries that Load skipped are not carried over.
    for (const auto& [key, value] : values_) file.members[key] = value;
    Result<std::string> text = detail::PrintObjectFile(file);
    if (!text) return text.status();
    Result<FileStamp> written = WriteFileAtomically(path_, text.value(), {failures_});
    if (!written) return written.status();
    // Both flags are cleared only after the write succeeded, so a failed save can be repeated.
    dirty_ = false;
    fileDamaged_ = false;
    return Status::Ok();
  } catch (const std::exception& e) {
    return Status::Fail(std::string("Unexpected preferences failure: ") + e.what());
  }
}

}  // namespace engine::save
