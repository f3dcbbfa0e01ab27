#pragma once
// The runtime's audio: the sources that are enabled, the live values of every mixer's groups,
// the content folder clips are read from, and the output backend, which mixes at the end of
// every frame (FramePhase::EndOfFrame).
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/core/ref.h"
#include "engine/core/runtime.h"

namespace engine::audio {

class AudioMixer;
class AudioSource;

class AudioService final : public RuntimeService {
 public:
  explicit AudioService(Runtime& runtime);
  ~AudioService() override;
  AudioService(const AudioService&) = delete;
  AudioService& operator=(const AudioService&) = delete;

  AudioBackend& backend() { return *backend_; }
  // Replaces the backend; null puts a fresh null backend back.
  void SetBackend(std::unique_ptr<AudioBackend> backend);
  // The backend when it is the null one, else null.
  NullAudioBackend* nullBackend() { return dynamic_cast<NullAudioBackend*>(backend_.get()); }

  // Relative clip files are read from here (the content folder); empty: the working folder.
  const std::filesystem::path& contentRoot() const { return contentRoot_; }
  void SetContentRoot(std::filesystem::path root) { contentRoot_ = std::move(root); }

  // Enabled sources, in the order they were enabled; AudioSource keeps this up to date.
  void Register(AudioSource& source);
  void Unregister(AudioSource& source);
  std::vector<AudioSource*> sources() const;

  // Current volume in dB of each group of `mixer`, by group index, starting from the authored
  // volumes the first time a runtime touches the mixer.
  std::vector<float>& GroupVolumes(const AudioMixer& mixer);

  // Mixes `frames` frames of every enabled source into `out` (overwritten; interleaved,
  // `channels` per frame) at `sampleRate`, advancing their playback. A null `out` advances the
  // playback without mixing.
  void Render(float* out, int frames, int sampleRate, int channels);

 private:
  Runtime& runtime_;
  std::unique_ptr<AudioBackend> backend_;
  std::filesystem::path contentRoot_;
  std::vector<Ref<AudioSource>> sources_;
  std::map<std::uint64_t, std::vector<float>> mixerVolumes_;  // by mixer instance id
  int frameCallback_ = 0;
};

// The audio of the current runtime (created on first use).
AudioService& CurrentAudio();

}  // namespace engine::audio
