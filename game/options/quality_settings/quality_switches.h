#pragma once
// What the stored start-up quality switches do to the engine, shared by the start-up loader and
// the quick settings menu. Each reads its switch from the preferences store.
#include <cstdint>
#include <vector>

namespace engine {
class Camera;
class RenderPipelineAsset;
class Volume;
}  // namespace engine

namespace QualitySwitches {

// Every active camera of the loaded scenes.
std::vector<engine::Camera*> ActiveCameras();
// The render-pipeline assets of quality levels 0, 1 and 2 (levels without one are left out).
std::vector<engine::RenderPipelineAsset*> LevelAssets();

// The bloom of `volume`'s shared profile, when it has one, is active exactly when "Bloom Effect" is 1.
void ApplyBloom(engine::Volume* volume);
// Each camera renders post-processing exactly when "Post Effects" is 1.
void ApplyPostEffects(const std::vector<engine::Camera*>& cameras);
// The scene's fog is on exactly when "Fog Effect" is 1.
void ApplyFog();
// Each camera allows dynamic resolution exactly when "Dynamic Resolution" is 1.
void ApplyDynamicResolution(const std::vector<engine::Camera*>& cameras);
// One vertical blank when "vSync" is not 0, else none.
void ApplyVSync();
// HDR of the assets on for "HDR" 1, off for 0, unchanged for anything else.
void ApplyHdr(const std::vector<engine::RenderPipelineAsset*>& assets);
// Multisampling of the assets by level: 0, 2, 4 or 8 samples for 0 to 3; other levels change nothing.
void ApplyAntiAliasing(const std::vector<engine::RenderPipelineAsset*>& assets, std::int32_t level);
// The full-screen resolution of a level, from the size stored at the first start ("OriginalX",
// "OriginalY"): 0 that size, 1 and 2 at 0.7 and 0.5 of it, 3 at 0.3 of the width by 0.4 of the
// height (truncated). Other levels change nothing; a size of 0 or below is skipped with a warning.
void ApplyResolution(std::int32_t level);

}  // namespace QualitySwitches
