/*
 * Describes render pipelines and quality levels, and picks the pipeline in force.
 * QualitySettings::Use takes over the levels, default pipeline and starting level; SetQualityLevel
 * then moves the index, and currentRenderPipeline looks up that level's own pipeline before
 * falling back to the default.
 */
#include "engine/render/render_pipeline.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"

namespace engine {

void RendererFeature::Reflect(TypeBuilder<RendererFeature>& t) {
  t.Field("name", &RendererFeature::name);
  t.Field("kind", &RendererFeature::kind);
  t.Field("isActive", &RendererFeature::isActive);
}

// Gives the first match in list order, active or not, so callers have to look at isActive
// themselves. The pointer refers to an element of rendererFeatures and must not be held across
// changes to that list.
RendererFeature* RendererData::FindFeature(RendererFeatureKind kind) {
  for (auto& f : rendererFeatures) {
    if (f.kind == kind) return &f;
  }
  return nullptr;
}

void RendererData::Reflect(TypeBuilder<RendererData>& t) { t.Field("rendererFeatures", &RendererData::rendererFeatures); }

void RenderPipelineAsset::Reflect(TypeBuilder<RenderPipelineAsset>& t) {
  t.Field("renderScale", &RenderPipelineAsset::renderScale);
  t.Field("msaaSampleCount", &RenderPipelineAsset::msaaSampleCount);
  t.Field("supportsHDR", &RenderPipelineAsset::supportsHDR);
  t.Field("shadowDistance", &RenderPipelineAsset::shadowDistance);
  t.Field("shadowCascadeCount", &RenderPipelineAsset::shadowCascadeCount);
  t.Field("mainLightShadowmapResolution", &RenderPipelineAsset::mainLightShadowmapResolution);
  t.Field("rendererData", &RenderPipelineAsset::rendererData);
}

void QualityLevel::Reflect(TypeBuilder<QualityLevel>& t) {
  t.Field("name", &QualityLevel::name);
  t.Field("renderPipeline", &QualityLevel::renderPipeline);
}

void QualityLevels::Reflect(TypeBuilder<QualityLevels>& t) {
  t.Field("defaultRenderPipeline", &QualityLevels::defaultRenderPipeline);
  t.Field("levels", &QualityLevels::levels);
  t.Field("defaultLevel", &QualityLevels::defaultLevel);
}

QualitySettings& QualitySettings::Current() { return Runtime::Get().Service<QualitySettings>(); }

void QualitySettings::Use(const QualityLevels& settings) {
  levels_ = settings.levels;
  default_ = settings.defaultRenderPipeline;
  // Level 0 is the fallback for a defaultLevel out of range: 3 with two levels starts at 0.
  current_ = 0;
  if (settings.defaultLevel >= 0 && settings.defaultLevel < levelCount()) current_ = settings.defaultLevel;
}

std::vector<std::string> QualitySettings::names() const {
  std::vector<std::string> out;
  for (const auto& l : levels_) out.push_back(l.name);
  return out;
}

// The unnamed flag has no effect. An index out of range is logged and leaves the current level as
// it was.
void QualitySettings::SetQualityLevel(int index, bool) {
  if (index < 0 || index >= levelCount()) {
    LogWarning(Format("Quality level {0} does not exist ({1} levels)", index, levelCount()));
    return;
  }
  current_ = index;
}

// Null has two meanings here: no such level, or a level without a pipeline of its own.
// currentRenderPipeline treats both alike.
RenderPipelineAsset* QualitySettings::GetRenderPipelineAssetAt(int index) const {
  if (index < 0 || index >= levelCount()) return nullptr;
  return levels_[static_cast<size_t>(index)].renderPipeline.get();
}

RenderPipelineAsset* QualitySettings::currentRenderPipeline() const {
  if (RenderPipelineAsset* own = GetRenderPipelineAssetAt(current_)) return own;
  // Still null when no default pipeline is set either.
  return default_.get();
}

}  // namespace engine
