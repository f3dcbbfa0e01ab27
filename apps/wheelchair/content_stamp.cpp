#include "content_stamp.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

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

void AddStamp(Hash& hash, const engine::FileStamp& stamp) {
  hash.Add(stamp.size);
  hash.Add(stamp.modifiedNs);
  hash.Add(static_cast<std::uint64_t>(stamp.mode));
}

using Entries = std::vector<std::pair<std::string, engine::FileStamp>>;

engine::FileStamp StampOf(const struct stat& s) {
  engine::FileStamp stamp;
  stamp.size = static_cast<std::uint64_t>(s.st_size);
  stamp.modifiedNs = static_cast<std::int64_t>(s.st_mtim.tv_sec) * 1'000'000'000 + s.st_mtim.tv_nsec;
  stamp.mode = static_cast<std::uint32_t>(s.st_mode);
  return stamp;
}

// Every entry under the open folder `folder` (closed here), named `prefix` + its name: its stamp
// with links followed (a link that leads nowhere has an empty one), and what is inside the
// folders, not those reached through links. Each entry is looked at relative to its open
// folder, so the kernel does not walk the whole path again for every file.
void AddEntries(int folder, const std::string& prefix, Entries& entries) {
  DIR* listing = ::fdopendir(folder);
  if (listing == nullptr) {
    ::close(folder);
    return;
  }
  while (const dirent* entry = ::readdir(listing)) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    struct stat followed {};
    engine::FileStamp stamp;
    if (::fstatat(folder, entry->d_name, &followed, 0) == 0) stamp = StampOf(followed);
    std::string path = prefix + std::string(name);
    bool isFolder = entry->d_type == DT_DIR;
    if (entry->d_type == DT_UNKNOWN) {
      struct stat own {};
      isFolder = ::fstatat(folder, entry->d_name, &own, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(own.st_mode);
    }
    if (isFolder) {
      const int inner = ::openat(folder, entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (inner >= 0) AddEntries(inner, path + "/", entries);
    }
    entries.emplace_back(std::move(path), stamp);
  }
  ::closedir(listing);
}

}  // namespace

std::string ContentStampOf(const std::filesystem::path& contentFolder) {
  Hash hash;
  // The program: another build may read the same content differently.
  std::error_code ec;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
  hash.Add(program.string());
  AddStamp(hash, engine::LookUpFile(program).stamp);

  const std::filesystem::path root = std::filesystem::absolute(contentFolder, ec).lexically_normal();
  hash.Add(root.string());
  // Every entry counts, links and FIFOs too: what the check would find must match.
  Entries entries;
  const int folder = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) AddEntries(folder, "", entries);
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
