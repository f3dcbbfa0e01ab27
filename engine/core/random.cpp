/*
 * A small seedable generator with 64 bits of state, and the Random functions that draw from the
 * current runtime's instance.
 */
#include "engine/core/random.h"

#include "engine/core/runtime.h"

namespace engine {

// Stepping before and after adding the seed mixes it into the state, so the same seed and
// increment repeat the same sequence.
void RandomGenerator::Seed(std::uint64_t seed) {
  state_ = 0;
  NextUInt();
  state_ += seed;
  NextUInt();
}

std::uint32_t RandomGenerator::NextUInt() {
  const std::uint64_t old = state_;
  state_ = old * 6364136223846793005ull + increment_;
  const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rot = static_cast<std::uint32_t>(old >> 59u);
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

// Uses the top 24 bits, which a float holds exactly; the last factor stretches the largest,
// 16777215, to 1, so both ends can occur.
float RandomGenerator::Value() { return static_cast<float>(NextUInt() >> 8) / static_cast<float>(1u << 24) * (16777216.0f / 16777215.0f); }

float RandomGenerator::Range(float min, float max) {
  const float t = Value();
  return min + (max - min) * t;
}

// Leaves max out: Range(3, 7) has a span of 4, so a draw of 10 gives 3 + 10 % 4 = 5.
int RandomGenerator::Range(int min, int max) {
  if (max <= min) return min;
  // Widened first, as max - min can overflow an int.
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
  return min + static_cast<int>(NextUInt() % span);
}

namespace Random {
void InitState(std::uint64_t seed) { Runtime::Get().random().Seed(seed); }
float value() { return Runtime::Get().random().Value(); }
float Range(float min, float max) { return Runtime::Get().random().Range(min, max); }
int Range(int min, int max) { return Runtime::Get().random().Range(min, max); }
}  // namespace Random

}  // namespace engine
