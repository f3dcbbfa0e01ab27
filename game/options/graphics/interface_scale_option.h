#pragma once
// InterfaceScaleOption: the size of the interface, as the reference resolution of its canvas
// scaler: the base resolution divided by the preset's scale, so a larger scale gives a larger
// interface (0.5 lays the canvas out for 3840 x 2160 when the base is 1920 x 1080).
#include <map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/localization/localized_string.h"
#include "engine/math/vector2.h"
#include "engine/ui/canvas.h"
#include "options/graphics/graphics_enums.h"
#include "options/model/enum_setting_option.h"

namespace NewUIManager::OptionsManager {

class InterfaceScaleOption : public EnumSettingOption<InterfaceScalePreset> {
 public:
  struct OptionLabel {
    engine::localization::LocalizedString labelText;
    InterfaceScalePreset preset = InterfaceScalePreset::Percent100;
    float scale = 1.0f;
    static void Reflect(engine::TypeBuilder<OptionLabel>& t);
  };

  // --- authoring data
  engine::Ref<engine::ui::CanvasScaler> _canvasScaler;
  engine::Vector2 _baseRes{1920.0f, 1080.0f};
  std::vector<OptionLabel> optionLabels;

  // A scale of 0 or less (or not a number) is skipped with a warning: the interface stays as it is.
  void ApplyScale(InterfaceScalePreset preset);

  void Start() override;

  static void Reflect(engine::TypeBuilder<InterfaceScaleOption>& t);

 protected:
  void BuildDictionaries() override;

 private:
  std::map<InterfaceScalePreset, float> _scales;
};

}  // namespace NewUIManager::OptionsManager
