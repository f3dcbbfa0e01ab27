#pragma once
// The rich-text tags the game's texts use: <color=#RRGGBB>, <color=#RRGGBBAA>, <color=#RGB>,
// <color=name> (black, blue, cyan, green, grey, magenta, orange, purple, red, white, yellow),
// <b>, <i>, <size=N> (canvas units) and <size=N%>, each closed by its </tag>. A '<' that does not
// open one of these, complete with its '>', is text ("<15s" shows as written). A closing tag with
// nothing open is dropped. Text is UTF-8; a malformed byte reads as U+FFFD.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace engine::text {

struct CharStyle {
  Color color = Color::white();
  float size = 36.0f;
  bool bold = false;
  bool italic = false;
  bool operator==(const CharStyle&) const = default;
};

struct StyledChar {
  char32_t codepoint = 0;
  CharStyle style;
};

// The characters of `text` with the style each is drawn in; tags are taken out only when
// `richText` is set.
std::vector<StyledChar> ParseRichText(std::string_view text, const CharStyle& base, bool richText);

// Decodes UTF-8, one code point per character (U+FFFD for malformed bytes).
std::u32string DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t codepoint);

// What a reader sees: the text without the tags that rich text takes out.
std::string VisibleText(std::string_view text, bool richText = true);

}  // namespace engine::text
