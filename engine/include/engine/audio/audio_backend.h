#pragma once
// Where the mix goes. A backend asks the AudioService for blocks of mixed output as its device
// consumes them; the null backend stands in for a device in headless runs and tests.
#include <cstddef>
#include <vector>

namespace engine::audio {

class AudioService;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual int sampleRate() const = 0;  // frames per second
  virtual int channels() const = 0;
  // Called once per frame on the main thread, `seconds` of real time after the last call.
  virtual void Advance(AudioService& service, double seconds) = 0;
};

// Consumes real time the way a device would: each frame it mixes as many output frames as the
// real seconds that passed (the fraction carried over), so playback positions advance with the
// unscaled clock. It keeps the newest mixed output for inspection.
class NullAudioBackend final : public AudioBackend {
 public:
  explicit NullAudioBackend(int sampleRate = 48000, int channels = 2);

  int sampleRate() const override { return sampleRate_; }
  int channels() const override { return channels_; }
  void Advance(AudioService& service, double seconds) override;

  // Interleaved output frames kept so far (at most `outputLimit` frames, the newest).
  const std::vector<float>& output() const { return output_; }
  std::size_t keptFrames() const { return output_.size() / static_cast<std::size_t>(channels_); }
  // The sample of `channel` in kept frame `frame`.
  float Sample(std::size_t frame, int channel) const { return output_[frame * static_cast<std::size_t>(channels_) + static_cast<std::size_t>(channel)]; }
  void ClearOutput() { output_.clear(); }
  std::size_t outputLimit() const { return outputLimit_; }
  // A limit of 0 keeps nothing and so mixes nothing: playback still advances with the clock,
  // as in a headless run that nobody hears.
  void SetOutputLimit(std::size_t frames);
  // Every frame mixed (or, with nothing kept, advanced) since the backend was made.
  unsigned long long framesMixed() const { return framesMixed_; }

 private:
  int sampleRate_;
  int channels_;
  double pendingFrames_ = 0.0;
  unsigned long long framesMixed_ = 0;
  std::size_t outputLimit_;
  std::vector<float> block_;
  std::vector<float> output_;
};

}  // namespace engine::audio
