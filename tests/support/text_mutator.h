#pragma once
// Seeded mutations of a reader's input for fuzz tests: the same seed gives the same inputs on
// every run, so a failure found once is found again.
#include <cstdint>
#include <string>

namespace testing_support {

class TextMutator {
 public:
  explicit TextMutator(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ULL + 1) {}

  // `original` with one to four edits: a byte flipped, dropped, doubled or put in; a span cut,
  // copied or moved; or a piece a reader must survive put in (brackets and quotes, numbers out
  // of every range, deep nesting, bytes that are not UTF-8).
  std::string Mutate(const std::string& original);

  // A number from 0 to `bound` - 1.
  std::uint64_t Below(std::uint64_t bound);

 private:
  std::uint64_t Next();
  std::uint64_t state_;
};

}  // namespace testing_support
