/*
 * Gives the ten-levels achievements one route to their mode: from the element to its achievements
 * manager, on to the game manager, then to the mode by type. WatchLevelCompletions takes the same
 * route and adds the caller's check to the completion event.
 */
#include "achievements/tenlevels/ten_levels_mode_lookup.h"

#include <utility>

#include "achievements/core/achievements_manager.h"
#include "achievements/core/base_achievement_element.h"
#include "core/manager/modular_game_manager.h"
#include "tenlevels/mode/ten_levels_game_mode.h"

namespace Achievements::Scripts::TenLevels {

using GameManager::TenLevelsManager::TenLevelsGameMode;

TenLevelsGameMode* FindTenLevelsMode(const BaseAchievementElement& element) {
  AchievementsManager* manager = element.Manager();
  GameManager::ModularGameManager* gameManager = manager != nullptr ? manager->GameManager() : nullptr;
  if (gameManager == nullptr) return nullptr;
  return gameManager->GetGameModeByType<TenLevelsGameMode>();
}

TenLevelsGameMode* WatchLevelCompletions(const BaseAchievementElement& element, LevelCompletedCheck check) {
  TenLevelsGameMode* mode = FindTenLevelsMode(element);
  // Without a mode the check is dropped and null is returned; nothing here tries again later.
  if (mode != nullptr) mode->OnLevelCompleted().AddListener(element, std::move(check));
  return mode;
}

}  // namespace Achievements::Scripts::TenLevels
