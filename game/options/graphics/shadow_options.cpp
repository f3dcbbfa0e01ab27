/*
 * Applies the main light's cascade count, shadow distance and shadow quality to the pipeline asset
 * in use. Each setting passes Init a callback to its own apply method, which asks
 * CurrentPipelineAsset for the asset and gives up with a warning if there is none. Distance and
 * quality first build a table from preset to number. The settings meet in two places: quality also
 * writes the shadowDistance field that the distance setting owns, and it shows or hides the
 * widgets of the other two.
 */
#include "options/graphics/shadow_options.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "engine/render/render_pipeline.h"
#include "options/graphics/graphics_targets.h"
#include "options/screen/base_setting_option_prefab.h"

namespace NewUIManager::OptionsManager {

namespace {
// With shadows switched on again from off, they reach this far (metres).
constexpr float kShadowDistanceWhenSwitchedOn = 50.0f;
// The shadow-map size kept while shadows are off (pixels).
constexpr std::int32_t kResolutionWhileOff = 256;
}  // namespace

// --- cascades

void ShadowCascadeOption::Reflect(engine::TypeBuilder<ShadowCascadeOption>& t) {
  t.Base<SettingOption<std::int32_t>>();
  t.Field("min", &ShadowCascadeOption::min);
  t.Field("max", &ShadowCascadeOption::max);
  t.Field("showDecimals", &ShadowCascadeOption::showDecimals);
}

void ShadowCascadeOption::Start() {
  // With Init first, the callback is already in place when Load reads the stored count.
  Init([this](std::int32_t count) { ApplyCascadeCount(count); });
  Load();
}

void ShadowCascadeOption::ApplyCascadeCount(std::int32_t count) {
  engine::RenderPipelineAsset* asset = CurrentPipelineAsset();
  if (asset == nullptr) {
    engine::LogWarning("Vantor Asset não encontrado — não foi possível aplicar shadow cascades.", this);
    return;
  }
  // The count is written as received; min and max are only reported through IRangeOption and
  // aren't enforced here.
  asset->shadowCascadeCount = count;
  engine::Log(engine::Format("[ShadowCascadeOption] Applied cascades = {0}", count), this);
}

// --- distance

void ShadowDistanceOption::OptionLabel::Reflect(engine::TypeBuilder<OptionLabel>& t) {
  t.Field("labelText", &OptionLabel::labelText);
  t.Field("preset", &OptionLabel::preset);
  t.Field("distance", &OptionLabel::distance);
}

void ShadowDistanceOption::Reflect(engine::TypeBuilder<ShadowDistanceOption>& t) {
  t.Base<SettingOption<ShadowDistancePreset>>();
  t.Field("optionLabels", &ShadowDistanceOption::optionLabels);
}

void ShadowDistanceOption::BuildDictionaries() {
  // The null format turns off the missing-label warning, so a gap shows up only when ApplyDistance
  // fails to find the preset. The authored whole metres become floats in the table.
  BuildTables(optionLabels, nullptr, &_distances, &OptionLabel::distance);
}

void ShadowDistanceOption::Start() {
  BuildDictionaries();
  Init([this](ShadowDistancePreset preset) { ApplyDistance(preset); });
}

void ShadowDistanceOption::ApplyDistance(ShadowDistancePreset preset) {
  engine::RenderPipelineAsset* asset = CurrentPipelineAsset();
  if (asset == nullptr) {
    engine::LogWarning("Vantor não encontrado — ShadowDistance não aplicada.", this);
    return;
  }
  const auto found = _distances.find(preset);
  if (found == _distances.end()) {
    engine::LogWarning(engine::Format("Preset '{0}' não encontrado na lista.", preset), this);
    return;
  }
  asset->shadowDistance = found->second;
  engine::Log(engine::Format("[ShadowDistance] Distância da sombra aplicada: {0} metros", found->second), this);
}

// --- quality

void ShadowQualityOption::OptionLabel::Reflect(engine::TypeBuilder<OptionLabel>& t) {
  t.Field("labelText", &OptionLabel::labelText);
  t.Field("preset", &OptionLabel::preset);
  t.Field("resolution", &OptionLabel::resolution);
}

void ShadowQualityOption::Reflect(engine::TypeBuilder<ShadowQualityOption>& t) {
  t.Base<SettingOption<ShadowQualityPreset>>();
  t.Field("optionLabels", &ShadowQualityOption::optionLabels);
  t.Field("distanceOption", &ShadowQualityOption::distanceOption);
  t.Field("shadowCascade", &ShadowQualityOption::shadowCascade);
}

void ShadowQualityOption::BuildDictionaries() {
  // Of several records for one preset, the last one sets both the label and the resolution.
  BuildTables(optionLabels, "[ShadowQualityOption] Preset '{0}' não está mapeado em 'optionLabels'", &_resolutions,
              &OptionLabel::resolution);
}

void ShadowQualityOption::Start() {
  BuildDictionaries();
  Init([this](ShadowQualityPreset preset) { ApplyShadowQuality(preset); });
}

void ShadowQualityOption::ApplyShadowQuality(ShadowQualityPreset preset) {
  engine::RenderPipelineAsset* asset = CurrentPipelineAsset();
  if (asset == nullptr) {
    engine::LogWarning("Vantor Asset não encontrado — não foi possível aplicar a qualidade da sombra.", this);
    return;
  }
  // find keeps a missing preset apart from an authored 0: operator[] would insert 0 and so switch
  // shadows off. Returning here also leaves the dependent widgets as they were.
  const auto found = _resolutions.find(preset);
  if (found == _resolutions.end()) {
    engine::LogWarning(engine::Format("Preset '{0}' não encontrado na lista.", preset), this);
    return;
  }
  const std::int32_t resolution = found->second;
  if (resolution != 0) {
    asset->mainLightShadowmapResolution = resolution;
    // Only a distance of exactly 0, the value the off branch stores, is replaced: 0 becomes 50,
    // while 30 stays 30. Without this, shadows would get a map size but no reach.
    if (asset->shadowDistance == 0.0f) asset->shadowDistance = kShadowDistanceWhenSwitchedOn;
    engine::Log(engine::Format("[ShadowQuality] Qualidade de sombra aplicada: {0}px", resolution), this);
  } else {
    // Distance 0 is what turns shadows off; the small map size set next merely stands in until a
    // non-zero resolution is applied.
    asset->shadowDistance = 0.0f;
    asset->mainLightShadowmapResolution = kResolutionWhileOff;
    engine::Log("[ShadowQuality] Sombras desativadas visualmente", this);
  }
  // Switching shadows off follows the resolution; hiding the dependent widgets follows the preset.
  const bool showDependents = preset != ShadowQualityPreset::Disabled;
  if (distanceOption) {
    // InstancedPrefab can be null, in which case there is no widget to show or hide.
    if (BaseSettingOptionPrefab* widget = distanceOption->InstancedPrefab()) widget->ShowState(showDependents);
  }
  if (shadowCascade) {
    if (BaseSettingOptionPrefab* widget = shadowCascade->InstancedPrefab()) widget->ShowState(showDependents);
  }
}

}  // namespace NewUIManager::OptionsManager
