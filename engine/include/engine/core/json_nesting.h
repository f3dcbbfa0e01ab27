#pragma once
// A guard for JSON text from outside (files, replay lines): how deep its arrays and objects nest,
// found in one pass over the text without parsing it, so a hostile file is refused before any
// reader recurses into it or builds it.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The deepest nesting of arrays and objects in `text` (0 for a scalar), brackets inside strings
// not counted. The text need not be valid JSON.
int JsonNestingDepth(std::string_view text);

// "nested deeper than 64 levels (line 3)" when `text` nests deeper than `maxDepth`, else nothing.
std::optional<std::string> CheckJsonNesting(std::string_view text, int maxDepth);

}  // namespace engine
