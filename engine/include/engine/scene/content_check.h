#pragma once
// Validates a content folder for authors and CI: the build list, then every scene, template and
// data asset under it (sorted by path), each read exactly as the game reads it, in a runtime of
// its own. Register the game's types first. Other JSON files are left to the checkers given for
// their suffix (".inputactions.json") and are otherwise listed as not checked.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/result.h"
#include "engine/scene/content_error.h"

namespace engine {

class Runtime;

// Reads one file of its kind; a failure's message is the fault's text (without the file name).
using ContentFileCheck = std::function<Status(const std::filesystem::path& file)>;

struct ContentCheckReport {
  std::vector<ContentError> errors;
  std::vector<std::string> checked;    // content paths, in order
  std::vector<std::string> unchecked;  // JSON files no checker reads
  bool ok() const { return errors.empty(); }
};

// Runs once in the check's runtime, after its content folder is set and before any file is read:
// other modules load what files refer to (the localization tables) and turn on their own checks.
// Its fault, if any, is reported with the others.
using ContentCheckPreparation = std::function<std::optional<ContentError>(Runtime& runtime)>;

// `extraChecks`: file-name suffix -> checker, for content read by other modules.
ContentCheckReport CheckContent(const std::filesystem::path& folder,
                                const std::map<std::string, ContentFileCheck>& extraChecks = {},
                                const ContentCheckPreparation& prepare = {});

}  // namespace engine
