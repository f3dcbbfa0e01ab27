/*
 * Turns UTF-8 text with inline tags into a flat list of code points, each carrying the style in
 * force where it stands. The parser walks the bytes once: at a '<' it asks ReadTag about the span
 * up to '>', and a known tag changes the running style and emits nothing. Everything else,
 * including a tag that cannot be read, is decoded and emitted as ordinary characters. VisibleText
 * runs the same parser and encodes the result again, so both agree on what counts as a tag.
 */
#include "engine/text/rich_text.h"

#include <cstdlib>
#include <optional>

namespace engine::text {

namespace {

// Stands in for malformed input, so bad bytes show up as a character and decoding never has to
// fail.
constexpr char32_t kReplacement = 0xFFFD;

// Decodes one code point at `i`, moving `i` past it.
char32_t NextCodepoint(std::string_view s, size_t& i) {
  // Plain char may be signed; without the cast, bytes from 0x80 up could turn negative and pass
  // the ASCII test below.
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = byte(i);
  int extra = 0;
  char32_t cp = 0;
  if (c < 0x80) {
    ++i;
    return c;
  } else if ((c & 0xE0) == 0xC0) {
    extra = 1;
    cp = c & 0x1F;
  } else if ((c & 0xF0) == 0xE0) {
    extra = 2;
    cp = c & 0x0F;
  } else if ((c & 0xF8) == 0xF0) {
    extra = 3;
    cp = c & 0x07;
  } else {
    ++i;
    return kReplacement;
  }
  // The last byte needed sits at i + extra. If the text ends before it, only the lead byte is
  // consumed, and the bytes after it are decoded on their own.
  if (i + static_cast<size_t>(extra) >= s.size()) {
    ++i;
    return kReplacement;
  }
  for (int k = 1; k <= extra; ++k) {
    const unsigned char cc = byte(i + static_cast<size_t>(k));
    // A byte that is not of the form 10xxxxxx may start the next character, so it is left unread:
    // only the lead byte is replaced.
    if ((cc & 0xC0) != 0x80) {
      ++i;
      return kReplacement;
    }
    // Each continuation byte adds six low bits. For C3 A9 the lead gives 3, and 3 << 6 | 0x29 is
    // 0xE9.
    cp = (cp << 6) | (cc & 0x3F);
  }
  // Overlong forms and surrogates are not characters.
  static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
  // From here the sequence is well formed, so it is skipped whole even when its value is rejected,
  // giving one replacement character rather than one per byte.
  i += static_cast<size_t>(extra) + 1;
  if (cp < kMinimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacement;
  return cp;
}

std::optional<Color> NamedColor(std::string_view name) {
  struct Named {
    std::string_view name;
    Color color;
  };
  static constexpr Named kNames[] = {
      {"black", {0, 0, 0, 1}},
      {"blue", {0, 0, 1, 1}},
      {"cyan", {0, 1, 1, 1}},
      {"green", {0, 0.5019608f, 0, 1}},
      {"grey", {0.5019608f, 0.5019608f, 0.5019608f, 1}},
      {"magenta", {1, 0, 1, 1}},
      {"orange", {1, 0.5019608f, 0, 1}},
      {"purple", {0.627451f, 0.1254902f, 0.9411765f, 1}},
      {"red", {1, 0, 0, 1}},
      {"white", {1, 1, 1, 1}},
      {"yellow", {1, 1, 0, 1}},
  };
  // The match is exact and case-sensitive: "Red" is not found, which leaves its tag visible in the
  // text.
  for (const auto& n : kNames) {
    if (n.name == name) return n.color;
  }
  return std::nullopt;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Accepts a colour name or '#' with 3, 4, 6 or 8 hex digits, optionally in double quotes. Forms
// without an alpha part are opaque.
std::optional<Color> ParseColor(std::string_view v) {
  if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
  if (v.empty()) return std::nullopt;
  if (v.front() != '#') return NamedColor(v);
  const std::string_view hex = v.substr(1);
  // All digits are checked before any channel is read, so HexDigit cannot return -1 inside the
  // lambda below.
  for (char c : hex) {
    if (HexDigit(c) < 0) return std::nullopt;
  }
  const auto channel = [&](size_t at, size_t width) {
    // A single digit is doubled, as in CSS: 'f' gives 15 * 17 = 255 and '8' gives 136, the same as
    // "88". Two digits give 16 * high + low.
    const int value = width == 1 ? HexDigit(hex[at]) * 17 : HexDigit(hex[at]) * 16 + HexDigit(hex[at + 1]);
    return static_cast<float>(value) / 255.0f;
  };
  switch (hex.size()) {
    case 3: return Color{channel(0, 1), channel(1, 1), channel(2, 1), 1.0f};
    case 4: return Color{channel(0, 1), channel(1, 1), channel(2, 1), channel(3, 1)};
    case 6: return Color{channel(0, 2), channel(2, 2), channel(4, 2), 1.0f};
    case 8: return Color{channel(0, 2), channel(2, 2), channel(4, 2), channel(6, 2)};
    default: return std::nullopt;
  }
}

// "N" or "N%" of the size in force; a number only (no sign, no units).
std::optional<float> ParseSize(std::string_view v, float current) {
  bool percent = false;
  if (!v.empty() && v.back() == '%') {
    percent = true;
    v.remove_suffix(1);
  }
  if (v.empty()) return std::nullopt;
  bool dot = false;
  // Only digits and one dot pass, which also keeps out the exponents, hex, "inf" and "nan" that
  // strtof would accept.
  for (char c : v) {
    if (c == '.' && !dot) {
      dot = true;
    } else if (c < '0' || c > '9') {
      return std::nullopt;
    }
  }
  // strtof needs a terminated string and a view has no terminator, hence the copy. With 20 in
  // force, "50%" gives 10 and "50" gives 50.
  const float n = std::strtof(std::string(v).c_str(), nullptr);
  return percent ? current * n / 100.0f : n;
}

enum class TagKind { Color, Bold, Italic, Size };

struct Tag {
  TagKind kind;
  bool closing = false;
  CharStyle opened;  // for an opening tag: the style it sets
};

// The tag spelled by `body` (between '<' and '>'), or nothing when it is not one we read.
std::optional<Tag> ReadTag(std::string_view body, const CharStyle& current) {
  if (body.empty()) return std::nullopt;
  // Closing tags must match exactly. They carry an empty style, since closing uses saved state
  // rather than a new value.
  if (body.front() == '/') {
    const std::string_view name = body.substr(1);
    if (name == "color") return Tag{TagKind::Color, true, {}};
    if (name == "b") return Tag{TagKind::Bold, true, {}};
    if (name == "i") return Tag{TagKind::Italic, true, {}};
    if (name == "size") return Tag{TagKind::Size, true, {}};
    return std::nullopt;
  }
  // Starts from the style in force, so the one attribute the tag names is changed and the rest
  // carry over.
  CharStyle next = current;
  if (body == "b") {
    next.bold = true;
    return Tag{TagKind::Bold, false, next};
  }
  if (body == "i") {
    next.italic = true;
    return Tag{TagKind::Italic, false, next};
  }
  const size_t eq = body.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  const std::string_view name = body.substr(0, eq);
  const std::string_view value = body.substr(eq + 1);
  if (name == "color") {
    const auto c = ParseColor(value);
    // A bad value rejects the whole tag, so the caller prints it as text instead of applying a
    // default.
    if (!c) return std::nullopt;
    next.color = *c;
    return Tag{TagKind::Color, false, next};
  }
  if (name == "size") {
    const auto s = ParseSize(value, current.size);
    if (!s) return std::nullopt;
    next.size = *s;
    return Tag{TagKind::Size, false, next};
  }
  return std::nullopt;
}

// An opening tag saves the value in force and sets its own; its closing tag puts the saved one
// back (a closing tag with nothing open changes nothing).
template <class T>
void Nest(std::vector<T>& saved, T& current, const T& opened, bool closing) {
  if (!closing) {
    saved.push_back(current);
    current = opened;
  } else if (!saved.empty()) {
    current = saved.back();
    saved.pop_back();
  }
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  // NextCodepoint moves i forward by at least one byte on every path, so the loop ends even on
  // malformed input.
  for (size_t i = 0; i < text.size();) out.push_back(NextCodepoint(text, i));
  return out;
}

// The inverse of NextCodepoint for valid code points: the value picks the length, then six bits go
// into each trailing byte. 0xE9 becomes C3 A9. The value is not checked here.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string VisibleText(std::string_view text, bool richText) {
  // Plain text is returned byte for byte. The rich path decodes and encodes again, so malformed
  // bytes come out of it as U+FFFD.
  if (!richText) return std::string(text);
  std::string out;
  for (const StyledChar& c : ParseRichText(text, CharStyle{}, true)) AppendUtf8(out, c.codepoint);
  return out;
}

std::vector<StyledChar> ParseRichText(std::string_view text, const CharStyle& base, bool richText) {
  std::vector<StyledChar> out;
  out.reserve(text.size());
  // Each attribute has its own stack: a closing tag restores only what its opening tag set.
  std::vector<Color> colors;
  std::vector<float> sizes;
  // Bold and italic are on or off, so a depth count does the work of a stack.
  int bold = 0;
  int italic = 0;
  CharStyle style = base;
  for (size_t i = 0; i < text.size();) {
    if (richText && text[i] == '<') {
      const size_t close = text.find('>', i + 1);
      const size_t nextOpen = text.find('<', i + 1);
      // The '>' must come before any further '<'. In "a < b <i>c</i>" the first '<' is thus kept
      // as text and does not swallow the real tag.
      if (close != std::string_view::npos && (nextOpen == std::string_view::npos || close < nextOpen)) {
        if (auto tag = ReadTag(text.substr(i + 1, close - i - 1), style)) {
          switch (tag->kind) {
            case TagKind::Color: Nest(colors, style.color, tag->opened.color, tag->closing); break;
            case TagKind::Size: Nest(sizes, style.size, tag->opened.size, tag->closing); break;
            case TagKind::Bold:
              // The count stops at zero, so a stray closing tag cannot cancel a later opening one.
              bold = tag->closing ? (bold > 0 ? bold - 1 : 0) : bold + 1;
              // A base style that is already bold stays bold after every tag is closed.
              style.bold = base.bold || bold > 0;
              break;
            case TagKind::Italic:
              italic = tag->closing ? (italic > 0 ? italic - 1 : 0) : italic + 1;
              style.italic = base.italic || italic > 0;
              break;
          }
          i = close + 1;
          continue;
        }
      }
    }
    // Also reached by a '<' that starts no known tag. Only that one character is consumed, and
    // scanning resumes right after it.
    out.push_back({NextCodepoint(text, i), style});
  }
  return out;
}

}  // namespace engine::text
