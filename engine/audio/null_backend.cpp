/*
 * Turns elapsed game time into mixed audio with no sound device, keeping the newest samples for
 * inspection. Advance converts seconds to whole frames, has the service render them and appends
 * the block to the kept output, while SetOutputLimit decides how much is kept, down to nothing at
 * all.
 */
#include <algorithm>
#include <cmath>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_service.h"

namespace engine::audio {

namespace {
constexpr double kDefaultKeptSeconds = 5.0;  // 1.9 MB of stereo floats at 48 kHz
}

NullAudioBackend::NullAudioBackend(int sampleRate, int channels)
    : sampleRate_(std::max(1, sampleRate)),
      channels_(std::clamp(channels, 1, 8)),
      outputLimit_(static_cast<std::size_t>(kDefaultKeptSeconds * sampleRate_)) {}

void NullAudioBackend::SetOutputLimit(std::size_t frames) {
  outputLimit_ = frames;
  const std::size_t keep = outputLimit_ * static_cast<std::size_t>(channels_);
  if (output_.size() > keep) output_.erase(output_.begin(), output_.end() - static_cast<std::ptrdiff_t>(keep));
}

void NullAudioBackend::Advance(AudioService& service, double seconds) {
  // Written this way round so NaN is rejected too.
  if (!(seconds > 0.0)) return;
  pendingFrames_ += seconds * sampleRate_;
  const double whole = std::floor(pendingFrames_);
  // The fraction is carried over: at 22050 Hz, calls of 1/60 s need 367.5 frames each and render
  // 367, then 368.
  pendingFrames_ -= whole;
  const auto frames = static_cast<int>(whole);
  if (frames <= 0) return;
  if (outputLimit_ == 0) {
    // Nobody keeps the sound: the voices move on without being mixed.
    service.Render(nullptr, frames, sampleRate_, channels_);
    framesMixed_ += static_cast<unsigned long long>(frames);
    return;
  }
  block_.assign(static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels_), 0.0f);
  service.Render(block_.data(), frames, sampleRate_, channels_);
  framesMixed_ += static_cast<unsigned long long>(frames);
  // A limit set to 0 while Render ran keeps this block out.
  if (outputLimit_ == 0) return;
  output_.insert(output_.end(), block_.begin(), block_.end());
  // Trim in large steps so keeping the newest output stays cheap per frame.
  const std::size_t keep = outputLimit_ * static_cast<std::size_t>(channels_);
  if (output_.size() > 2 * keep) output_.erase(output_.begin(), output_.end() - static_cast<std::ptrdiff_t>(keep));
}

}  // namespace engine::audio
