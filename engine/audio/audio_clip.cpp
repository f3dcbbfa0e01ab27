/*
 * Holds float samples that are either made in code or read from a WAV file in the content folder.
 * A file-backed clip loads in two stages: EnsureLoaded reads the bytes and the format on first
 * need, and data decodes the samples on first use and then drops the bytes. Both stages run from
 * const methods and fill cached members. A failed load is remembered, so its error is logged once
 * until set_file clears the state.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_service.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/type_registry.h"

namespace engine::audio {
namespace {
// Authored files stay inside the content folder: relative, '/' separated, no "..".
bool IsContentPath(const std::string& file) {
  if (file.empty() || file.front() == '/' || file.find('\\') != std::string::npos) return false;
  size_t start = 0;
  // The <= lets the loop reach the empty part after a trailing slash, so that "a/" is refused just
  // like "a//b".
  while (start <= file.size()) {
    const size_t end = std::min(file.find('/', start), file.size());
    const std::string_view part(file.data() + start, end - start);
    if (part.empty() || part == "..") return false;
    start = end + 1;
  }
  return true;
}
}  // namespace

// Channels and frequency below 1 are raised to 1, as length divides by the rate. Seven samples in
// two channels make three whole frames, and the seventh sample is dropped.
std::unique_ptr<AudioClip> AudioClip::Create(std::string name, int channels, int frequency, std::vector<float> samples) {
  auto clip = std::make_unique<AudioClip>();
  clip->SetTypeInfoInternal(&TypeOf<AudioClip>());
  clip->set_name(std::move(name));
  clip->wav_.channels = channels < 1 ? 1 : channels;
  clip->wav_.sampleRate = frequency < 1 ? 1 : frequency;
  clip->wav_.samples = std::move(samples);
  // A partial last frame cannot be played; drop it so every frame has all its channels.
  clip->wav_.samples.resize(clip->wav_.frames() * static_cast<std::size_t>(clip->wav_.channels));
  clip->frames_ = clip->wav_.frames();
  clip->loaded_ = true;
  return clip;
}

std::unique_ptr<AudioClip> AudioClip::LoadWav(const std::filesystem::path& path, std::string& error) {
  WavData wav;
  if (auto e = ReadWavFile(path, wav)) {
    error = *e;
    return nullptr;
  }
  return Create(path.stem().string(), wav.channels, wav.sampleRate, std::move(wav.samples));
}

std::unique_ptr<AudioClip> AudioClip::Constant(std::string name, float value, float seconds, int frequency, int channels) {
  const auto frames = static_cast<std::size_t>(std::max(0.0f, std::round(seconds * static_cast<float>(frequency))));
  return Create(std::move(name), channels, frequency, std::vector<float>(frames * static_cast<std::size_t>(channels), value));
}

std::unique_ptr<AudioClip> AudioClip::Sine(std::string name, float hertz, float amplitude, float seconds, int frequency) {
  const auto frames = static_cast<std::size_t>(std::max(0.0f, std::round(seconds * static_cast<float>(frequency))));
  std::vector<float> samples(frames);
  // The phase step per frame in radians. Multiplying it by the index, rather than adding it up,
  // keeps rounding errors from growing along the clip.
  const double step = 2.0 * 3.14159265358979323846 * static_cast<double>(hertz) / frequency;
  for (std::size_t i = 0; i < frames; ++i) {
    samples[i] = amplitude * static_cast<float>(std::sin(step * static_cast<double>(i)));
  }
  return Create(std::move(name), 1, frequency, std::move(samples));
}

// Drops all that came from the old file, a remembered failure included, so that the next
// EnsureLoaded tries the new path.
void AudioClip::set_file(std::string file) {
  file_ = std::move(file);
  encoded_ = {};
  wav_ = {};
  frames_ = 0;
  loaded_ = false;
  loadFailed_ = false;
  loadError_.clear();
}

// Clips from Create are already marked as loaded and skip the file checks. Without a current
// Runtime the path is used as it stands, not below the content root.
bool AudioClip::EnsureLoaded() const {
  if (loaded_) return true;
  if (loadFailed_) return false;
  const std::string who = "AudioClip '" + (assetPath().empty() ? name() : assetPath()) + "'";
  if (!IsContentPath(file_)) {
    loadError_ = who + " field 'file': '" + file_ + "' is not a relative content path";
  } else {
    std::filesystem::path path(file_);
    if (Runtime* runtime = Runtime::Current()) path = runtime->Service<AudioService>().contentRoot() / path;
    WavImage image;
    WavLayout layout;
    if (auto e = ReadWavFileBytes(path, image, layout)) {
      loadError_ = who + " field 'file': " + *e;
    } else {
      // The samples are decoded when first mixed: a run without sound output only needs the
      // clip's length and format.
      encoded_ = std::move(image);
      layout_ = layout;
      // Only the format is filled in here. The sample vector stays empty until data runs, which is
      // why the clip's length comes from frames_.
      wav_ = {};
      wav_.channels = layout.channels;
      wav_.sampleRate = layout.sampleRate;
      frames_ = layout.frames;
      loaded_ = true;
      return true;
    }
  }
  loadFailed_ = true;
  LogError(loadError_, this);
  return false;
}

float AudioClip::length() const {
  if (!EnsureLoaded()) return 0.0f;
  return static_cast<float>(static_cast<double>(frames_) / wav_.sampleRate);
}
int AudioClip::samples() const { return EnsureLoaded() ? static_cast<int>(frames_) : 0; }
int AudioClip::channels() const { return EnsureLoaded() ? wav_.channels : 0; }
int AudioClip::frequency() const { return EnsureLoaded() ? wav_.sampleRate : 0; }
// encoded_ holds bytes only between a file load and the first call here, so decoding happens once.
// After a failed load the result is an empty vector.
const std::vector<float>& AudioClip::data() const {
  if (EnsureLoaded() && !encoded_.empty()) {
    DecodeWavSamples(encoded_.view(), layout_, wav_);
    encoded_ = {};
  }
  return wav_.samples;
}

void AudioClip::Reflect(TypeBuilder<AudioClip>& t) { t.Field("file", &AudioClip::file_); }

}  // namespace engine::audio
