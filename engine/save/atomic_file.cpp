#include "engine/save/atomic_file.h"

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <system_error>

namespace engine::save {
namespace {

constexpr std::string_view kTemporarySuffix = ".writing";

std::string ErrnoText(int error) { return std::generic_category().message(error); }

// The seam's verdict on one step: the error to fail with, or 0.
int Step(const WriteOptions& options, WriteStep step) {
  return options.failures != nullptr ? options.failures->TakeWriteStep(step) : 0;
}

bool Stopped(const WriteOptions& options) { return options.failures != nullptr && options.failures->stopped; }

// Writes all of `bytes`, resuming after interrupted or partial writes; 0 or the error.
int WriteAll(int fd, std::string_view bytes, const WriteOptions& options) {
  const std::size_t chunk = options.failures != nullptr && options.failures->writeChunkBytes > 0
                                ? options.failures->writeChunkBytes
                                : bytes.size();
  const char* data = bytes.data();
  std::size_t left = bytes.size();
  do {
    if (const int injected = Step(options, WriteStep::Write)) return injected;
    const ssize_t written = ::write(fd, data, std::min(left, chunk));
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    data += written;
    left -= static_cast<std::size_t>(written);
  } while (left > 0);
  return 0;
}

// Makes the rename itself durable. Best effort: the new file is already in place for every
// reader, and a folder that cannot be flushed is no reason to report a lost write.
void SyncFolder(const std::filesystem::path& folder, const WriteOptions& options) {
  if (Step(options, WriteStep::SyncFolder) != 0) return;
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  (void)::fsync(fd);
  (void)::close(fd);
}

// Moves the finished temporary file to `target`; without `replace`, an existing target stays.
int Publish(const std::filesystem::path& temporary, const std::filesystem::path& target, bool replace) {
  if (replace) return ::rename(temporary.c_str(), target.c_str()) == 0 ? 0 : errno;
  if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // A file system without the flag: a hard link fails the same way when the target exists.
  if (::link(temporary.c_str(), target.c_str()) != 0) return errno;
  ::unlink(temporary.c_str());
  return 0;
}

// Opens a new temporary file for `target`, refusing links and files already there.
int OpenTemporary(const std::filesystem::path& target, std::filesystem::path& temporary, int& error) {
  static std::atomic<unsigned> next{0};
  const std::string prefix = "." + target.filename().string() + "." + std::to_string(::getpid()) + "-";
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = target.parent_path() / (prefix + std::to_string(next++) + std::string(kTemporarySuffix));
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0) return fd;
    error = errno;
    if (error != EEXIST) return -1;
  }
  return -1;
}

}  // namespace

Result<FileStamp> WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                                      const WriteOptions& options) {
  const std::string name = target.filename().string();
  const auto fail = [&](const std::string& why) { return Result<FileStamp>::Fail("Could not write '" + name + "': " + why); };
  if (Stopped(options)) return fail("the game has stopped");
  const bool injected = options.failures != nullptr && options.failures->ConsumeWriteFailure(name);

  const std::filesystem::path folder = target.parent_path();
  std::error_code ec;
  if (!folder.empty()) {
    std::filesystem::create_directories(folder, ec);
    if (ec) return Result<FileStamp>::Fail("Could not create the folder '" + folder.string() + "': " + ec.message());
  }

  std::filesystem::path temporary;
  int error = Step(options, WriteStep::Open);
  const int fd = error == 0 ? OpenTemporary(target, temporary, error) : -1;
  if (fd < 0) return fail(ErrnoText(error));
  // On failure: the temporary goes, unless the seam stopped the game (a crash cleans nothing).
  const auto abandon = [&](const std::string& why) {
    ::close(fd);
    if (!Stopped(options)) ::unlink(temporary.c_str());
    return fail(why);
  };
  if ((error = WriteAll(fd, bytes, options)) != 0) return abandon(ErrnoText(error));
  if ((error = Step(options, WriteStep::Sync)) == 0 && ::fsync(fd) != 0) error = errno;
  if (error != 0) return abandon(ErrnoText(error));
  struct stat written {};
  const bool stamped = ::fstat(fd, &written) == 0;
  if (injected) return abandon("injected write failure");
  if ((error = Step(options, WriteStep::Rename)) != 0 || (error = Publish(temporary, target, options.replace)) != 0) {
    return abandon(ErrnoText(error));
  }
  ::close(fd);
  SyncFolder(folder.empty() ? std::filesystem::path(".") : folder, options);
  if (Stopped(options)) return fail("the game has stopped");
  // The stamp as the file now stands (the rename moved its change time), when it is still ours.
  FileLookup now = LookUpFile(target);
  if (!stamped || !now.ok() || now.stamp.inode != static_cast<std::uint64_t>(written.st_ino)) return FileStamp{};
  return now.stamp;
}

bool IsTemporaryFileName(std::string_view name) {
  return name.size() > 1 + kTemporarySuffix.size() && name.front() == '.' && name.ends_with(kTemporarySuffix);
}

int RemoveStaleTemporaries(const std::filesystem::path& folder) {
  int removed = 0;
  std::error_code ec;
  for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::directory_iterator();
       it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!IsTemporaryFileName(name) || !it->is_regular_file(ec)) continue;
    // ".<target>.<pid>-<n>.writing": kept while another process of that number lives (this
    // one, just started, has none in flight); any other form is an earlier version's.
    const std::string_view stem = std::string_view(name).substr(0, name.size() - kTemporarySuffix.size());
    const size_t dash = stem.rfind('-');
    const size_t dot = dash == std::string_view::npos ? std::string_view::npos : stem.rfind('.', dash);
    if (dot != std::string_view::npos) {
      int pid = 0;
      const auto [end, parsed] = std::from_chars(stem.data() + dot + 1, stem.data() + dash, pid);
      const bool alive = parsed == std::errc() && end == stem.data() + dash && pid > 0 && pid != ::getpid() &&
                         (::kill(pid, 0) == 0 || errno != ESRCH);
      if (alive) continue;
    }
    if (std::filesystem::remove(it->path(), ec)) ++removed;
  }
  return removed;
}

}  // namespace engine::save
