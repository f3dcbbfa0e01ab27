#include "content_check.h"

#include <fstream>
#include <sstream>

#include "engine/input/input_action_asset.h"
#include "engine/input/input_error.h"
#include "engine/localization/content_check.h"

namespace wheelchair {

namespace {

// The input action asset is read by the input module, not the scene module.
std::optional<std::string> CheckInputActions(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::string("the file cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  try {
    engine::input::InputActionAsset::FromJson(text.str(), file.filename().string());
  } catch (const engine::input::InputError& e) {
    return std::string(e.what());
  }
  return std::nullopt;
}

}  // namespace

engine::ContentCheckReport CheckContentFolder(const std::filesystem::path& folder) {
  return engine::CheckContent(folder, {{".inputactions.json", &CheckInputActions}},
                              &engine::localization::PrepareContentCheck);
}

int RunContentCheck(const std::filesystem::path& folder, std::FILE* out, std::FILE* err) {
  const engine::ContentCheckReport report = CheckContentFolder(folder);
  for (const auto& e : report.errors) std::fprintf(err, "%s\n", e.ToString().c_str());
  for (const auto& path : report.unchecked) std::fprintf(out, "not checked (no reader for it): %s\n", path.c_str());
  std::fprintf(report.ok() ? out : err, "%s: %zu files checked, %zu with errors\n", folder.string().c_str(),
               report.checked.size(), report.errors.size());
  return report.ok() ? 0 : 1;
}

}  // namespace wheelchair
