/*
 * Prepares the localization service for a content check: it turns reference checks on, then loads
 * the settings file and puts it to use. A file that is absent or does not load as
 * LocalizationSettings gives no error here, while settings refused by Use do.
 */
#include "engine/localization/content_check.h"

#include <filesystem>

#include "engine/localization/localization_service.h"
#include "engine/scene/content_library.h"

namespace engine::localization {

std::optional<ContentError> PrepareContentCheck(Runtime& runtime) {
  auto& localization = runtime.Service<LocalizationService>();
  localization.set_checkReferences(true);
  auto& content = runtime.Service<ContentLibrary>();
  const std::string settings(kSettingsPath);
  std::error_code ec;
  // With an error_code the query does not throw, and a failed one counts as no file.
  if (!std::filesystem::is_regular_file(content.FileOf(settings), ec)) return std::nullopt;
  auto* loaded = dynamic_cast<LocalizationSettings*>(content.LoadAsset(settings).value_or(nullptr));
  if (loaded == nullptr) return std::nullopt;
  if (Status used = localization.Use(*loaded); !used) return ContentError{settings, {}, {}, {}, used.message()};
  return std::nullopt;
}

}  // namespace engine::localization
