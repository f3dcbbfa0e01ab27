#include "content_stamp.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "engine/core/file_read.h"
#include "engine/save/atomic_file.h"

namespace wheelchair {

namespace {

// FNV-1a, 64 bits: enough to tell one state of the content from another, not a defence.
class Hash {
 public:
  void Add(std::string_view bytes) {
    for (const char c : bytes) {
      value_ ^= static_cast<unsigned char>(c);
      value_ *= 0x100000001b3ULL;
    }
    value_ ^= 0xff;  // a separator, so "ab"+"c" differs from "a"+"bc"
    value_ *= 0x100000001b3ULL;
  }
  void Add(std::uint64_t number) { Add(std::to_string(number)); }
  void Add(std::int64_t number) { Add(std::to_string(number)); }
  std::string Hex() const {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value_));
    return text;
  }

 private:
  std::uint64_t value_ = 0xcbf29ce484222325ULL;
};

// What of an entry the stamp follows: size, modification time and type and permissions.
struct EntryStamp {
  std::uint64_t size = 0;
  std::int64_t modifiedNs = 0;
  std::uint32_t mode = 0;
};

EntryStamp StampOf(const struct stat& s) {
  return {static_cast<std::uint64_t>(s.st_size),
          static_cast<std::int64_t>(s.st_mtim.tv_sec) * 1'000'000'000 + s.st_mtim.tv_nsec,
          static_cast<std::uint32_t>(s.st_mode)};
}

void AddStamp(Hash& hash, const EntryStamp& stamp) {
  hash.Add(stamp.size);
  hash.Add(stamp.modifiedNs);
  hash.Add(static_cast<std::uint64_t>(stamp.mode));
}

// Every entry under the open folder `folder` (links followed for the stamp, not walked into),
// named by its path under the root: one stat each, relative to its folder. An entry that cannot
// be looked at counts with an empty stamp; the walk stops at a folder that cannot be read.
using Entries = std::vector<std::pair<std::string, EntryStamp>>;
bool AddFolder(int folder, const std::string& prefix, Entries& entries) {
  DIR* listing = ::fdopendir(folder);
  if (listing == nullptr) {
    ::close(folder);
    return false;
  }
  bool ok = true;
  while (ok) {
    errno = 0;
    const dirent* entry = ::readdir(listing);
    if (entry == nullptr) {
      ok = errno == 0;
      break;
    }
    const std::string_view name(entry->d_name);
    if (name == "." || name == "..") continue;
    std::string path = prefix + std::string(name);
    struct stat s {};
    EntryStamp stamp;
    if (::fstatat(::dirfd(listing), entry->d_name, &s, 0) == 0) stamp = StampOf(s);
    bool isFolder = entry->d_type == DT_DIR;
    if (entry->d_type == DT_UNKNOWN) {
      struct stat own {};
      isFolder = ::fstatat(::dirfd(listing), entry->d_name, &own, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(own.st_mode);
    }
    entries.emplace_back(path, stamp);
    if (isFolder) {
      const int inner = ::openat(::dirfd(listing), entry->d_name, O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
      ok = inner >= 0 && AddFolder(inner, path + "/", entries);
    }
  }
  ::closedir(listing);
  return ok;
}

}  // namespace

std::string ContentStampOf(const std::filesystem::path& contentFolder) {
  Hash hash;
  // The program: another build may read the same content differently.
  std::error_code ec;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
  hash.Add(program.string());
  struct stat self {};
  AddStamp(hash, ::stat(program.c_str(), &self) == 0 ? StampOf(self) : EntryStamp{});

  const std::filesystem::path root = std::filesystem::absolute(contentFolder, ec).lexically_normal();
  hash.Add(root.string());
  // Every entry counts, links and FIFOs too: what the check would find must match.
  Entries entries;
  if (const int folder = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); folder >= 0) {
    if (!AddFolder(folder, "", entries)) hash.Add(std::string_view("unreadable"));
  }
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [path, stamp] : entries) {
    hash.Add(path);
    AddStamp(hash, stamp);
  }
  return hash.Hex();
}

bool ContentStampMatches(const std::filesystem::path& dataFolder, const std::string& stamp) {
  const engine::FileRead kept = engine::ReadRegularFile(dataFolder / kContentStampFile, 256);
  return kept.ok() && kept.bytes == stamp + "\n";
}

void StoreContentStamp(const std::filesystem::path& dataFolder, const std::string& stamp) {
  (void)engine::save::WriteFileAtomically(dataFolder / kContentStampFile, stamp + "\n");
}

}  // namespace wheelchair
