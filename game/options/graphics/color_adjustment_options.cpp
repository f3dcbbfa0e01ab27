/*
 * Lets four settings share one implementation that differs only in which effect parameter it
 * writes. Start keeps the volume's profile if it has colour adjustments and then registers the
 * callback, and the callback finds the effect again on each change.
 */
#include "options/graphics/color_adjustment_options.h"

#include "engine/core/type_registry.h"
#include "options/graphics/graphics_targets.h"

namespace NewUIManager::OptionsManager {

void ColorAdjustmentOption::Reflect(engine::TypeBuilder<ColorAdjustmentOption>& t) {
  t.Base<SettingOption<float>>();
  t.Field("min", &ColorAdjustmentOption::min);
  t.Field("max", &ColorAdjustmentOption::max);
}
// The four concrete settings add no fields; min and max come from the shared base.
void BrightnessOption::Reflect(engine::TypeBuilder<BrightnessOption>& t) { t.Base<ColorAdjustmentOption>(); }
void ColorHueOption::Reflect(engine::TypeBuilder<ColorHueOption>& t) { t.Base<ColorAdjustmentOption>(); }
void ContrastOption::Reflect(engine::TypeBuilder<ContrastOption>& t) { t.Base<ColorAdjustmentOption>(); }
void SaturationOption::Reflect(engine::TypeBuilder<SaturationOption>& t) { t.Base<ColorAdjustmentOption>(); }

void ColorAdjustmentOption::Start() {
  postProcessVolume = GameManagerVolume();
  engine::VolumeProfile* profile = ProfileOf(postProcessVolume.get());
  // Leaving before Init means the callback is not registered.
  if (profile == nullptr || profile->TryGet<engine::ColorAdjustments>() == nullptr) return;
  colorAdjustments_ = profile;
  Init([this](float value) { ApplyAdjustment(value); });
}

void ColorAdjustmentOption::ApplyAdjustment(float value) {
  engine::ColorAdjustments* effect = colorAdjustments_ ? colorAdjustments_->TryGet<engine::ColorAdjustments>() : nullptr;
  // parameter_ is a pointer to member chosen by the subclass constructor, so BrightnessOption
  // writes postExposure here. The value is written as received, without clamping to min and max.
  if (effect != nullptr) (effect->*parameter_).value = value;
}

}  // namespace NewUIManager::OptionsManager
