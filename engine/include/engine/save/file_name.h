#pragma once
// Save files are plain names inside the data folder, never paths.
#include <optional>
#include <string>
#include <string_view>

namespace engine::save {

// Why `name` cannot name a save file, or nothing when it can. Refused: empty names, "." and any
// name holding '/', '\\', ".." or a NUL character (each could reach outside the data folder or
// cut the name short).
std::optional<std::string> CheckFileName(std::string_view name);

}  // namespace engine::save
