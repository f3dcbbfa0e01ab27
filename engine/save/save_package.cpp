#include "engine/save/save_package.h"

#include <exception>
#include <system_error>
#include <utility>

#include "engine/save/atomic_file.h"
#include "engine/save/file_name.h"

namespace engine::save {
namespace {

using Path = std::filesystem::path;

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

std::optional<std::string> CheckKey(std::string_view key) {
  if (key.empty()) return std::string("A save key must not be empty");
  if (!IsValidUtf8(key)) return std::string("A save key must be UTF-8 text");
  return std::nullopt;
}

// Runs `body`, turning anything thrown inside (a JSON library error, a failed allocation) into a
// failure, so no exception leaves the package.
template <class R, class Body>
R Guarded(Body&& body) {
  try {
    return body();
  } catch (const std::exception& e) {
    return R::Fail(detail::DescribeUnexpectedFailure(e.what()));
  } catch (...) {
    return R::Fail("Unexpected save failure");
  }
}

// A save file as read from disk: missing, or its top-level object.
struct SaveFileContents {
  bool exists = false;
  Json root = Json::object();
};

}  // namespace

namespace detail {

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

namespace {

Result<SaveFileContents> ReadSaveFile(const Path& path, std::string_view fileName, const FailureInjection& failures) {
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (status.type() == std::filesystem::file_type::not_found) return SaveFileContents{};
  if (ec) return Result<SaveFileContents>::Fail("Could not reach " + Quoted(fileName) + ": " + ec.message());
  if (status.type() != std::filesystem::file_type::regular) {
    return Result<SaveFileContents>::Fail(Quoted(fileName) + " is not a file");
  }
  if (failures.KeyListUnreadable(fileName)) {
    return Result<SaveFileContents>::Fail("File " + Quoted(fileName) + " is unreadable (injected failure)");
  }
  Result<std::string> bytes = ReadWholeFile(path);
  if (!bytes) return Result<SaveFileContents>::Fail(bytes.message());
  Json root = Json::parse(bytes.value(), nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded()) {
    return Result<SaveFileContents>::Fail("File " + Quoted(fileName) + " is damaged: it is not valid JSON");
  }
  if (!root.is_object()) {
    return Result<SaveFileContents>::Fail("File " + Quoted(fileName) + " is damaged: its top level is not an object");
  }
  return SaveFileContents{true, std::move(root)};
}

Status WriteSaveFile(const Path& path, std::string_view fileName, const Json& root, FailureInjection& failures) {
  std::string text;
  try {
    text = root.dump(2);
  } catch (const Json::type_error&) {
    return Status::Fail("Could not write " + Quoted(fileName) + ": it would hold text that is not UTF-8");
  }
  text += '\n';
  const WriteFault fault = failures.ConsumeWriteFailure(fileName) ? WriteFault::BeforeRename : WriteFault::None;
  return WriteFileAtomically(path, text, fault);
}

}  // namespace

SavePackage::SavePackage(SaveSettings settings)
    : settings_(std::move(settings)),
      preferences_(settings_.dataFolder, settings_.preferencesFileName, &settings_.failures) {}

Result<Path> SavePackage::PathOf(std::string_view fileName) const {
  if (auto why = CheckFileName(fileName)) return Result<Path>::Fail(*why);
  return settings_.dataFolder / Path(std::string(fileName));
}

Result<bool> SavePackage::KeyExists(std::string_view key, std::string_view fileName) {
  return Guarded<Result<bool>>([&]() -> Result<bool> {
    if (auto why = CheckKey(key)) return Result<bool>::Fail(*why);
    Result<Path> path = PathOf(fileName);
    if (!path) return Result<bool>::Fail(path.message());
    Result<SaveFileContents> file = ReadSaveFile(path.value(), fileName, settings_.failures);
    if (!file) return Result<bool>::Fail(file.message());
    return file.value().root.contains(key);
  });
}

Result<StoredValue> SavePackage::LoadRaw(std::string_view key, std::string_view fileName) {
  using R = Result<StoredValue>;
  return Guarded<R>([&]() -> R {
    if (auto why = CheckKey(key)) return R::Fail(*why);
    Result<Path> path = PathOf(fileName);
    if (!path) return R::Fail(path.message());
    Result<SaveFileContents> file = ReadSaveFile(path.value(), fileName, settings_.failures);
    if (!file) return R::Fail(file.message());
    const Json& root = file.value().root;
    const auto it = root.find(key);
    if (it == root.end()) return R::Fail("Key " + Quoted(key) + " not found in " + Quoted(fileName));
    if (settings_.failures.ValueUnreadable(fileName, key)) {
      return R::Fail("Key " + Quoted(key) + " in " + Quoted(fileName) + " is unreadable (injected failure)");
    }
    StoredValue value;
    if (auto why = ValueFromEntry(*it, value)) return R::Fail(detail::DescribeDecodeFailure(key, fileName, *why));
    return value;
  });
}

Status SavePackage::SaveRaw(std::string_view key, const StoredValue& value, std::string_view fileName) {
  return Guarded<Status>([&]() -> Status {
    if (auto why = CheckKey(key)) return Status::Fail(*why);
    if (auto why = CheckStoredValue(value)) return Status::Fail(detail::DescribeEncodeFailure(key, fileName, *why));
    Result<Path> path = PathOf(fileName);
    if (!path) return path.status();
    Result<SaveFileContents> file = ReadSaveFile(path.value(), fileName, settings_.failures);
    if (!file) return file.status();
    Json& root = file.value().root;
    root[std::string(key)] = EntryFromValue(value);
    return WriteSaveFile(path.value(), fileName, root, settings_.failures);
  });
}

Status SavePackage::DeleteKey(std::string_view key, std::string_view fileName) {
  return Guarded<Status>([&]() -> Status {
    if (auto why = CheckKey(key)) return Status::Fail(*why);
    Result<Path> path = PathOf(fileName);
    if (!path) return path.status();
    Result<SaveFileContents> file = ReadSaveFile(path.value(), fileName, settings_.failures);
    if (!file) return file.status();
    Json& root = file.value().root;
    const auto it = root.find(key);
    if (it == root.end()) return Status::Ok();
    root.erase(it);
    return WriteSaveFile(path.value(), fileName, root, settings_.failures);
  });
}

Result<bool> SavePackage::FileExists(std::string_view fileName) const {
  return Guarded<Result<bool>>([&]() -> Result<bool> {
    Result<Path> path = PathOf(fileName);
    if (!path) return Result<bool>::Fail(path.message());
    std::error_code ec;
    const auto status = std::filesystem::status(path.value(), ec);
    if (status.type() == std::filesystem::file_type::not_found) return false;
    if (ec) return Result<bool>::Fail("Could not reach " + Quoted(fileName) + ": " + ec.message());
    if (status.type() != std::filesystem::file_type::regular) {
      return Result<bool>::Fail(Quoted(fileName) + " is not a file");
    }
    return true;
  });
}

Status SavePackage::DeleteFile(std::string_view fileName) {
  return Guarded<Status>([&]() -> Status {
    Result<bool> exists = FileExists(fileName);
    if (!exists) return exists.status();
    if (!exists.value()) return Status::Ok();
    if (settings_.failures.DeleteFails(fileName)) {
      return Status::Fail("Could not delete " + Quoted(fileName) + ": injected delete failure");
    }
    std::error_code ec;
    std::filesystem::remove(PathOf(fileName).value(), ec);
    if (ec) return Status::Fail("Could not delete " + Quoted(fileName) + ": " + ec.message());
    return Status::Ok();
  });
}

Status SavePackage::CopyFile(std::string_view sourceFileName, std::string_view destinationFileName) {
  return Guarded<Status>([&]() -> Status {
    Result<Path> destination = PathOf(destinationFileName);
    if (!destination) return destination.status();
    Result<bool> exists = FileExists(sourceFileName);
    if (!exists) return exists.status();
    if (!exists.value()) return Status::Fail("Cannot copy " + Quoted(sourceFileName) + ": it does not exist");
    if (sourceFileName == destinationFileName) return Status::Ok();
    Result<std::string> bytes = ReadWholeFile(PathOf(sourceFileName).value());
    if (!bytes) return bytes.status();
    const WriteFault fault =
        settings_.failures.ConsumeWriteFailure(destinationFileName) ? WriteFault::BeforeRename : WriteFault::None;
    return WriteFileAtomically(destination.value(), bytes.value(), fault);
  });
}

Result<std::vector<std::string>> SavePackage::ListKeys(std::string_view fileName) {
  using R = Result<std::vector<std::string>>;
  return Guarded<R>([&]() -> R {
    Result<Path> path = PathOf(fileName);
    if (!path) return R::Fail(path.message());
    Result<SaveFileContents> file = ReadSaveFile(path.value(), fileName, settings_.failures);
    if (!file) return R::Fail(file.message());
    std::vector<std::string> keys;
    for (const auto& [key, entry] : file.value().root.items()) keys.push_back(key);
    return keys;
  });
}

}  // namespace engine::save
