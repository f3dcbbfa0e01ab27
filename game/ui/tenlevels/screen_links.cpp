/*
 * Walks from the screen manager to its game manager and on to the mode, turning a gap at either
 * step into null, so screens can pass their manager unchecked.
 */
#include "ui/tenlevels/screen_links.h"

#include "core/manager/modular_game_manager.h"
#include "tenlevels/mode/ten_levels_game_mode.h"
#include "ui/core/ui_manager_new.h"

namespace NewUIManager {

GameManager::TenLevelsManager::TenLevelsGameMode* TenLevelsModeOf(const UIManagerNew* manager) {
  GameManager::ModularGameManager* gameManager = manager != nullptr ? manager->GameManager() : nullptr;
  if (gameManager == nullptr) return nullptr;
  return gameManager->GetGameModeByType<GameManager::TenLevelsManager::TenLevelsGameMode>();
}

}  // namespace NewUIManager
