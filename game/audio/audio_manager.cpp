/*
 * Keeps one global audio manager and turns volume fractions into mixer decibels. SetVolume checks
 * the fraction, VolumeToDecibels converts it and ApplyDecibels checks the result before writing it
 * to the mixer; a refusal at either check leaves the mixer untouched.
 */
#include "audio/audio_manager.h"

#include <cmath>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/objects.h"
#include "engine/core/static_reset.h"
#include "engine/core/type_registry.h"

namespace GlobalAudio {

engine::Ref<AudioManager> AudioManager::instance;

namespace {
// Clears the static reference when the static resets run, so the next manager to wake can take the
// place.
const bool kInstanceReset = engine::RegisterStaticReset([] { AudioManager::instance.Reset(); });

constexpr float kFloorDecibels = -80.0f;
constexpr float kCeilingDecibels = 20.0f;
constexpr float kSilentFraction = 0.0001f;
}  // namespace

void AudioManager::Reflect(engine::TypeBuilder<AudioManager>& t) {
  t.Base<engine::Behaviour>();
  t.Field("myMixer", &AudioManager::myMixer);
  t.Field("ambience", &AudioManager::ambience);
  t.Field("music", &AudioManager::music);
  t.Field("ui", &AudioManager::ui);
  t.Operation("SetMusicVolume", &AudioManager::SetMusicVolume);
  t.Operation("SetSFXVolume", &AudioManager::SetSFXVolume);
  t.Operation("SetUIVolume", &AudioManager::SetUIVolume);
  t.Operation("SetAmbientVolume", &AudioManager::SetAmbientVolume);
}

// The first manager to wake becomes the instance. A later one destroys its whole game object, not
// just this component.
void AudioManager::Awake() {
  (void)kInstanceReset;
  if (!instance) {
    instance = this;
  } else if (instance.get() != this) {
    engine::Destroy(&gameObject());
  }
}

// A fraction of 1 gives 0 dB and 0.5 about -6 dB. The logarithm has no finite value at 0, hence
// the floor; at 0.0001 the formula also gives -80, so the two parts meet without a jump.
float AudioManager::VolumeToDecibels(float volume) {
  return volume <= kSilentFraction ? kFloorDecibels : 20.0f * std::log10(volume);
}

void AudioManager::SetVolume(const std::string& param, float volume) {
  // `!(volume >= 0)` also catches a NaN, which every comparison would let through.
  if (volume > 1.0f || !(volume >= 0.0f)) {
    engine::LogError(engine::Format("Slider de volume não pode ser maior que 1 nem menor que 0. ({0}- {1})", param, volume), this);
    return;
  }
  ApplyDecibels(param, VolumeToDecibels(volume), volume);
}

void AudioManager::ApplyDecibels(const std::string& param, float decibels, float volume) {
  // Fractions accepted by SetVolume give at most 0 dB, so the upper limit matters only to direct
  // callers. The negated comparison also refuses a NaN.
  if (decibels > kCeilingDecibels || !(decibels >= kFloorDecibels)) {
    engine::LogError(engine::Format("db fora do intervalo de -80 a 20. ({0}- {1})", param, volume), this);
    return;
  }
  engine::audio::AudioMixer* mixer = myMixer.get();
  if (mixer == nullptr) {
    engine::LogError(engine::Format("AudioManager has no mixer; {0} stays as it is.", param), this);
    return;
  }
  mixer->SetFloat(param, decibels);
}

}  // namespace GlobalAudio
