#pragma once
// The render pipeline's settings, as the renderer reads them each frame.
//
// A RenderPipelineAsset holds what a quality level costs: the render scale, multisampling, the
// HDR target and the main light's shadows. Quality levels name an asset each (or none, which
// falls back to the default asset); the renderer uses the current level's. RendererData lists
// the renderer's optional features (screen-space ambient occlusion) with their active flags.
#include <string>
#include <vector>

#include "engine/core/data_asset.h"
#include "engine/core/ref.h"
#include "engine/core/runtime.h"
#include "engine/core/type_builder_fwd.h"

namespace engine {

enum class RendererFeatureKind { ScreenSpaceAmbientOcclusion = 0 };

struct RendererFeature {
  std::string name;
  RendererFeatureKind kind = RendererFeatureKind::ScreenSpaceAmbientOcclusion;
  bool isActive = true;

  static void Reflect(TypeBuilder<RendererFeature>& t);
};

class RendererData final : public DataAsset {
 public:
  std::vector<RendererFeature> rendererFeatures;

  // The first feature of the kind, or null.
  RendererFeature* FindFeature(RendererFeatureKind kind);

  static void Reflect(TypeBuilder<RendererData>& t);
};

class RenderPipelineAsset final : public DataAsset {
 public:
  // Share of the window's size the 3D picture is drawn at, 0.1 to 2 (the UI is always sharp).
  float renderScale = 1.0f;
  // Samples per pixel of the 3D picture: 1 (off), 2, 4 or 8; other values are taken as the
  // next lower of these.
  int msaaSampleCount = 1;
  // Draws into a floating-point target, so bright light blooms instead of clipping.
  bool supportsHDR = true;
  // The main directional light's shadows: how far from the camera they reach (metres, 0: no
  // shadows), into how many cascades that range is split (1 to 4) and the shadow map's size
  // in pixels (256 to 4096).
  float shadowDistance = 50.0f;
  int shadowCascadeCount = 1;
  int mainLightShadowmapResolution = 2048;
  Ref<RendererData> rendererData;

  static void Reflect(TypeBuilder<RenderPipelineAsset>& t);
};

// One quality level: its name and its pipeline asset (none: the default asset).
struct QualityLevel {
  std::string name;
  Ref<RenderPipelineAsset> renderPipeline;

  static void Reflect(TypeBuilder<QualityLevel>& t);
};

// The project's graphics settings as content authors them (render/quality.asset.json): the
// default pipeline asset, the quality levels and the level a first start uses.
class QualityLevels final : public DataAsset {
 public:
  Ref<RenderPipelineAsset> defaultRenderPipeline;
  std::vector<QualityLevel> levels;
  int defaultLevel = 0;

  static void Reflect(TypeBuilder<QualityLevels>& t);
};

class QualitySettings final : public RuntimeService {
 public:
  explicit QualitySettings(Runtime&) {}
  static QualitySettings& Current();

  // Takes the levels and default asset of `settings` and moves to its default level.
  void Use(const QualityLevels& settings);

  int levelCount() const { return static_cast<int>(levels_.size()); }
  const std::vector<QualityLevel>& levels() const { return levels_; }
  std::vector<std::string> names() const;
  int GetQualityLevel() const { return current_; }
  // Out-of-range levels are refused with a warning and change nothing. Changes that would
  // rebuild expensive resources wait for the next frame's picture either way: the renderer
  // reads the settings every frame.
  void SetQualityLevel(int index, bool applyExpensiveChanges = true);

  RenderPipelineAsset* defaultRenderPipeline() const { return default_.get(); }
  void SetDefaultRenderPipeline(RenderPipelineAsset* asset) { default_ = Ref<RenderPipelineAsset>(asset); }
  // The level's own asset, else the default; null when there is neither.
  RenderPipelineAsset* currentRenderPipeline() const;
  // The asset a level names, null for a level without one or out of range.
  RenderPipelineAsset* GetRenderPipelineAssetAt(int index) const;

 private:
  std::vector<QualityLevel> levels_;
  Ref<RenderPipelineAsset> default_;
  int current_ = 0;
};

}  // namespace engine
