#pragma once
// The four settings on the colour-adjustment effect of the game manager's volume: brightness
// (post-exposure, stops), colour hue (hue shift, degrees), contrast and saturation. Each writes
// its one parameter's value; the override flags stay as the profile authors them. Without the
// volume or the effect they stay silent and never apply.
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/render/post_processing.h"
#include "options/model/i_setting_option.h"
#include "options/model/setting_option.h"

namespace NewUIManager::OptionsManager {

class ColorAdjustmentOption : public SettingOption<float>, public IRangeOption {
 public:
  // --- authoring data
  float min = 0.0f;
  float max = 0.0f;

  engine::Ref<engine::Volume> postProcessVolume;

  float Min() const override { return min; }
  float Max() const override { return max; }
  bool ShowDecimals() const override { return true; }

  void Start() override;

  static void Reflect(engine::TypeBuilder<ColorAdjustmentOption>& t);

 protected:
  using Parameter = engine::FloatParameter engine::ColorAdjustments::*;
  ColorAdjustmentOption(Parameter parameter, float minValue, float maxValue)
      : min(minValue), max(maxValue), parameter_(parameter) {}

 private:
  void ApplyAdjustment(float value);
  Parameter parameter_;
  // The profile whose colour adjustments this setting writes, found at start.
  engine::Ref<engine::VolumeProfile> colorAdjustments_;
};

class BrightnessOption final : public ColorAdjustmentOption {
 public:
  BrightnessOption() : ColorAdjustmentOption(&engine::ColorAdjustments::postExposure, -0.5f, 0.5f) {}
  static void Reflect(engine::TypeBuilder<BrightnessOption>& t);
};

class ColorHueOption final : public ColorAdjustmentOption {
 public:
  ColorHueOption() : ColorAdjustmentOption(&engine::ColorAdjustments::hueShift, -180.0f, 180.0f) {}
  static void Reflect(engine::TypeBuilder<ColorHueOption>& t);
};

class ContrastOption final : public ColorAdjustmentOption {
 public:
  ContrastOption() : ColorAdjustmentOption(&engine::ColorAdjustments::contrast, -50.0f, 50.0f) {}
  static void Reflect(engine::TypeBuilder<ContrastOption>& t);
};

class SaturationOption final : public ColorAdjustmentOption {
 public:
  SaturationOption() : ColorAdjustmentOption(&engine::ColorAdjustments::saturation, -100.0f, 100.0f) {}
  static void Reflect(engine::TypeBuilder<SaturationOption>& t);
};

}  // namespace NewUIManager::OptionsManager
