#pragma once
// The four volume sliders: a percentage (100 is full volume) handed to the audio manager's
// channel setter as a fraction, which the manager turns into decibels on its mixer.
#include <string>

#include "engine/core/type_builder_fwd.h"
#include "options/model/i_setting_option.h"
#include "options/model/setting_option.h"

namespace GlobalAudio {
class AudioManager;
}

namespace NewUIManager::OptionsManager {

class VolumeOption : public SettingOption<float>, public IRangeOption {
 public:
  // --- authoring data
  float min = 0.0f;
  float max = 100.0f;
  bool showDecimals = true;

  float Min() const override { return min; }
  float Max() const override { return max; }
  bool ShowDecimals() const override { return showDecimals; }

  void OnApplyVolume(float volume);

  void Start() override;

  static void Reflect(engine::TypeBuilder<VolumeOption>& t);

 protected:
  VolumeOption() = default;
  // The channel's setter on the audio manager, with the fraction.
  virtual void SetChannel(GlobalAudio::AudioManager& audio, float fraction) = 0;
  // The error when there is no audio manager.
  virtual const char* MissingAudioMessage() const { return "GlobalAudio não encontrado ao aplicar volume."; }
};

class AmbientVolumeOption final : public VolumeOption {
 public:
  static void Reflect(engine::TypeBuilder<AmbientVolumeOption>& t);

 protected:
  void SetChannel(GlobalAudio::AudioManager& audio, float fraction) override;
};

class MusicVolumeOption final : public VolumeOption {
 public:
  static void Reflect(engine::TypeBuilder<MusicVolumeOption>& t);

 protected:
  void SetChannel(GlobalAudio::AudioManager& audio, float fraction) override;
};

class SFXVolumeOption final : public VolumeOption {
 public:
  void Start() override;
  static void Reflect(engine::TypeBuilder<SFXVolumeOption>& t);

 protected:
  void SetChannel(GlobalAudio::AudioManager& audio, float fraction) override;
  const char* MissingAudioMessage() const override { return "GlobalAudio não encontrado ao aplicar volume do jogador."; }
};

class UIVolumeOption final : public VolumeOption {
 public:
  static void Reflect(engine::TypeBuilder<UIVolumeOption>& t);

 protected:
  void SetChannel(GlobalAudio::AudioManager& audio, float fraction) override;
};

}  // namespace NewUIManager::OptionsManager
