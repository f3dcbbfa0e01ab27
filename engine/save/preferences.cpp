#include "engine/save/preferences.h"

#include <exception>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/save/atomic_file.h"
#include "engine/save/file_name.h"
#include "engine/save/stored_value.h"

namespace engine::save {
namespace {

bool IsInt32(const nlohmann::json& v) { return !CheckStoredValue(StoredValue{ValueType::Int, v, {}}).has_value(); }

}  // namespace

IntPreferences::IntPreferences(std::filesystem::path folder, std::string fileName, FailureInjection* failures)
    : path_(std::move(folder) / fileName), fileName_(std::move(fileName)), failures_(failures) {
  loadStatus_ = Load();
}

std::int32_t IntPreferences::GetInt(std::string_view key, std::int32_t defaultValue) const {
  const auto it = values_.find(key);
  return it != values_.end() ? it->second : defaultValue;
}

bool IntPreferences::SetInt(std::string_view key, std::int32_t value) {
  if (key.empty() || !IsValidUtf8(key)) return false;
  const auto it = values_.find(key);
  if (it != values_.end()) {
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
  if (auto why = CheckFileName(fileName_)) return Status::Fail(*why);
  try {
    std::error_code ec;
    const auto status = std::filesystem::status(path_, ec);
    if (status.type() == std::filesystem::file_type::not_found) return Status::Ok();
    const std::string quoted = "'" + fileName_ + "'";
    if (ec) return Status::Fail("Could not reach " + quoted + ": " + ec.message());
    if (failures_ != nullptr && failures_->KeyListUnreadable(fileName_)) {
      fileDamaged_ = true;
      return Status::Fail("File " + quoted + " is unreadable (injected failure)");
    }
    Result<std::string> bytes = ReadWholeFile(path_);
    if (!bytes) {
      fileDamaged_ = true;
      return bytes.status();
    }
    const nlohmann::json root = nlohmann::json::parse(bytes.value(), nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded() || !root.is_object()) {
      fileDamaged_ = true;
      return Status::Fail("File " + quoted + " is damaged: it is not a JSON object");
    }
    std::string skipped;
    for (const auto& [key, value] : root.items()) {
      if (!key.empty() && IsInt32(value)) {
        values_.emplace(key, value.get<std::int32_t>());
      } else {
        skipped += (skipped.empty() ? "'" : ", '") + key + "'";
      }
    }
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
  if (!dirty_) return Status::Ok();
  if (auto why = CheckFileName(fileName_)) return Status::Fail(*why);
  try {
    if (fileDamaged_) {
      // Keep the unreadable original before it is replaced.
      std::filesystem::path backup = path_;
      backup += ".bak";
      Result<std::string> bytes = ReadWholeFile(path_);
      if (bytes) {
        const bool fail = failures_ != nullptr && failures_->ConsumeWriteFailure(fileName_ + ".bak");
        Status copied = WriteFileAtomically(backup, bytes.value(), fail ? WriteFault::BeforeRename : WriteFault::None);
        if (!copied) return copied;
      }
    }
    nlohmann::json root = nlohmann::json::object();
    for (const auto& [key, value] : values_) root[key] = value;
    const bool fail = failures_ != nullptr && failures_->ConsumeWriteFailure(fileName_);
    Status written =
        WriteFileAtomically(path_, root.dump(2) + "\n", fail ? WriteFault::BeforeRename : WriteFault::None);
    if (!written) return written;
    dirty_ = false;
    fileDamaged_ = false;
    return Status::Ok();
  } catch (const std::exception& e) {
    return Status::Fail(std::string("Unexpected preferences failure: ") + e.what());
  }
}

}  // namespace engine::save
