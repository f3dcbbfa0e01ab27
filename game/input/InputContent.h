#pragma once
// Where the game's input-action asset lives: input/EntradasGlobais.inputactions.json under the
// content folder. The app sets the folder at start-up (its --content choice); until then the
// folder "content" beside the running program is used.
#include <filesystem>
#include <string>

#include "engine/core/result.h"

class InputContent {
 public:
  InputContent() = delete;

  // The asset's place under the content folder.
  static constexpr const char* kRelativePath = "input/EntradasGlobais.inputactions.json";
  static void SetContentFolder(std::filesystem::path folder);
  static std::filesystem::path ContentFolder();
  static std::filesystem::path EntradasGlobaisPath();
  // The asset text, or a failure naming the file when it cannot be read (missing, not a regular
  // file, too large).
  static engine::Result<std::string> ReadEntradasGlobais();

 private:
  static std::filesystem::path contentFolder_;
};
