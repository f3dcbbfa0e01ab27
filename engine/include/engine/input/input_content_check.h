#pragma once
// The content check for action assets: files ending in ".inputactions.json" are read exactly
// as the game reads them.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::input {

inline constexpr std::string_view kInputActionsSuffix = ".inputactions.json";
// An action asset is a few tens of kilobytes; anything far larger is not one.
inline constexpr std::size_t kMaxInputAssetBytes = 16u * 1024u * 1024u;

// The fault of the file (without its name), or nothing when it reads as an action asset.
std::optional<std::string> CheckInputActionsFile(const std::filesystem::path& file);

}  // namespace engine::input
