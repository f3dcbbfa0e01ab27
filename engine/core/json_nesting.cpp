/*
 * Measures how deeply arrays and objects nest in JSON text without parsing it, in a single loop
 * with no recursion. Both public functions rest on Scan, one with no limit and one that stops at
 * the first bracket too deep.
 */
#include "engine/core/json_nesting.h"

namespace engine {
namespace {

// Scans `text`; stops at the first place deeper than `limit` (when limit >= 0) and reports it.
struct NestingScan {
  int deepest = 0;
  size_t tooDeepAt = std::string_view::npos;
};

// Brackets inside strings do not count, and a stray closing bracket at depth 0 is ignored. For
// {"a":[1]} the deepest level is 2; with a limit of 1 the scan stops at index 5, the '['.
NestingScan Scan(std::string_view text, int limit) {
  NestingScan scan;
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        ++i;  // the escaped character cannot end the string
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > scan.deepest) scan.deepest = depth;
      if (limit >= 0 && depth > limit) {
        scan.tooDeepAt = i;
        return scan;
      }
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return scan;
}

}  // namespace

int JsonNestingDepth(std::string_view text) { return Scan(text, -1).deepest; }

// Returns nullopt when the text is within the limit; a negative maxDepth switches the limit off.
std::optional<std::string> CheckJsonNesting(std::string_view text, int maxDepth) {
  const NestingScan scan = Scan(text, maxDepth);
  if (scan.tooDeepAt == std::string_view::npos) return std::nullopt;
  size_t line = 1;
  for (size_t i = 0; i < scan.tooDeepAt; ++i) line += text[i] == '\n' ? 1 : 0;
  return "nested deeper than " + std::to_string(maxDepth) + " levels (line " + std::to_string(line) + ")";
}

}  // namespace engine
