#include "input/InputContent.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/static_reset.h"
#include "engine/input/input_error.h"

std::filesystem::path InputContent::contentFolder_;

namespace {
const bool kRegistered = engine::RegisterStaticReset([] { InputContent::SetContentFolder({}); });
}

void InputContent::SetContentFolder(std::filesystem::path folder) { contentFolder_ = std::move(folder); }

std::filesystem::path InputContent::ContentFolder() {
  (void)kRegistered;
  if (!contentFolder_.empty()) return contentFolder_;
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path("content") : program.parent_path() / "content";
}

std::filesystem::path InputContent::EntradasGlobaisPath() {
  return ContentFolder() / "input" / "EntradasGlobais.inputactions.json";
}

std::string InputContent::ReadEntradasGlobais() {
  const std::filesystem::path path = EntradasGlobaisPath();
  std::ifstream file(path, std::ios::binary);
  if (!file) throw engine::input::InputAssetError(path.string() + ": cannot be read");
  std::ostringstream text;
  text << file.rdbuf();
  if (file.bad()) throw engine::input::InputAssetError(path.string() + ": cannot be read");
  return text.str();
}
