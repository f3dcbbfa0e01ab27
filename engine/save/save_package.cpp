/*
 * Reads and writes named files of typed entries in one data folder, each file a JSON object.
 * Reading entries goes through Open, which sorts a file into missing, unreachable, damaged or
 * readable and caches the parsed result under the file's stamp. Save and DeleteKey change a copy
 * of the cached entries, and Write prints the whole file, replaces it atomically and refreshes the
 * cache. Members that could not be read travel along in that copy, so changing one key does not
 * lose them. Exceptions thrown during these calls come back as failures.
 */
#include "engine/save/save_package.h"

#include <exception>
#include <nlohmann/json.hpp>
#include <system_error>
#include <utility>

#include "backups.h"
#include "engine/core/file_read.h"
#include "engine/save/atomic_file.h"
#include "engine/save/file_name.h"
#include "object_file.h"

namespace engine::save {

namespace detail {

// A file as last seen: its stamp, and what reading it gave (its entries, or why it is damaged).
struct CachedFile {
  // Compared with the stamp of a fresh lookup; a difference means the file changed and must be
  // read again.
  FileStamp stamp;
  // When set, entries stays empty and Open answers with the damage text instead.
  bool damaged = false;
  std::string damage;  // the damaged file's message
  // Holds the unreadable members too, so a rewrite made from a copy can put them back.
  ObjectFile entries;
};

}  // namespace detail

namespace {

using Path = std::filesystem::path;

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// Returns the reason for refusing the key, or nothing when it is acceptable.
std::optional<std::string> CheckKey(std::string_view key) {
  if (key.empty()) return std::string("A save key must not be empty");
  if (!IsValidUtf8(key)) return std::string("A save key must be UTF-8 text");
  return std::nullopt;
}

// Why a batch cannot be written to `fileName` (a refused name, key or value), or success.
Status CheckBatch(const SaveBatch& batch, std::string_view fileName) {
  // The whole batch is checked before the file is opened, so one bad key or value refuses all of
  // it and nothing is partly written.
  if (auto why = CheckFileName(fileName)) return Status::Fail(*why);
  for (const auto& [key, value] : batch.values()) {
    if (auto why = CheckKey(key)) return Status::Fail(*why);
    if (auto why = CheckStoredValue(value)) return Status::Fail(detail::DescribeEncodeFailure(key, fileName, *why));
  }
  return Status::Ok();
}

// Runs `body`, turning anything thrown inside (a JSON library error, a failed allocation) into a
// failure, so no exception leaves the package. After the seam stopped the game, nothing runs.
template <class R, class Body>
R Guarded(const FailureInjection& failures, Body&& body) {
  // R can be Status or a Result, since both offer Fail with a message.
  if (failures.stopped) return R::Fail("The game has stopped (injected crash)");
  try {
    return body();
  } catch (const std::exception& e) {
    return R::Fail(detail::DescribeUnexpectedFailure(e.what()));
  } catch (...) {
    return R::Fail("Unexpected save failure");
  }
}

}  // namespace

namespace detail {

// An int stored under 'hp' but wanted as a record Hero gives "Key 'hp' in 'slot' is stored as int,
// not as record Hero".
std::string DescribeTypeMismatch(std::string_view key, std::string_view fileName, const StoredValue& stored,
                                 ValueType wanted, std::string_view wantedRecordType) {
  return "Key " + Quoted(key) + " in " + Quoted(fileName) + " is stored as " +
         DescribeType(stored.type, stored.recordType) + ", not as " + DescribeType(wanted, wantedRecordType);
}

std::string DescribeDecodeFailure(std::string_view key, std::string_view fileName, const std::string& why) {
  return "Key " + Quoted(key) + " in " + Quoted(fileName) + " is damaged: " + why;
}

std::string DescribeUnexpectedFailure(const char* what) { return std::string("Unexpected save failure: ") + what; }

std::string DescribeEncodeFailure(std::string_view key, std::string_view fileName, const std::string& why) {
  return "Cannot save " + Quoted(key) + " in " + Quoted(fileName) + ": " + why;
}

}  // namespace detail

// What Open found. The file pointer is set only for Readable and points into cache_, so it is
// valid only until that cache entry is replaced or erased. It is null for Missing as well, so
// callers must look at the state to tell a missing file from a failure.
struct SavePackage::Opened {
  FileState state = FileState::Missing;
  std::string message;
  const detail::CachedFile* file = nullptr;  // when readable
};

// preferences_ is built from settings_ and keeps the address of settings_.failures, so settings_
// must be initialised first and stay in place while preferences_ lives.
SavePackage::SavePackage(SaveSettings settings)
    : settings_(std::move(settings)),
      preferences_(settings_.dataFolder, settings_.preferencesFileName, &settings_.failures) {}

// Defined here because cache_ owns its CachedFile objects through unique_ptr, and deleting them
// needs the complete type.
SavePackage::~SavePackage() = default;

// The name check must come before the join: with std::filesystem, an absolute right-hand path
// would replace the data folder.
Result<Path> SavePackage::PathOf(std::string_view fileName) const {
  if (auto why = CheckFileName(fileName)) return Result<Path>::Fail(*why);
  return settings_.dataFolder / Path(std::string(fileName));
}

// Looks the file up on each call but reads and parses it only when the cache has no entry with the
// same stamp.
SavePackage::Opened SavePackage::Open(std::string_view fileName) {
  const auto unreachable = [](std::string message) { return Opened{FileState::Unreachable, std::move(message), nullptr}; };
  const auto damaged = [](std::string message) { return Opened{FileState::Damaged, std::move(message), nullptr}; };
  Result<Path> path = PathOf(fileName);
  if (!path) return unreachable(path.message());
  if (settings_.failures.Unopenable(fileName)) {
    return unreachable(Quoted(fileName) + " cannot be opened: Permission denied (injected failure)");
  }
  const FileLookup lookup = LookUpFile(path.value());
  if (lookup.fault == FileFault::NotFound) {
    // The cached entries of a vanished file are dropped. The empty result below stands for
    // Missing, with no message and no file.
    if (const auto it = cache_.find(fileName); it != cache_.end()) cache_.erase(it);
    return {};
  }
  if (!lookup.ok()) return unreachable(Quoted(fileName) + " " + lookup.problem);
  // Tested before the cache and not stored in it, so switching the injected failure off takes
  // effect on the next call.
  if (settings_.failures.KeyListUnreadable(fileName)) {
    return damaged("File " + Quoted(fileName) + " is unreadable (injected failure)");
  }
  auto it = cache_.find(fileName);
  if (it == cache_.end() || it->second->stamp != lookup.stamp) {
    FileRead read = ReadRegularFile(path.value(), detail::kMaxFileBytes);
    if (read.fault == FileFault::NotFound) return {};
    // An unreachable result is not cached, so the next call tries the file again.
    if (read.fault == FileFault::NotRegular || read.fault == FileFault::Unreadable) {
      return unreachable(Quoted(fileName) + " " + read.problem);
    }
    auto cached = std::make_unique<detail::CachedFile>();
    // The stamp comes from the read, not from the lookup above, so that it belongs to the bytes
    // being parsed.
    cached->stamp = read.stamp;
    if (read.fault == FileFault::TooLarge) {
      // Damage is cached like a good result, so a broken file is not parsed again until its stamp
      // changes.
      cached->damaged = true;
      cached->damage = "File " + Quoted(fileName) + " is damaged: it " + read.problem;
    } else if (Result<detail::ObjectFile> parsed = detail::ParseObjectFile(read.bytes); !parsed) {
      cached->damaged = true;
      cached->damage = "File " + Quoted(fileName) + " is damaged: " + parsed.message();
    } else {
      cached->entries = std::move(parsed).value();
    }
    // Destroys the previous CachedFile of this name, so an Opened from an earlier call must not be
    // used after this.
    it = cache_.insert_or_assign(std::string(fileName), std::move(cached)).first;
  }
  const detail::CachedFile& file = *it->second;
  if (file.damaged) return damaged(file.damage);
  return {FileState::Readable, {}, &file};
}

// Takes the file by value because it becomes the new cache entry. The name must have been checked
// already, since the path is taken below without testing for failure.
Status SavePackage::Write(std::string_view fileName, detail::CachedFile file) {
  Result<std::string> text = detail::PrintObjectFile(file.entries);
  if (!text) return Status::Fail("Could not write " + Quoted(fileName) + ": " + text.message());
  const Path path = PathOf(fileName).value();
  Result<FileStamp> written = WriteFileAtomically(path, text.value(), {&settings_.failures});
  // The cache is left alone on failure; Open compares stamps again anyway before it trusts an
  // entry.
  if (!written) return written.status();
  // Kept only with a stamp that is the new file's own; otherwise the next call reads it again.
  if (written.value() == FileStamp{}) {
    cache_.erase(std::string(fileName));
  } else {
    file.stamp = written.value();
    cache_.insert_or_assign(std::string(fileName), std::make_unique<detail::CachedFile>(std::move(file)));
  }
  return Status::Ok();
}

FileHealth SavePackage::Inspect(std::string_view fileName) {
  if (settings_.failures.stopped) return {FileState::Unreachable, "The game has stopped (injected crash)"};
  try {
    // FileHealth carries a state and a message rather than a Fail, so the stop test and the
    // exception handling are written out here instead of using Guarded.
    Opened opened = Open(fileName);
    return {opened.state, std::move(opened.message)};
  } catch (const std::exception& e) {
    return {FileState::Unreachable, detail::DescribeUnexpectedFailure(e.what())};
  }
}

Result<bool> SavePackage::KeyExists(std::string_view key, std::string_view fileName) {
  return Guarded<Result<bool>>(settings_.failures, [&]() -> Result<bool> {
    if (auto why = CheckKey(key)) return Result<bool>::Fail(*why);
    const Opened opened = Open(fileName);
    // A missing file surely lacks the key, so the answer is false. For a damaged or unreachable
    // file the answer is unknown, so the call fails.
    if (opened.state == FileState::Missing) return false;
    if (opened.file == nullptr) return Result<bool>::Fail(opened.message);
    // A key whose value cannot be read still exists, although LoadRaw will fail on it.
    return opened.file->entries.Contains(key);
  });
}

Result<StoredValue> SavePackage::LoadRaw(std::string_view key, std::string_view fileName) {
  using R = Result<StoredValue>;
  return Guarded<R>(settings_.failures, [&]() -> R {
    if (auto why = CheckKey(key)) return R::Fail(*why);
    const Opened opened = Open(fileName);
    if (opened.state != FileState::Missing && opened.file == nullptr) return R::Fail(opened.message);
    // A missing file and a missing key give the same "not found" message.
    if (opened.file == nullptr || !opened.file->entries.Contains(key)) {
      return R::Fail("Key " + Quoted(key) + " not found in " + Quoted(fileName));
    }
    if (settings_.failures.ValueUnreadable(fileName, key)) {
      return R::Fail("Key " + Quoted(key) + " in " + Quoted(fileName) + " is unreadable (injected failure)");
    }
    const detail::ObjectFile& entries = opened.file->entries;
    // After the Contains test the key is in one of the two sets. The unreadable set is tried
    // first, so the lookup in members below finds an entry.
    if (const auto kept = entries.kept.find(key); kept != entries.kept.end()) {
      return R::Fail(detail::DescribeDecodeFailure(key, fileName, kept->second.problem));
    }
    StoredValue value;
    if (auto why = ValueFromEntry(entries.members.find(key).value(), value)) {
      return R::Fail(detail::DescribeDecodeFailure(key, fileName, *why));
    }
    return value;
  });
}

Status SavePackage::Save(const SaveBatch& batch, std::string_view fileName) {
  return Guarded<Status>(settings_.failures, [&]() -> Status {
    if (Status valid = CheckBatch(batch, fileName); !valid) return valid;
    const Opened opened = Open(fileName);
    // A damaged file is refused, because its other entries cannot be merged into the new text.
    // ReplaceFile is the call that overwrites it.
    if (opened.state != FileState::Missing && opened.file == nullptr) return Status::Fail(opened.message);
    detail::CachedFile updated;
    // Works on a copy, so a failed write leaves the cached entries as they are on disk.
    if (opened.file != nullptr) updated.entries = opened.file->entries;
    // A missing file counts as changed, so even an empty batch creates it; on a readable file an
    // empty batch writes nothing.
    bool changed = opened.file == nullptr;
    for (const auto& [key, value] : batch.values()) {
      Json entry = EntryFromValue(value);
      const auto it = updated.entries.members.find(key);
      // The type is part of the comparison: int 5 over a stored int 5 is no change, but float 5
      // over int 5 is. An unreadable value is absent from members, so replacing it is a change.
      changed = changed || it == updated.entries.members.end() || *it != entry;
      // Erasing first lets the new value take the place of an unreadable one, so the key is not
      // held in both sets.
      updated.entries.Erase(key);
      updated.entries.members[key] = std::move(entry);
    }
    // The file already holds exactly these values: nothing to write.
    if (!changed) return Status::Ok();
    return Write(fileName, std::move(updated));
  });
}

Status SavePackage::SaveRaw(std::string_view key, const StoredValue& value, std::string_view fileName) {
  SaveBatch one;
  // Goes through a batch of one, so checks, merging and the skipped write are the same as in Save.
  one.AddStored(key, value);
  return Save(one, fileName);
}

Status SavePackage::ReplaceFile(std::string_view fileName, const SaveBatch& values) {
  return Guarded<Status>(settings_.failures, [&]() -> Status {
    if (Status valid = CheckBatch(values, fileName); !valid) return valid;
    const Opened opened = Open(fileName);
    // Only an unreachable file stops the call. A damaged one is overwritten without a backup, and
    // the old entries are not merged, so keys outside the batch are gone afterwards.
    if (opened.state == FileState::Unreachable) return Status::Fail(opened.message);
    detail::CachedFile replacement;
    for (const auto& [key, value] : values.values()) replacement.entries.members[key] = EntryFromValue(value);
    return Write(fileName, std::move(replacement));
  });
}

Status SavePackage::DeleteKey(std::string_view key, std::string_view fileName) {
  return Guarded<Status>(settings_.failures, [&]() -> Status {
    if (auto why = CheckKey(key)) return Status::Fail(*why);
    Result<Path> path = PathOf(fileName);
    if (!path) return path.status();
    const Opened opened = Open(fileName);
    // Deleting from a missing file, or deleting an absent key, succeeds without a write.
    if (opened.state == FileState::Missing) return Status::Ok();
    if (opened.file == nullptr) return Status::Fail(opened.message);
    if (!opened.file->entries.Contains(key)) return Status::Ok();
    detail::CachedFile updated;
    updated.entries = opened.file->entries;
    // Removing the last key leaves a file with an empty object; the file itself is not deleted.
    updated.entries.Erase(key);
    return Write(fileName, std::move(updated));
  });
}

Result<bool> SavePackage::FileExists(std::string_view fileName) const {
  return Guarded<Result<bool>>(settings_.failures, [&]() -> Result<bool> {
    Result<Path> path = PathOf(fileName);
    if (!path) return Result<bool>::Fail(path.message());
    // Asks only for the lookup and does not parse, so a damaged file exists as well.
    const FileLookup lookup = LookUpFile(path.value());
    if (lookup.fault == FileFault::NotFound) return false;
    if (lookup.fault == FileFault::NotRegular) return Result<bool>::Fail(Quoted(fileName) + " is not a file");
    if (!lookup.ok()) return Result<bool>::Fail("Could not reach " + Quoted(fileName) + ": " + lookup.problem);
    return true;
  });
}

Status SavePackage::DeleteFile(std::string_view fileName) {
  return Guarded<Status>(settings_.failures, [&]() -> Status {
    Result<bool> exists = FileExists(fileName);
    if (!exists) return exists.status();
    if (!exists.value()) return Status::Ok();
    if (settings_.failures.DeleteFails(fileName)) {
      return Status::Fail("Could not delete " + Quoted(fileName) + ": injected delete failure");
    }
    std::error_code ec;
    // With the error code, a failed removal is reported instead of thrown. A file that vanished
    // since the test above is no error.
    std::filesystem::remove(PathOf(fileName).value(), ec);
    // Dropped even if the removal failed; the next Open then reads the file afresh.
    cache_.erase(std::string(fileName));
    if (ec) return Status::Fail("Could not delete " + Quoted(fileName) + ": " + ec.message());
    return Status::Ok();
  });
}

namespace {

// The bytes of a file that is to be copied as it is, damaged or not.
Result<std::string> BytesToCopy(const Path& path, std::string_view fileName, const FailureInjection& failures) {
  if (failures.Unopenable(fileName)) {
    return Result<std::string>::Fail(Quoted(fileName) + " cannot be opened: Permission denied (injected failure)");
  }
  // Backups are taken of damaged files too, so the limit is wider than for reading entries.
  FileRead read = ReadRegularFile(path, 8 * detail::kMaxFileBytes);
  if (read.fault == FileFault::NotFound) {
    return Result<std::string>::Fail("Cannot copy " + Quoted(fileName) + ": it does not exist");
  }
  if (!read.ok()) return Result<std::string>::Fail(Quoted(fileName) + " " + read.problem);
  return std::move(read.bytes);
}

}  // namespace

Status SavePackage::CopyFile(std::string_view sourceFileName, std::string_view destinationFileName) {
  return Guarded<Status>(settings_.failures, [&]() -> Status {
    Result<Path> destination = PathOf(destinationFileName);
    if (!destination) return destination.status();
    Result<bool> exists = FileExists(sourceFileName);
    if (!exists) return exists.status();
    if (!exists.value()) return Status::Fail("Cannot copy " + Quoted(sourceFileName) + ": it does not exist");
    // Copying a file onto itself succeeds without a write, but only after the source was found to
    // exist.
    if (sourceFileName == destinationFileName) return Status::Ok();
    Result<std::string> bytes = BytesToCopy(PathOf(sourceFileName).value(), sourceFileName, settings_.failures);
    if (!bytes) return bytes.status();
    // The source bytes are already in memory here, so a failed read leaves the destination alone.
    // The cached entries are dropped before the write, and the next Open reads whatever is there.
    cache_.erase(std::string(destinationFileName));
    return WriteFileAtomically(destination.value(), bytes.value(), {&settings_.failures}).status();
  });
}

BackupResult SavePackage::BackUp(std::string_view fileName) {
  // The plain name with ".bak" is set first, so a failure before the backup step still returns a
  // name. BackUpFile's own name replaces it later.
  BackupResult out{std::string(fileName) + ".bak"};
  out.status = Guarded<Status>(settings_.failures, [&]() -> Status {
    Result<Path> path = PathOf(fileName);
    if (!path) return path.status();
    Result<std::string> bytes = BytesToCopy(path.value(), fileName, settings_.failures);
    if (!bytes) return bytes.status();
    BackupResult made = detail::BackUpFile(settings_.dataFolder, fileName, bytes.value(), &settings_.failures);
    out.name = std::move(made.name);
    return made.status;
  });
  return out;
}

Result<std::vector<std::string>> SavePackage::ListKeys(std::string_view fileName) {
  using R = Result<std::vector<std::string>>;
  return Guarded<R>(settings_.failures, [&]() -> R {
    const Opened opened = Open(fileName);
    // A missing file gives an empty list, while a damaged one is a failure.
    if (opened.state == FileState::Missing) return std::vector<std::string>{};
    if (opened.file == nullptr) return R::Fail(opened.message);
    // Both sets are sorted; merged, the list is too.
    const detail::ObjectFile& entries = opened.file->entries;
    std::vector<std::string> keys;
    keys.reserve(entries.members.size() + entries.kept.size());
    for (const auto& [key, entry] : entries.members.items()) keys.push_back(key);
    // Each unreadable key goes in at its sorted place: a and d with an unreadable b become a, b,
    // d. Listing them keeps this in step with KeyExists.
    for (const auto& [key, kept] : entries.kept) keys.insert(std::lower_bound(keys.begin(), keys.end(), key), key);
    return keys;
  });
}

}  // namespace engine::save
