#pragma once
// Decibels and linear gains: gain = 10^(dB / 20), so -6.0206 dB halves an amplitude.
#include <cmath>

namespace engine::audio {

inline float DecibelsToGain(float decibels) { return std::pow(10.0f, decibels / 20.0f); }
// A gain of 0 or less has no level in decibels; it maps to the mixer's floor of -80 dB.
inline float GainToDecibels(float gain) { return gain > 0.0f ? 20.0f * std::log10(gain) : -80.0f; }

}  // namespace engine::audio
