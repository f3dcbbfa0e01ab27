#include "content_stamp.h"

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
  std::vector<std::pair<std::string, engine::FileStamp>> entries;
  for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    // Every entry counts, links and FIFOs too: what the check would find must match.
    entries.emplace_back(it->path().lexically_relative(root).generic_string(), engine::LookUpFile(it->path()).stamp);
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
