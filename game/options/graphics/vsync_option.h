/*
 * Declares a setting that maps each vertical-sync preset to an authored count, with labels and
 * counts built together from optionLabels.
 */
#pragma once
// VSyncOption: the display's vertical-sync count by preset (0 paces by the target frame rate).
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/type_builder_fwd.h"
#include "engine/localization/localized_string.h"
#include "options/graphics/graphics_enums.h"
#include "options/model/enum_setting_option.h"

namespace NewUIManager::OptionsManager {

class VSyncOption : public EnumSettingOption<VSyncOptionPreset> {
 public:
  struct OptionLabel {
    engine::localization::LocalizedString labelText;
    VSyncOptionPreset preset = VSyncOptionPreset::Off;
    // The number sent to the display; it needn't equal the preset's enumerator value.
    std::int32_t vsyncCount = 0;
    static void Reflect(engine::TypeBuilder<OptionLabel>& t);
  };

  // --- authoring data
  std::vector<OptionLabel> optionLabels;

  void ApplyVSyncCount(VSyncOptionPreset preset);

  void Start() override;

  static void Reflect(engine::TypeBuilder<VSyncOption>& t);

 protected:
  void BuildDictionaries() override;

 private:
  // Rebuilt from optionLabels by BuildDictionaries, so edits belong in the records, not here.
  std::map<VSyncOptionPreset, std::int32_t> _vsyncCounts;
};

}  // namespace NewUIManager::OptionsManager
