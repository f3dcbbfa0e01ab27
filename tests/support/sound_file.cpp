/*
 * Reads one channel out of a raw interleaved float mix and measures how strongly a single
 * frequency sounds in a stretch of it.
 */
#include "sound_file.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>

namespace testing_support {

std::vector<float> ReadMixChannel(const std::filesystem::path& file, int channels, int channel) {
  std::error_code error;
  const auto bytes = std::filesystem::file_size(file, error);
  // An unreadable file gives an empty result, not a failure.
  if (error || channels <= 0) return {};
  std::vector<float> interleaved(static_cast<size_t>(bytes) / sizeof(float));
  std::ifstream raw(file, std::ios::binary);
  raw.read(reinterpret_cast<char*>(interleaved.data()), static_cast<std::streamsize>(interleaved.size() * sizeof(float)));
  std::vector<float> one;
  // For channel 1 of 2 this takes samples 1, 3, 5 and so on.
  for (size_t i = static_cast<size_t>(channel); i < interleaved.size(); i += static_cast<size_t>(channels)) {
    one.push_back(interleaved[i]);
  }
  return one;
}

// Goertzel's algorithm, scaled to amplitude: a sine of 0.5 over whole periods in 48000 samples has
// magnitude 12000, giving 0.5. Samples missing at the end lower the result.
float ToneLevel(const std::vector<float>& samples, size_t from, size_t count, float hertz, int rate) {
  const double w = 2.0 * std::numbers::pi * static_cast<double>(hertz) / rate;
  const double k = 2.0 * std::cos(w);
  double s1 = 0.0, s2 = 0.0;
  for (size_t i = from; i < from + count && i < samples.size(); ++i) {
    const double s = static_cast<double>(samples[i]) + k * s1 - s2;
    s2 = s1;
    s1 = s;
  }
  const double power = s1 * s1 + s2 * s2 - k * s1 * s2;
  // Rounding can push a near-zero power below 0, where the square root would be NaN.
  return static_cast<float>(2.0 * std::sqrt(std::max(0.0, power)) / static_cast<double>(count));
}

}  // namespace testing_support
