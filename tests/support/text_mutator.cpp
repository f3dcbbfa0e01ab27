/*
 * Derives damaged variants of an input text from a 64-bit counter-based generator. Each edit draws
 * a position, then a kind of edit, then whatever that kind needs, all from the same state. Adding,
 * removing or reordering a draw therefore changes every later result for a given seed.
 */
#include "text_mutator.h"

#include <array>
#include <string_view>

namespace testing_support {

namespace {

// 1e400 overflows a double and 1e-400 underflows it; -2147483649 is one below the 32-bit minimum;
// \xc3 is a UTF-8 lead byte without its continuation.
constexpr std::array<std::string_view, 22> kPieces = {
    "{", "}", "[", "]", "\"", ",", ":", "\\", "1e400", "-1e400", "1e-400", "99999999999999999999999",
    "-0", "NaN", "null", "true", "\"\\u0000\"", "\xff\xfe", "\xc3", "0.1", "-2147483649", "\n",
};

}  // namespace

std::uint64_t TextMutator::Next() {
  // splitmix64: small, fast and the same everywhere.
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

// A zero bound returns without drawing, so the state does not advance.
std::uint64_t TextMutator::Below(std::uint64_t bound) { return bound == 0 ? 0 : Next() % bound; }

std::string TextMutator::Mutate(const std::string& original) {
  std::string text = original;
  const int edits = 1 + static_cast<int>(Below(4));
  for (int e = 0; e < edits; ++e) {
    // The position may equal the size, so inserts can append; the guarded edits then do nothing,
    // as they do on empty text.
    const size_t at = static_cast<size_t>(Below(text.size() + 1));
    switch (Below(8)) {
      case 0:
        if (at < text.size()) text[at] = static_cast<char>(text[at] ^ static_cast<char>(1u << Below(8)));
        break;
      case 1:
        if (at < text.size()) text.erase(at, 1 + static_cast<size_t>(Below(8)));
        break;
      case 2:
        if (at < text.size()) text.insert(at, 1, text[at]);
        break;
      case 3: text.insert(at, 1, static_cast<char>(Below(256))); break;
      case 4: {  // cut a span
        const size_t length = static_cast<size_t>(Below(64));
        if (at < text.size()) text.erase(at, length);
        break;
      }
      case 5: {  // copy a span elsewhere
        const size_t from = static_cast<size_t>(Below(text.size() + 1));
        // substr clamps the length at the end of the text, and a start equal to the size yields an
        // empty span.
        const std::string span = text.substr(from, static_cast<size_t>(Below(128)));
        text.insert(at, span);
        break;
      }
      case 6: text.insert(at, kPieces[static_cast<size_t>(Below(kPieces.size()))]); break;
      default: {  // nesting far deeper than any reader allows
        const size_t depth = 100 + static_cast<size_t>(Below(20000));
        // Depth runs from 100 to 20099, and nothing closes the brackets.
        text.insert(at, std::string(depth, Below(2) == 0 ? '[' : '{'));
        break;
      }
    }
  }
  return text;
}

}  // namespace testing_support
