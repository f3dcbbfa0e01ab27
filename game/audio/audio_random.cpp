/*
 * Produces the random numbers for audio from one global state, so every draw shifts the results of
 * all later callers until InitState sets the state again.
 */
#include "audio/audio_random.h"

#include "engine/core/static_reset.h"

namespace GlobalAudio {
namespace {

std::uint64_t g_state = AudioRandom::kDefaultSeed;

// splitmix64: small, fast and well mixed; plenty for picking sounds.
std::uint64_t Next() {
  std::uint64_t z = (g_state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

const bool kReset = engine::RegisterStaticReset([] { AudioRandom::InitState(AudioRandom::kDefaultSeed); });

}  // namespace

int AudioRandom::Range(int minInclusive, int maxExclusive) {
  // An empty range returns without using up a draw.
  if (maxExclusive <= minInclusive) return minInclusive;
  // Subtracting in 64 bits keeps even the widest int range from overflowing.
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(minInclusive + static_cast<std::int64_t>(Next() % span));
}

float AudioRandom::Range(float min, float max) {
  // Keeps the top 24 bits, which a float holds exactly. A unit of 0.25 turns the range 5 to 15
  // into 7.5.
  const float unit = static_cast<float>(Next() >> 40) / static_cast<float>(1u << 24);  // [0, 1)
  return min + (max - min) * unit;
}

void AudioRandom::InitState(std::uint64_t seed) {
  (void)kReset;
  g_state = seed;
}

}  // namespace GlobalAudio
