/*
 * Adds a value under a key by linear search, replacing the earlier value in place so a repeated
 * key keeps its first position.
 */
#include "engine/save/save_batch.h"

namespace engine::save {

void SaveBatch::AddStored(std::string_view key, StoredValue value) {
  for (auto& [existing, stored] : values_) {
    if (existing == key) {
      stored = std::move(value);
      return;
    }
  }
  values_.emplace_back(std::string(key), std::move(value));
}

}  // namespace engine::save
