#pragma once
// Reading a mix that a sound device wrote (SDL's disk driver: interleaved 32-bit floats, no
// header) and measuring how loud a tone is in a stretch of it.
#include <cstddef>
#include <filesystem>
#include <vector>

namespace testing_support {

// One channel of the interleaved float samples in `file` (empty when it cannot be read).
std::vector<float> ReadMixChannel(const std::filesystem::path& file, int channels, int channel = 0);

// The amplitude of the `hertz` tone in samples [from, from + count) (Goertzel).
float ToneLevel(const std::vector<float>& samples, size_t from, size_t count, float hertz, int rate);

}  // namespace testing_support
