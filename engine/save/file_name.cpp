/*
 * Checks a save file name against a few rules and returns the reason for the first one broken, or
 * nullopt when none is.
 */
#include "engine/save/file_name.h"

namespace engine::save {

std::optional<std::string> CheckFileName(std::string_view name) {
  const std::string quoted = "'" + std::string(name) + "'";
  if (name.empty()) return std::string("A save file name must not be empty");
  if (name == ".") return "The save file name " + quoted + " names the data folder itself";
  if (name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos) {
    return "The save file name " + quoted + " holds a path separator";
  }
  // Refused anywhere in the name, so "a..b" fails as well as "..".
  if (name.find("..") != std::string_view::npos) return "The save file name " + quoted + " holds \"..\"";
  if (name.find('\0') != std::string_view::npos) return std::string("A save file name must not hold a NUL character");
  return std::nullopt;
}

}  // namespace engine::save
