/*
 * Forwards event registration unchanged to the single-scene base and declares that base to the
 * reflection system, adding no fields.
 */
#include "ui/core/base_multi_scene_game_mode_ui_manager.h"

#include "engine/core/type_registry.h"

namespace NewUIManager {

void BaseMultiSceneGameModeUIManager::RegisterEventsUI() { BaseSingleSceneGameModeUIManager::RegisterEventsUI(); }

void BaseMultiSceneGameModeUIManager::Reflect(engine::TypeBuilder<BaseMultiSceneGameModeUIManager>& t) {
  t.Base<BaseSingleSceneGameModeUIManager>();
}

}  // namespace NewUIManager
