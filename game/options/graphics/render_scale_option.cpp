/*
 * Writes the render scale of the chosen preset to the default pipeline asset. Awake loads the
 * stored value and keeps a reference to that asset, Start builds the tables and registers the
 * callback, and ApplyPreset does the write. Awake must therefore run before the first apply, or
 * there is no asset to write to.
 */
#include "options/graphics/render_scale_option.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"

namespace NewUIManager::OptionsManager {

void RenderScaleOption::OptionLabel::Reflect(engine::TypeBuilder<OptionLabel>& t) {
  t.Field("labelText", &OptionLabel::labelText);
  t.Field("preset", &OptionLabel::preset);
  t.Field("scale", &OptionLabel::scale);
}

void RenderScaleOption::Reflect(engine::TypeBuilder<RenderScaleOption>& t) {
  t.Base<SettingOption<RenderScalePreset>>();
  t.Field("optionLabels", &RenderScaleOption::optionLabels);
}

void RenderScaleOption::BuildDictionaries() {
  BuildTables(optionLabels, "[RenderScaleOption] Preset '{0}' não está mapeado em 'optionLabels'", &_scales,
              &OptionLabel::scale);
}

void RenderScaleOption::Awake() {
  Load();
  // Looked up once and kept; ApplyPreset uses this reference and doesn't follow a later change of
  // the default asset.
  pipelineAsset_ = engine::QualitySettings::Current().defaultRenderPipeline();
}

void RenderScaleOption::Start() {
  // Filled before Init receives the callback, so ApplyPreset has its scales whenever it is called.
  BuildDictionaries();
  Init([this](RenderScalePreset preset) { ApplyPreset(preset); });
}

void RenderScaleOption::ApplyPreset(RenderScalePreset preset) {
  engine::RenderPipelineAsset* asset = pipelineAsset_.get();
  if (asset == nullptr) {
    engine::LogError("Vantor Asset não encontrado para aplicar Render Scale.", this);
    return;
  }
  const auto found = _scales.find(preset);
  // A preset without a record leaves the asset's current scale untouched.
  if (found == _scales.end()) {
    engine::LogWarning(engine::Format("[RenderScaleOption] Preset '{0}' não encontrado na lista.", preset), this);
    return;
  }
  asset->renderScale = found->second;
  engine::Log(engine::Format("[RenderScaleOption] Render Scale aplicado: {0}", found->second), this);
}

}  // namespace NewUIManager::OptionsManager
