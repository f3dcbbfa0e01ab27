/*
 * Turns the stored integer preferences into engine state: the bloom of a volume profile, camera
 * flags, fog, vertical sync, pipeline assets and screen resolution. Most Apply functions read
 * their own key at the moment of the call, so a new value has to be stored before the call.
 * ApplyAntiAliasing and ApplyResolution take their level as an argument instead, though
 * ApplyResolution still reads the stored original size. Cameras and assets are passed in, so the
 * caller decides which objects are touched.
 */
#include "options/quality_settings/quality_switches.h"

#include "engine/camera/camera.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/objects.h"
#include "engine/display/display.h"
#include "engine/render/post_processing.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/render_settings.h"
#include "options/quality_settings/quality_preferences.h"

namespace QualitySwitches {

namespace {
// Exactly 1 counts as on; a missing key, which reads as 0, and a stray 2 both count as off.
bool On(const char* key) { return QualityPreferences::GetInt(key) == 1; }

// The quality levels whose assets the switches reach.
constexpr int kSwitchedLevels = 3;
}  // namespace

std::vector<engine::Camera*> ActiveCameras() { return engine::FindObjectsOfType<engine::Camera>(); }

std::vector<engine::RenderPipelineAsset*> LevelAssets() {
  std::vector<engine::RenderPipelineAsset*> assets;
  const engine::QualitySettings& quality = engine::QualitySettings::Current();
  for (int level = 0; level < kSwitchedLevels; ++level) {
    if (engine::RenderPipelineAsset* asset = quality.GetRenderPipelineAssetAt(level)) assets.push_back(asset);
  }
  return assets;
}

void ApplyBloom(engine::Volume* volume) {
  engine::VolumeProfile* profile = volume != nullptr ? volume->sharedProfile.get() : nullptr;
  if (profile == nullptr) return;
  if (engine::Bloom* bloom = profile->TryGet<engine::Bloom>()) bloom->active = On(QualityPreferences::kBloomEffect);
}

void ApplyPostEffects(const std::vector<engine::Camera*>& cameras) {
  const bool on = On(QualityPreferences::kPostEffects);
  for (engine::Camera* camera : cameras) {
    if (camera != nullptr) camera->renderPostProcessing = on;
  }
}

void ApplyFog() { engine::RenderSettings::Current().fog = On(QualityPreferences::kFogEffect); }

void ApplyDynamicResolution(const std::vector<engine::Camera*>& cameras) {
  const bool on = On(QualityPreferences::kDynamicResolution);
  for (engine::Camera* camera : cameras) {
    if (camera != nullptr) camera->allowDynamicResolution = on;
  }
}

void ApplyVSync() {
  // Looser than On: a stored 2 also gives a count of 1 here.
  engine::DisplayService::Current().vSyncCount = QualityPreferences::GetInt(QualityPreferences::kVSync) != 0 ? 1 : 0;
}

void ApplyHdr(const std::vector<engine::RenderPipelineAsset*>& assets) {
  const std::int32_t hdr = QualityPreferences::GetInt(QualityPreferences::kHdr);
  if (hdr != 0 && hdr != 1) return;
  // The pointers are used without a null test, because LevelAssets leaves null ones out; a list
  // built elsewhere must do the same.
  for (engine::RenderPipelineAsset* asset : assets) asset->supportsHDR = hdr == 1;
}

void ApplyAntiAliasing(const std::vector<engine::RenderPipelineAsset*>& assets, std::int32_t level) {
  static constexpr int kSamples[] = {0, 2, 4, 8};
  // Keeps the index inside the four entries of kSamples; level 2, for instance, picks 4 samples.
  if (level < 0 || level > 3) return;
  for (engine::RenderPipelineAsset* asset : assets) asset->msaaSampleCount = kSamples[level];
}

void ApplyResolution(std::int32_t level) {
  const float x = static_cast<float>(QualityPreferences::GetInt(QualityPreferences::kOriginalX));
  const float y = static_cast<float>(QualityPreferences::GetInt(QualityPreferences::kOriginalY));
  float shareX = 0.0f;
  float shareY = 0.0f;
  switch (level) {
    case 0: shareX = shareY = 1.0f; break;
    case 1: shareX = shareY = 0.7f; break;
    case 2: shareX = shareY = 0.5f; break;
    case 3:
      shareX = 0.3f;
      shareY = 0.4f;
      break;
    default: return;
  }
  // With a stored size of 1920 by 1080, level 3 gives 576 by 432, so the proportions change as
  // well as the size.
  const int width = static_cast<int>(x * shareX);
  const int height = static_cast<int>(y * shareY);
  // Catches an original size that was never stored, whose keys read as 0, and one so small that
  // its share truncates to 0.
  if (width <= 0 || height <= 0) {
    engine::LogWarning(engine::Format("[Load_Settings] Resolução {0}x{1} ignorada (nível {2}).", width, height, level));
    return;
  }
  engine::Screen::SetResolution(width, height, engine::FullScreenMode::FullScreenWindow);
}

}  // namespace QualitySwitches
