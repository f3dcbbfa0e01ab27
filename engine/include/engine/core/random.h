#pragma once
// Random numbers in ranges. Each runtime has its own generator, seeded with 0 unless the app
// passes a seed, so a run with the same seed and input repeats exactly.
#include <cstdint>

namespace engine {

// A small permuted congruential generator (PCG32).
class RandomGenerator {
 public:
  explicit RandomGenerator(std::uint64_t seed = 0) { Seed(seed); }
  void Seed(std::uint64_t seed);
  std::uint32_t NextUInt();
  // Uniform in [0, 1].
  float Value();
  // Uniform in [min, max] (either order).
  float Range(float min, float max);
  // Uniform in [min, max); min when max <= min.
  int Range(int min, int max);

 private:
  std::uint64_t state_ = 0;
  std::uint64_t increment_ = 1442695040888963407ull;
};

namespace Random {
void InitState(std::uint64_t seed);
float value();
float Range(float min, float max);
int Range(int min, int max);
}  // namespace Random

}  // namespace engine
