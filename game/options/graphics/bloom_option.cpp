/*
 * Switches bloom by writing its intensity. Start finds the volume and remembers its profile only
 * if that profile holds a bloom effect; every later change goes through ApplyBloom, which looks
 * the effect up again from the profile. Without a volume the setting is never initialised, while
 * without the effect it is, and each change logs an error.
 */
#include "options/graphics/bloom_option.h"

#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "options/graphics/graphics_targets.h"

namespace NewUIManager::OptionsManager {

void BloomOption::Reflect(engine::TypeBuilder<BloomOption>& t) {
  t.Base<SettingOption<bool>>();
  t.Field("defaultIntensity", &BloomOption::defaultIntensity);
  t.Operation("Enable", &BloomOption::Enable);
  t.Operation("Disable", &BloomOption::Disable);
}

engine::Bloom* BloomOption::bloomEffect() const {
  return bloomProfile_ ? bloomProfile_->TryGet<engine::Bloom>() : nullptr;
}

void BloomOption::Start() {
  postProcessVolume = GameManagerVolume();
  if (!postProcessVolume) {
    engine::LogError("[BloomOption] Post Process Volume não encontrado no ModularGameManager.", this);
    return;
  }
  engine::VolumeProfile* profile = ProfileOf(postProcessVolume.get());
  if (profile != nullptr && profile->TryGet<engine::Bloom>() != nullptr) {
    bloomProfile_ = profile;
    engine::Log("[BloomOption] Bloom encontrado com sucesso.", this);
  } else {
    engine::LogError("[BloomOption] Bloom não encontrado no Volume Profile!", this);
  }
  // Reached even when no bloom was found; ApplyBloom copes with the missing effect itself.
  Init([this](bool enabled) { ApplyBloom(enabled); });
  // Brings the effect in line with the setting's current value at once.
  ApplyBloom(typedValue);
}

void BloomOption::ApplyBloom(bool enabled) {
  engine::Bloom* bloom = bloomEffect();
  if (bloom == nullptr) {
    engine::LogError("[BloomOption] Bloom effect não foi encontrado.", this);
    return;
  }
  // With defaultIntensity 0.5, on writes 0.5 and off writes 0.
  bloom->intensity.Override(enabled ? defaultIntensity : 0.0f);
  engine::Log(std::string("[BloomOption] Bloom ") + (enabled ? "ativado" : "desativado"), this);
}

}  // namespace NewUIManager::OptionsManager
