#pragma once
// Values for several keys of one file, written together in one atomic write: after a crash the
// file holds all of them or none (a level's record and its statistics, for instance).
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/save/result.h"
#include "engine/save/stored_value.h"
#include "engine/save/value_codec.h"

namespace engine::save {

class SaveBatch {
 public:
  // Adds `value` under `key` (a later value for the same key replaces it); fails with the reason,
  // adding nothing, for a value the package cannot store.
  template <Storable T>
  Status Add(std::string_view key, const T& value) {
    Result<StoredValue> encoded = EncodeValue(value);
    if (!encoded) return encoded.status();
    AddStored(key, std::move(encoded).value());
    return Status::Ok();
  }
  void AddStored(std::string_view key, StoredValue value);

  bool empty() const { return values_.empty(); }
  size_t size() const { return values_.size(); }
  // In the order first added.
  const std::vector<std::pair<std::string, StoredValue>>& values() const { return values_; }

 private:
  std::vector<std::pair<std::string, StoredValue>> values_;
};

}  // namespace engine::save
