#pragma once
// The main light's shadow settings, on the render-pipeline asset the current quality level draws
// with (looked up at every apply, so a change of quality level moves them to another asset):
// the cascade count, the shadow distance by preset, and the shadow quality, whose shadow-map
// resolution 0 switches shadows off (distance 0) and whose Disabled preset hides the distance and
// cascade widgets.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/localization/localized_string.h"
#include "options/graphics/graphics_enums.h"
#include "options/model/enum_setting_option.h"
#include "options/model/i_setting_option.h"
#include "options/model/setting_option.h"

namespace NewUIManager::OptionsManager {

class ShadowCascadeOption : public SettingOption<std::int32_t>, public IRangeOption {
 public:
  // --- authoring data
  std::int32_t min = 1;
  std::int32_t max = 4;
  bool showDecimals = false;

  float Min() const override { return static_cast<float>(min); }
  float Max() const override { return static_cast<float>(max); }
  bool ShowDecimals() const override { return showDecimals; }

  void ApplyCascadeCount(std::int32_t count);

  void Start() override;

  static void Reflect(engine::TypeBuilder<ShadowCascadeOption>& t);
};

class ShadowDistanceOption : public EnumSettingOption<ShadowDistancePreset> {
 public:
  struct OptionLabel {
    engine::localization::LocalizedString labelText;
    ShadowDistancePreset preset = ShadowDistancePreset::Short;
    std::int32_t distance = 0;  // metres
    static void Reflect(engine::TypeBuilder<OptionLabel>& t);
  };

  // --- authoring data
  std::vector<OptionLabel> optionLabels;

  void ApplyDistance(ShadowDistancePreset preset);

  void Start() override;

  static void Reflect(engine::TypeBuilder<ShadowDistanceOption>& t);

 protected:
  void BuildDictionaries() override;

 private:
  std::map<ShadowDistancePreset, float> _distances;
};

class ShadowQualityOption : public EnumSettingOption<ShadowQualityPreset> {
 public:
  struct OptionLabel {
    engine::localization::LocalizedString labelText;
    ShadowQualityPreset preset = ShadowQualityPreset::Disabled;
    std::int32_t resolution = 0;  // shadow-map pixels; 0: no shadows
    static void Reflect(engine::TypeBuilder<OptionLabel>& t);
  };

  // --- authoring data
  std::vector<OptionLabel> optionLabels;
  // The settings whose widgets show only while shadows are on.
  engine::Ref<ShadowDistanceOption> distanceOption;
  engine::Ref<ShadowCascadeOption> shadowCascade;

  void ApplyShadowQuality(ShadowQualityPreset preset);

  void Start() override;

  static void Reflect(engine::TypeBuilder<ShadowQualityOption>& t);

 protected:
  void BuildDictionaries() override;

 private:
  std::map<ShadowQualityPreset, std::int32_t> _resolutions;
};

}  // namespace NewUIManager::OptionsManager
