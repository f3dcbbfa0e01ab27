#pragma once
// AudioClip: a sound as interleaved float samples. Content authors a clip as a data asset whose
// `file` names a WAV file under the content folder ("audio/click.wav"); the file is read and
// checked on first use, its samples decoded when first asked for (data()); the path stays
// inside the content folder (relative, no ".."). Code and tests make clips from samples directly.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/wav_file.h"
#include "engine/core/data_asset.h"
#include "engine/core/type_builder_fwd.h"

namespace engine::audio {

class AudioClip final : public DataAsset {
 public:
  AudioClip() = default;

  // A clip made from samples (interleaved, `channels` values per frame).
  static std::unique_ptr<AudioClip> Create(std::string name, int channels, int frequency, std::vector<float> samples);
  // A clip read from a WAV file now; null with `error` set when it cannot be read.
  static std::unique_ptr<AudioClip> LoadWav(const std::filesystem::path& path, std::string& error);
  // Test tones: every sample `value`, or a sine of `hertz` at `amplitude`.
  static std::unique_ptr<AudioClip> Constant(std::string name, float value, float seconds, int frequency = 48000,
                                             int channels = 1);
  static std::unique_ptr<AudioClip> Sine(std::string name, float hertz, float amplitude, float seconds,
                                         int frequency = 48000);

  // The content path of the WAV file (authored); empty for clips made in code.
  const std::string& file() const { return file_; }
  void set_file(std::string file);

  // Reads the samples of an authored clip if that has not happened yet. False (with the error
  // logged once, naming the clip and the file) when the file cannot be read.
  bool EnsureLoaded() const;
  bool loaded() const { return loaded_; }
  const std::string& loadError() const { return loadError_; }

  // Seconds, frames ("samples" per channel), channels and frames per second. Reading any of
  // them loads an authored clip.
  float length() const;
  int samples() const;
  int channels() const;
  int frequency() const;
  const std::vector<float>& data() const;

  static void Reflect(TypeBuilder<AudioClip>& t);

 private:
  std::string file_;
  mutable WavData wav_;
  mutable std::size_t frames_ = 0;
  // A read file's image until its samples are first asked for, and where they are in it.
  mutable WavImage encoded_;
  mutable WavLayout layout_;
  mutable bool loaded_ = false;
  mutable bool loadFailed_ = false;
  mutable std::string loadError_;
};

}  // namespace engine::audio
