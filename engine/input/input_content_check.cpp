#include "engine/input/input_content_check.h"

#include <fstream>
#include <sstream>

#include "engine/input/input_action_asset.h"
#include "engine/input/input_error.h"

namespace engine::input {

std::optional<std::string> CheckInputActionsFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return "cannot be read";
  std::ostringstream text;
  text << in.rdbuf();
  try {
    InputActionAsset::FromJson(text.str());
  } catch (const InputAssetError& e) {
    return e.what();
  }
  return std::nullopt;
}

}  // namespace engine::input
