/*
 * Resolves the content folder and reads the input-action asset below it. The path is rebuilt on
 * each call, so a folder set later takes effect at the next read.
 */
#include "input/InputContent.h"

#include <system_error>

#include "engine/core/file_read.h"
#include "engine/core/static_reset.h"
#include "engine/input/input_content_check.h"

std::filesystem::path InputContent::contentFolder_;

namespace {
const bool kRegistered = engine::RegisterStaticReset([] { InputContent::SetContentFolder({}); });
}

void InputContent::SetContentFolder(std::filesystem::path folder) { contentFolder_ = std::move(folder); }

std::filesystem::path InputContent::ContentFolder() {
  (void)kRegistered;
  if (!contentFolder_.empty()) return contentFolder_;
  std::error_code error;
  // The fallback follows the Linux link to the running executable: /opt/game/run gives
  // /opt/game/content. When the link cannot be read, the relative path "content" is returned,
  // which depends on the working directory.
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path("content") : program.parent_path() / "content";
}

std::filesystem::path InputContent::EntradasGlobaisPath() { return ContentFolder() / kRelativePath; }

engine::Result<std::string> InputContent::ReadEntradasGlobais() {
  const std::filesystem::path path = EntradasGlobaisPath();
  engine::FileRead file = engine::ReadRegularFile(path, engine::input::kMaxInputAssetBytes);
  if (!file.ok()) return engine::Result<std::string>::Fail(path.string() + ": cannot be read: it " + file.problem);
  return std::move(file.bytes);
}
