#pragma once
// The seeded generator behind the audio's random choices (list picks, random pitch, ambient
// intervals). It starts from a fixed seed, so a run with the same input repeats exactly.
#include <cstdint>

namespace GlobalAudio {

class AudioRandom {
 public:
  // A whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // A number from `min` up to `max`, evenly spread (the bounds may come in either order).
  static float Range(float min, float max);
  static void InitState(std::uint64_t seed);

  static constexpr std::uint64_t kDefaultSeed = 0x5EED0A0D10ull;
};

}  // namespace GlobalAudio
