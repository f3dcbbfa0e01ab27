#pragma once
// The text of the package's files: one JSON object, read member by member. A member whose value
// cannot be read (nested too deep, a number beyond the double range, not JSON) is kept as its
// text and its problem, so the rest of the file reads and a rewrite leaves that member as it was.
// Only the object's own shape (braces, keys, separators) decides whether the file is damaged.
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/save/result.h"

namespace engine::save::detail {

// Deepest nesting a member's value may have (an entry {"type","value": ...} is one level).
inline constexpr int kMaxMemberDepth = 32;
// Largest file the package reads; the game's files hold a few kilobytes.
inline constexpr std::size_t kMaxFileBytes = 8u * 1024u * 1024u;

struct KeptMember {
  std::string text;     // the value's text, verbatim
  std::string problem;  // why it cannot be read
};

struct ObjectFile {
  nlohmann::json members = nlohmann::json::object();       // the readable members
  std::map<std::string, KeptMember, std::less<>> kept;  // the unreadable ones
  bool Contains(std::string_view key) const { return members.contains(key) || kept.contains(key); }
  void Erase(std::string_view key);
};

// Fails with "it is not valid JSON (line 3)" or "its top level is not an object".
Result<ObjectFile> ParseObjectFile(std::string_view text);
// The file's text: members sorted by key, two-space indents, a closing line break.
Result<std::string> PrintObjectFile(const ObjectFile& file);

}  // namespace engine::save::detail
