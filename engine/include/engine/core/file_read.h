#pragma once
// Reading the files the engine is given (saves, content, input assets, replays) whole and
// safely: only regular files are read (a folder, a FIFO or a device is refused without blocking
// on it or reading it for ever), never more than a limit, and every failure comes back as a
// short text that the caller puts after the file's name ("'x.json' is not a regular file (it is
// a FIFO)").
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

// Who a file is, as far as a cache needs to know: the same file, unchanged, has the same stamp.
// A replacement (a rename over it) changes the inode, an edit in place the size or the times.
struct FileStamp {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::uint64_t size = 0;
  std::int64_t modifiedNs = 0;
  std::int64_t changedNs = 0;  // also moves on a change of permissions
  std::uint32_t mode = 0;
  bool operator==(const FileStamp&) const = default;
};

enum class FileFault { None, NotFound, NotRegular, TooLarge, Unreadable };

struct FileRead {
  FileFault fault = FileFault::None;
  std::string bytes;    // the whole file, when there is no fault
  std::string problem;  // "does not exist", "is not a regular file (it is a FIFO)", ...
  FileStamp stamp;      // of the file read (taken from the open file)
  bool ok() const { return fault == FileFault::None; }
};

// The file at `path` (links followed), when it is a regular file of at most `maxBytes`.
FileRead ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes);

struct FileLookup {
  FileFault fault = FileFault::None;  // NotFound, NotRegular or Unreadable (cannot be looked at)
  std::string problem;
  FileStamp stamp;
  bool ok() const { return fault == FileFault::None; }
};

// What is at `path` (links followed), without opening it.
FileLookup LookUpFile(const std::filesystem::path& path);

// "8 MiB", "64 KiB" or "1500 bytes".
std::string DescribeByteCount(std::size_t bytes);

}  // namespace engine
