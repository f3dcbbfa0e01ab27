#include "engine/save/failure_injection.h"

namespace engine::save {
namespace {

// Uses up one failure of a counter; kAlways never runs out.
bool Consume(int& remaining) {
  if (remaining == FailureInjection::kAlways) return true;
  if (remaining > 0) {
    --remaining;
    return true;
  }
  return false;
}

}  // namespace

bool FailureInjection::ValueUnreadable(std::string_view fileName, std::string_view key) const {
  return unreadableValues.contains({std::string(fileName), std::string(key)});
}

bool FailureInjection::ConsumeWriteFailure(std::string_view fileName) {
  if (Consume(failingWritesOfAnyFile)) return true;
  const auto it = failingWrites.find(fileName);
  return it != failingWrites.end() && Consume(it->second);
}

}  // namespace engine::save
