/*
 * Writes numbered backups of a file and prunes the old ones. BackUpFile scans the folder for names
 * in use, writes under the number after the highest, then scans again and removes the oldest files
 * beyond kBackupsKept. Both steps rely on BackupEntries sorting by number, which puts the oldest
 * first and the newest last.
 */
#include "backups.h"

#include <algorithm>
#include <charconv>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/save/atomic_file.h"

namespace engine::save::detail {
namespace {

// The backup number of `name` for `fileName` ("x.bak" 0, "x.bak.3" 3), or -1.
long BackupNumber(std::string_view name, std::string_view fileName) {
  const std::string base = std::string(fileName) + ".bak";
  if (!name.starts_with(base)) return -1;
  const std::string_view rest = name.substr(base.size());
  if (rest.empty()) return 0;
  // A leading zero is refused so that each number has one spelling: "x.bak.3" is 3, but "x.bak.03"
  // and "x.bak.0" are -1. BackupsOf rebuilds names from numbers and would otherwise list names
  // that are not on disk.
  if (rest.front() != '.' || rest.size() < 2 || rest[1] == '0') return -1;
  long number = 0;
  const auto [end, ec] = std::from_chars(rest.data() + 1, rest.data() + rest.size(), number);
  // The end check refuses trailing text such as "x.bak.3a"; a number too large for long fails
  // through ec.
  return ec == std::errc() && end == rest.data() + rest.size() && number > 0 ? number : -1;
}

std::string BackupName(std::string_view fileName, long number) {
  return std::string(fileName) + ".bak" + (number == 0 ? "" : "." + std::to_string(number));
}

// Every name in use for a backup of `fileName` (files, folders, anything), with its number.
std::vector<std::pair<long, std::filesystem::directory_entry>> BackupEntries(const std::filesystem::path& folder,
                                                                             std::string_view fileName) {
  std::vector<std::pair<long, std::filesystem::directory_entry>> found;
  std::error_code ec;
  for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::directory_iterator();
       it.increment(ec)) {
    const long number = BackupNumber(it->path().filename().string(), fileName);
    if (number >= 0) found.emplace_back(number, *it);
  }
  // By number, because by name "x.bak.10" would come before "x.bak.2".
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return found;
}

}  // namespace

std::vector<std::string> BackupsOf(const std::filesystem::path& folder, std::string_view fileName) {
  std::vector<std::string> names;
  for (const auto& [number, entry] : BackupEntries(folder, fileName)) names.push_back(BackupName(fileName, number));
  return names;
}

BackupResult BackUpFile(const std::filesystem::path& folder, std::string_view fileName, std::string_view bytes,
                         FailureInjection* failures) {
  const auto existing = BackupEntries(folder, fileName);
  // Gaps are not filled: with 0, 1 and 4 in use the next is 5, so the order of numbers stays the
  // order of age.
  long number = existing.empty() ? 0 : existing.back().first + 1;
  BackupResult out{BackupName(fileName, number)};
  for (int attempt = 0;; ++attempt) {
    Result<FileStamp> written = WriteFileAtomically(folder / out.name, bytes, {failures, /*replace=*/false});
    if (written) break;
    out.status = written.status();
    // Another program took the name first: the next number is tried.
    std::error_code ec;
    // An existing file under that name marks a lost race; any other failure returns at once. Ten
    // attempts are the limit.
    if (attempt == 9 || !std::filesystem::exists(folder / out.name, ec)) return out;
    out.name = BackupName(fileName, ++number);
  }
  out.status = Status::Ok();
  // The newest five stay; only regular files are ever removed.
  std::vector<std::filesystem::directory_entry> files;
  std::error_code ec;
  for (const auto& [n, entry] : BackupEntries(folder, fileName)) {
    // is_regular_file follows links, so links need their own test. What is skipped here does not
    // count towards the five either.
    if (entry.is_regular_file(ec) && !entry.is_symlink(ec)) files.push_back(entry);
  }
  // Seven files remove indexes 0 and 1. Adding on the left avoids the unsigned wraparound that
  // size() - kBackupsKept would have with fewer than five files.
  for (size_t i = 0; i + kBackupsKept < files.size(); ++i) std::filesystem::remove(files[i].path(), ec);
  return out;
}

}  // namespace engine::save::detail
