#pragma once
// The test seam of the save package: makes chosen reads and writes fail as a damaged file, a
// file without permission, a full disk or a crash would, so the game's recovery paths can be
// driven without breaking real files. Every name here is a file name as given to the package
// ("TenLevelsScores.kvq"); the preferences file and backups count as files of the package too.
#include <cerrno>
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace engine::save {

// The disk steps of one write, in order: the temporary file is opened, its bytes written (one
// step per write call), flushed to the disk, renamed over the target, and the folder flushed.
enum class WriteStep { Open, Write, Sync, Rename, SyncFolder };

const char* WriteStepName(WriteStep step);

struct FailureInjection {
  // Count meaning "every attempt fails, forever".
  static constexpr int kAlways = -1;

  // While such a file exists it reads as damaged: its key list, key tests, loads, saves and key
  // deletions fail. File exists, delete file and copy file still work (they never parse it).
  std::set<std::string, std::less<>> unreadableKeyLists;
  // (file name, key): loading that key fails while the key exists; the rest of the file reads.
  std::set<std::pair<std::string, std::string>> unreadableValues;
  // File name -> number of upcoming writes of that file that fail (kAlways: all of them). A failed
  // write happens after the temporary file is written and before it replaces the target, the
  // moment a crash would hit, and leaves the target as it was.
  std::map<std::string, int, std::less<>> failingWrites;
  // Number of upcoming writes of any file that fail (kAlways: all of them), checked first.
  int failingWritesOfAnyFile = 0;
  // Files whose deletion fails.
  std::set<std::string, std::less<>> failingDeletes;
  // Files that cannot be opened, as without permission: the file is fine, it cannot be read.
  std::set<std::string, std::less<>> unopenableFiles;

  // Every write call of file bytes fails with ENOSPC, as on a full disk.
  bool diskFull = false;
  // Above 0: file bytes reach the disk in write calls of at most this many bytes, each a step.
  std::size_t writeChunkBytes = 0;

  // Disk steps of every write taken so far (counted across files), so a test can count the
  // steps of a scenario once and then make each one fail in turn.
  int writeStepsTaken = 0;
  // The step number (as counted above) that fails with `failError`; -1 for none.
  int failAtWriteStep = -1;
  int failError = EIO;
  // With a failing step: the game stops there, as if it crashed. Nothing is cleaned up, and
  // from then on every operation of the package fails without touching the disk.
  bool stopAtFailure = false;
  bool stopped = false;

  void Clear() { *this = FailureInjection{}; }

  bool KeyListUnreadable(std::string_view fileName) const { return unreadableKeyLists.contains(fileName); }
  bool ValueUnreadable(std::string_view fileName, std::string_view key) const;
  bool DeleteFails(std::string_view fileName) const { return failingDeletes.contains(fileName); }
  bool Unopenable(std::string_view fileName) const { return unopenableFiles.contains(fileName); }
  // True when this write of `fileName` is to fail; uses up one counted failure.
  bool ConsumeWriteFailure(std::string_view fileName);
  // Counts one disk step of a write; the error it is to fail with, or 0 when it goes ahead.
  int TakeWriteStep(WriteStep step);
};

}  // namespace engine::save
