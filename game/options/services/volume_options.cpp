/*
 * Turns percentage settings into channel volumes. VolumeOption does the manager lookup, the error
 * and the scaling once, and each concrete class supplies the setter of its channel through
 * SetChannel. Start must run first, since it gives Init the callback that leads to OnApplyVolume.
 */
#include "options/services/volume_options.h"

#include "audio/audio_manager.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"

namespace NewUIManager::OptionsManager {

void VolumeOption::Reflect(engine::TypeBuilder<VolumeOption>& t) {
  t.Base<SettingOption<float>>();
  t.Field("min", &VolumeOption::min);
  t.Field("max", &VolumeOption::max);
  t.Field("showDecimals", &VolumeOption::showDecimals);
}
void AmbientVolumeOption::Reflect(engine::TypeBuilder<AmbientVolumeOption>& t) { t.Base<VolumeOption>(); }
void MusicVolumeOption::Reflect(engine::TypeBuilder<MusicVolumeOption>& t) { t.Base<VolumeOption>(); }
void SFXVolumeOption::Reflect(engine::TypeBuilder<SFXVolumeOption>& t) { t.Base<VolumeOption>(); }
void UIVolumeOption::Reflect(engine::TypeBuilder<UIVolumeOption>& t) { t.Base<VolumeOption>(); }

void VolumeOption::Start() {
  Init([this](float volume) { OnApplyVolume(volume); });
}

void SFXVolumeOption::Start() {
  // The base Start registers the apply callback; without this call the override would leave the
  // setting unconnected to its channel.
  VolumeOption::Start();
  engine::Log("PLAYER VOLUME APLICADO", this);
}

void VolumeOption::OnApplyVolume(float volume) {
  // Fetched at each apply and not kept, so a failed apply does not stop a later one from finding
  // the manager.
  GlobalAudio::AudioManager* audio = GlobalAudio::AudioManager::instance.get();
  if (audio == nullptr) {
    engine::LogError(MissingAudioMessage(), this);
    return;
  }
  // 35 becomes 0.35 and 100 becomes 1. Nothing is clamped here, so a `max` authored as 120 could
  // pass 1.2.
  SetChannel(*audio, volume / 100.0f);
}

void AmbientVolumeOption::SetChannel(GlobalAudio::AudioManager& audio, float fraction) { audio.SetAmbientVolume(fraction); }
void MusicVolumeOption::SetChannel(GlobalAudio::AudioManager& audio, float fraction) { audio.SetMusicVolume(fraction); }
void SFXVolumeOption::SetChannel(GlobalAudio::AudioManager& audio, float fraction) { audio.SetSFXVolume(fraction); }
void UIVolumeOption::SetChannel(GlobalAudio::AudioManager& audio, float fraction) { audio.SetUIVolume(fraction); }

}  // namespace NewUIManager::OptionsManager
