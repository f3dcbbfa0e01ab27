/*
 * Reads whole regular files up to a size limit and looks up file identity without reading.
 * Failures are returned as a fault kind plus a phrase that continues a sentence about the file,
 * such as "does not exist". Both entry points fill the same kind of stamp, so a later lookup can
 * be compared with an earlier read.
 */
#include "engine/core/file_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace engine {
namespace {

std::string ErrnoText(int error) { return std::generic_category().message(error); }

FileStamp StampOf(const struct stat& s) {
  FileStamp stamp;
  stamp.device = static_cast<std::uint64_t>(s.st_dev);
  stamp.inode = static_cast<std::uint64_t>(s.st_ino);
  stamp.size = static_cast<std::uint64_t>(s.st_size);
  // Seconds and nanoseconds are joined into one count, so two changes within the same second still
  // differ where the file system records them.
  stamp.modifiedNs = static_cast<std::int64_t>(s.st_mtim.tv_sec) * 1'000'000'000 + s.st_mtim.tv_nsec;
  stamp.changedNs = static_cast<std::int64_t>(s.st_ctim.tv_sec) * 1'000'000'000 + s.st_ctim.tv_nsec;
  stamp.mode = static_cast<std::uint32_t>(s.st_mode);
  return stamp;
}

// Why a file of this mode is not read, or empty for a regular file.
std::string NotRegularProblem(mode_t mode) {
  if (S_ISREG(mode)) return {};
  const char* what = S_ISDIR(mode)    ? "a folder"
                     : S_ISFIFO(mode) ? "a FIFO"
                     : S_ISCHR(mode)  ? "a character device"
                     : S_ISBLK(mode)  ? "a block device"
                     : S_ISSOCK(mode) ? "a socket"
                                      : "not a file";
  return std::string("is not a regular file (it is ") + what + ")";
}

// ENOTDIR means that a parent in the path is not a folder, as in a.txt/b, so the file cannot exist
// either.
FileFault FaultOfOpen(int error) { return error == ENOENT || error == ENOTDIR ? FileFault::NotFound : FileFault::Unreadable; }

std::string ProblemOfOpen(int error) {
  return FaultOfOpen(error) == FileFault::NotFound ? "does not exist" : "cannot be opened: " + ErrnoText(error);
}

}  // namespace

std::string DescribeByteCount(std::size_t bytes) {
  constexpr std::size_t kKiB = 1024;
  constexpr std::size_t kMiB = kKiB * kKiB;
  // A larger unit is used only when it divides evenly, so the text is exact: 1048576 gives "1
  // MiB", 2048 gives "2 KiB", and 1536 stays "1536 bytes".
  if (bytes >= kMiB && bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
  if (bytes >= kKiB && bytes % kKiB == 0) return std::to_string(bytes / kKiB) + " KiB";
  return std::to_string(bytes) + " bytes";
}

FileRead ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes) {
  FileRead out;
  // Non-blocking, so a FIFO opens at once (and is then refused) instead of waiting for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    // Saved at once, because later calls may overwrite errno.
    const int error = errno;
    out.fault = FaultOfOpen(error);
    out.problem = ProblemOfOpen(error);
    return out;
  }
  struct stat s {};
  // Asks about the open descriptor, not the path, so the checks below concern the very file that
  // is read even if the path is replaced meanwhile.
  if (::fstat(fd, &s) != 0) {
    out.fault = FileFault::Unreadable;
    out.problem = "cannot be read: " + ErrnoText(errno);
    ::close(fd);
    return out;
  }
  out.stamp = StampOf(s);
  if (std::string problem = NotRegularProblem(s.st_mode); !problem.empty()) {
    out.fault = FileFault::NotRegular;
    out.problem = std::move(problem);
    ::close(fd);
    return out;
  }
  // Closes the descriptor and drops partial content, so each use must return straight away.
  const auto tooLarge = [&] {
    out.fault = FileFault::TooLarge;
    out.problem = "is larger than " + DescribeByteCount(maxBytes);
    out.bytes.clear();
    ::close(fd);
    return out;
  };
  // Refuses by the reported size before any buffer is allocated. The loop checks again, because
  // the file may grow.
  if (static_cast<std::uint64_t>(s.st_size) > maxBytes) return tooLarge();
  // One byte of room past the expected end notices a file that grew since fstat (without
  // growing the buffer, and copying what was read, for every file that did not).
  out.bytes.resize(static_cast<std::size_t>(s.st_size) + 1);
  std::size_t filled = 0;
  while (true) {
    // A file of 10 bytes gets a buffer of 11. The first read usually fills 10, the next finds room
    // for one byte and returns 0, and the buffer never grows. Only a file that grew gets here.
    if (filled == out.bytes.size()) {
      if (filled >= maxBytes + 1) return tooLarge();
      // Grows by at most 4096 bytes and never past maxBytes + 1, which is just enough to see that
      // the limit was exceeded.
      out.bytes.resize(std::min(maxBytes + 1, filled + 4096));
    }
    const ssize_t n = ::read(fd, out.bytes.data() + filled, out.bytes.size() - filled);
    if (n < 0) {
      // A signal interrupted the read before any data arrived, so it is simply tried again.
      if (errno == EINTR) continue;
      out.fault = FileFault::Unreadable;
      out.problem = "cannot be read: " + ErrnoText(errno);
      out.bytes.clear();
      ::close(fd);
      return out;
    }
    if (n == 0) break;
    filled += static_cast<std::size_t>(n);
    if (filled > maxBytes) return tooLarge();
  }
  // Cuts the spare byte, and also the unused rest when the file shrank after fstat.
  out.bytes.resize(filled);
  ::close(fd);
  return out;
}

FileLookup LookUpFile(const std::filesystem::path& path) {
  FileLookup out;
  struct stat s {};
  // Needs no read permission on the file itself, so a lookup can succeed where ReadRegularFile
  // fails. Symbolic links are followed.
  if (::stat(path.c_str(), &s) != 0) {
    const int error = errno;
    out.fault = FaultOfOpen(error);
    out.problem = out.fault == FileFault::NotFound ? "does not exist" : "cannot be looked at: " + ErrnoText(error);
    return out;
  }
  // Filled before the type check, so a folder or device is reported with its stamp as well as its
  // fault.
  out.stamp = StampOf(s);
  if (std::string problem = NotRegularProblem(s.st_mode); !problem.empty()) {
    out.fault = FileFault::NotRegular;
    out.problem = std::move(problem);
  }
  return out;
}

}  // namespace engine
