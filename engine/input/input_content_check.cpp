#include "engine/input/input_content_check.h"

#include <exception>

#include "engine/core/file_read.h"
#include "engine/input/input_action_asset.h"

namespace engine::input {

std::optional<std::string> CheckInputActionsFile(const std::filesystem::path& file) {
  const FileRead text = ReadRegularFile(file, kMaxInputAssetBytes);
  if (!text.ok()) return "cannot be read: it " + text.problem;
  try {
    InputActionAsset::FromJson(text.bytes);
  } catch (const std::exception& e) {
    return e.what();
  }
  return std::nullopt;
}

}  // namespace engine::input
