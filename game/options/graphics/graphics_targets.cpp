/*
 * Finds the engine objects the graphics settings write to, passing null along whenever a link in
 * the chain is absent, so callers must test the result.
 */
#include "options/graphics/graphics_targets.h"

#include "core/manager/modular_game_manager.h"
#include "engine/render/post_processing.h"
#include "engine/render/render_pipeline.h"

namespace NewUIManager::OptionsManager {

engine::Volume* GameManagerVolume() {
  GameManager::ModularGameManager* manager = GameManager::ModularGameManager::instance.get();
  if (manager == nullptr) return nullptr;
  // The cast also gives null when the manager's object isn't an engine::Volume.
  return dynamic_cast<engine::Volume*>(manager->PostProcessVolume());
}

engine::VolumeProfile* ProfileOf(engine::Volume* volume) { return volume != nullptr ? volume->profile() : nullptr; }

engine::RenderPipelineAsset* CurrentPipelineAsset() { return engine::QualitySettings::Current().currentRenderPipeline(); }

}  // namespace NewUIManager::OptionsManager
