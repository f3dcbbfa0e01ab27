#pragma once
// The test seam of the save package: makes chosen reads and writes fail as a damaged file or a
// full disk would, so the game's recovery paths can be driven without breaking real files.
// Every name here is a file name as given to the package ("TenLevelsScores.kvq").
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace engine::save {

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

  void Clear() { *this = FailureInjection{}; }

  bool KeyListUnreadable(std::string_view fileName) const { return unreadableKeyLists.contains(fileName); }
  bool ValueUnreadable(std::string_view fileName, std::string_view key) const;
  bool DeleteFails(std::string_view fileName) const { return failingDeletes.contains(fileName); }
  // True when this write of `fileName` is to fail; uses up one counted failure.
  bool ConsumeWriteFailure(std::string_view fileName);
};

}  // namespace engine::save
