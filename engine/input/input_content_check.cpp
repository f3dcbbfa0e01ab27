/*
 * Checks an input actions file by reading it up to a size limit and parsing it, keeping the status
 * and dropping the asset.
 */
#include "engine/input/input_content_check.h"

#include "engine/core/file_read.h"
#include "engine/input/input_action_asset.h"

namespace engine::input {

Status CheckInputActionsFile(const std::filesystem::path& file) {
  const FileRead text = ReadRegularFile(file, kMaxInputAssetBytes);
  if (!text.ok()) return Status::Fail("cannot be read: it " + text.problem);
  return InputActionAsset::FromJson(text.bytes).status();
}

}  // namespace engine::input
