#include "engine/audio/audio_service.h"

#include <algorithm>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"

namespace engine::audio {

AudioService::AudioService(Runtime& runtime) : runtime_(runtime), backend_(std::make_unique<NullAudioBackend>()) {
  frameCallback_ = runtime_.AddPhaseCallback(FramePhase::EndOfFrame, [this] {
    backend_->Advance(*this, static_cast<double>(runtime_.time().unscaledDeltaTime));
  });
}

AudioService::~AudioService() { runtime_.RemovePhaseCallback(frameCallback_); }

void AudioService::SetBackend(std::unique_ptr<AudioBackend> backend) {
  backend_ = backend != nullptr ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

void AudioService::Register(AudioSource& source) {
  for (const auto& s : sources_) {
    if (s.get() == &source) return;
  }
  sources_.emplace_back(&source);
}

void AudioService::Unregister(AudioSource& source) {
  std::erase_if(sources_, [&source](const Ref<AudioSource>& s) { return s.get() == &source || !s; });
}

std::vector<AudioSource*> AudioService::sources() const {
  std::vector<AudioSource*> out;
  for (const auto& s : sources_) {
    if (AudioSource* source = s.get()) out.push_back(source);
  }
  return out;
}

std::vector<float>& AudioService::GroupVolumes(const AudioMixer& mixer) {
  std::vector<float>& volumes = mixerVolumes_[mixer.instanceId()];
  const auto& groups = mixer.groups();
  // Groups added after the first use start at their authored volume too.
  for (size_t i = volumes.size(); i < groups.size(); ++i) volumes.push_back(groups[i]->authoredVolume());
  return volumes;
}

void AudioService::Render(float* out, int frames, int sampleRate, int channels) {
  if (frames <= 0 || channels <= 0) return;
  if (out != nullptr) std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * channels, 0.0f);
  // A source may be destroyed between frames; its Ref then reads empty and is dropped here.
  std::erase_if(sources_, [](const Ref<AudioSource>& s) { return !s; });
  // Mixing runs no hook, so the list cannot change under it.
  for (const Ref<AudioSource>& source : sources_) source->MixInto(out, frames, sampleRate, channels);
}

AudioService& CurrentAudio() { return Runtime::Get().Service<AudioService>(); }

}  // namespace engine::audio
