#pragma once
// --check-content: every content file read as the game reads it; errors to stderr.
#include <cstdio>
#include <filesystem>

#include "engine/scene/content_check.h"

namespace wheelchair {

// Every file of the folder, the input actions included. The game's types must be registered.
engine::ContentCheckReport CheckContentFolder(const std::filesystem::path& folder);

// 0 when the content is sound, 1 when any file has an error.
int RunContentCheck(const std::filesystem::path& folder, std::FILE* out, std::FILE* err);

}  // namespace wheelchair
