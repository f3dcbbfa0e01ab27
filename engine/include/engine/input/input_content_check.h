#pragma once
// The content check for action assets: files ending in ".inputactions.json" are read exactly
// as the game reads them.
#include <cstddef>
#include <filesystem>
#include <string_view>

#include "engine/core/result.h"

namespace engine::input {

inline constexpr std::string_view kInputActionsSuffix = ".inputactions.json";
// An action asset is a few tens of kilobytes; anything far larger is not one.
inline constexpr std::size_t kMaxInputAssetBytes = 16u * 1024u * 1024u;

// Success when the file reads as an action asset; else the fault (without the file's name).
Status CheckInputActionsFile(const std::filesystem::path& file);

}  // namespace engine::input
