#pragma once
// The global audio component: the mixer and the three channels (ambience, music, ui), and the
// mapping of the volume options' fractions onto the mixer's decibel parameters
// "MusicVolume", "SFXVolume", "UIVolume" and "AmbientVolume".
#include <string>

#include "audio/my_audio_source.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace GlobalAudio {

class AudioManager : public engine::Behaviour {
 public:
  // The first manager created; a later one destroys its own object without a word.
  static engine::Ref<AudioManager> instance;

  engine::Ref<engine::audio::AudioMixer> myMixer;
  MyAudioSource ambience;
  MyAudioSource music;
  MyAudioSource ui;

  MyAudioSource& Ambience() { return ambience; }
  MyAudioSource& Music() { return music; }
  MyAudioSource& UI() { return ui; }

  // Sets mixer parameter `param` from a fraction in [0, 1]: -80 dB up to 0.0001, else
  // 20 log10(volume). A fraction outside [0, 1] (or not a number) is refused with an error and
  // the mixer keeps its value.
  void SetVolume(const std::string& param, float volume);
  void SetMusicVolume(float volume) { SetVolume("MusicVolume", volume); }
  void SetSFXVolume(float volume) { SetVolume("SFXVolume", volume); }
  void SetUIVolume(float volume) { SetVolume("UIVolume", volume); }
  void SetAmbientVolume(float volume) { SetVolume("AmbientVolume", volume); }

  // The last steps of SetVolume: a dB value outside [-80, 20] is refused with an error that
  // names the fraction it came from; otherwise the mixer parameter takes it.
  void ApplyDecibels(const std::string& param, float decibels, float volume);
  // The fraction-to-decibel mapping of SetVolume, for a fraction already checked.
  static float VolumeToDecibels(float volume);

  void Awake() override;

  static void Reflect(engine::TypeBuilder<AudioManager>& t);
};

}  // namespace GlobalAudio
