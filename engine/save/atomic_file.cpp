#include "engine/save/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>

namespace engine::save {
namespace {

std::string ErrnoText(int error) { return std::generic_category().message(error); }

// Writes all of `bytes`, resuming after interrupted or partial writes.
bool WriteAll(int fd, std::string_view bytes, int& error) {
  const char* data = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      error = errno;
      return false;
    }
    data += written;
    left -= static_cast<size_t>(written);
  }
  return true;
}

// Makes the rename itself durable. Best effort: the new file is already in place for every
// reader, and a folder that cannot be opened for syncing is no reason to report a lost write.
void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  (void)::fsync(fd);
  (void)::close(fd);
}

}  // namespace

std::filesystem::path TemporaryPathFor(const std::filesystem::path& target) {
  return target.parent_path() / ("." + target.filename().string() + ".writing");
}

Status WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes, WriteFault fault) {
  const std::filesystem::path folder = target.parent_path();
  std::error_code ec;
  if (!folder.empty()) {
    std::filesystem::create_directories(folder, ec);
    if (ec) return Status::Fail("Could not create the folder '" + folder.string() + "': " + ec.message());
  }

  const std::filesystem::path temporary = TemporaryPathFor(target);
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    return Status::Fail("Could not write '" + target.filename().string() + "': " + ErrnoText(errno));
  }
  int error = 0;
  bool ok = WriteAll(fd, bytes, error);
  if (ok && ::fsync(fd) != 0) {
    ok = false;
    error = errno;
  }
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok && fault == WriteFault::BeforeRename) {
    std::filesystem::remove(temporary, ec);
    return Status::Fail("Could not write '" + target.filename().string() + "': injected write failure");
  }
  if (ok && std::rename(temporary.c_str(), target.c_str()) != 0) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    std::filesystem::remove(temporary, ec);
    return Status::Fail("Could not write '" + target.filename().string() + "': " + ErrnoText(error));
  }
  SyncFolder(folder.empty() ? std::filesystem::path(".") : folder);
  return Status::Ok();
}

Result<std::string> ReadWholeFile(const std::filesystem::path& path) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    return Result<std::string>::Fail("'" + path.filename().string() + "' is a folder, not a file");
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) return Result<std::string>::Fail("Could not open '" + path.filename().string() + "'");
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) return Result<std::string>::Fail("Could not read '" + path.filename().string() + "'");
  return bytes.str();
}

}  // namespace engine::save
