#pragma once
// BloomOption: the bloom of the game manager's post-processing volume, on at `defaultIntensity`
// or off at intensity 0 (the effect stays in the profile either way).
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/render/post_processing.h"
#include "options/model/setting_option.h"

namespace NewUIManager::OptionsManager {

class BloomOption : public SettingOption<bool> {
 public:
  // --- authoring data
  float defaultIntensity = 0.5f;

  // Found at start: the game manager's volume and its profile's bloom.
  engine::Ref<engine::Volume> postProcessVolume;

  void ApplyBloom(bool enabled);
  // For authoring-data bindings: the bloom on or off, the setting's value untouched.
  void Enable() { ApplyBloom(true); }
  void Disable() { ApplyBloom(false); }

  void Start() override;

  static void Reflect(engine::TypeBuilder<BloomOption>& t);

 private:
  engine::Bloom* bloomEffect() const;
  engine::Ref<engine::VolumeProfile> bloomProfile_;
};

}  // namespace NewUIManager::OptionsManager
