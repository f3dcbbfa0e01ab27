#pragma once
// RenderScaleOption: the render scale of the default render-pipeline asset, found when the
// setting is created (a quality level with an asset of its own keeps its own scale).
#include <map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/localization/localized_string.h"
#include "engine/render/render_pipeline.h"
#include "options/graphics/graphics_enums.h"
#include "options/model/enum_setting_option.h"

namespace NewUIManager::OptionsManager {

class RenderScaleOption : public EnumSettingOption<RenderScalePreset> {
 public:
  struct OptionLabel {
    engine::localization::LocalizedString labelText;
    RenderScalePreset preset = RenderScalePreset::Percent100;
    float scale = 0.25f;
    static void Reflect(engine::TypeBuilder<OptionLabel>& t);
  };

  // --- authoring data
  std::vector<OptionLabel> optionLabels;

  void ApplyPreset(RenderScalePreset preset);

  // Creation: the stored value, then the default pipeline asset.
  void Awake() override;
  void Start() override;

  static void Reflect(engine::TypeBuilder<RenderScaleOption>& t);

 protected:
  void BuildDictionaries() override;

 private:
  std::map<RenderScalePreset, float> _scales;
  engine::Ref<engine::RenderPipelineAsset> pipelineAsset_;
};

}  // namespace NewUIManager::OptionsManager
