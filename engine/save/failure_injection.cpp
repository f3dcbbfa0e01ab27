/*
 * Plays out planned failures for the save code: unreadable values, failing writes by file name or
 * for any file, and an error at a chosen write step. Asking uses them up, so the counters carry
 * over from one write to the next.
 */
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

const char* WriteStepName(WriteStep step) {
  switch (step) {
    case WriteStep::Open: return "open";
    case WriteStep::Write: return "write";
    case WriteStep::Sync: return "sync";
    case WriteStep::Rename: return "rename";
    case WriteStep::SyncFolder: return "folder sync";
  }
  return "step";
}

bool FailureInjection::ValueUnreadable(std::string_view fileName, std::string_view key) const {
  return unreadableValues.contains({std::string(fileName), std::string(key)});
}

bool FailureInjection::ConsumeWriteFailure(std::string_view fileName) {
  // Checked first, so a named file's own counter is spared.
  if (Consume(failingWritesOfAnyFile)) return true;
  const auto it = failingWrites.find(fileName);
  return it != failingWrites.end() && Consume(it->second);
}

int FailureInjection::TakeWriteStep(WriteStep step) {
  // With writeStepsTaken at 0, failAtWriteStep at 2 and a single write call, open is 0, write is 1
  // and sync fails.
  const int number = writeStepsTaken++;
  if (number == failAtWriteStep) {
    if (stopAtFailure) stopped = true;
    return failError;
  }
  if (diskFull && step == WriteStep::Write) return ENOSPC;
  return 0;
}

}  // namespace engine::save
