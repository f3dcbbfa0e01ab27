#pragma once
// ColorblindPresetOption: the colour-blind filter, as the channel mixer of the game manager's
// volume. Normal leaves the mixer inactive with the identity matrix; every other preset writes
// its matrix and activates the mixer.
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/localization/localized_string.h"
#include "engine/render/post_processing.h"
#include "options/graphics/graphics_enums.h"
#include "options/model/enum_setting_option.h"

namespace NewUIManager::OptionsManager {

class ColorblindPresetOption : public EnumSettingOption<ColorblindPreset> {
 public:
  struct OptionLabel {
    engine::localization::LocalizedString labelText;
    ColorblindPreset preset = ColorblindPreset::Normal;
    static void Reflect(engine::TypeBuilder<OptionLabel>& t);
  };

  // --- authoring data
  std::vector<OptionLabel> optionLabels;

  engine::Ref<engine::Volume> postProcessVolume;

  void ApplyColorblindFilter(ColorblindPreset preset);

  void Start() override;

  static void Reflect(engine::TypeBuilder<ColorblindPresetOption>& t);

 protected:
  void BuildDictionaries() override;

 private:
  engine::ChannelMixer* channelMixer() const;
  engine::Ref<engine::VolumeProfile> mixerProfile_;
};

}  // namespace NewUIManager::OptionsManager
