#pragma once
// What the ten-levels achievements share: the mode's types they name, and how each finds the
// mode it watches (the first registered mode of the game manager that is a TenLevelsGameMode,
// reached through the element's achievements manager).
#include <functional>

namespace GameManager::TenLevelsManager {
class GroundBoost;
class ScoreData;
class TenLevelsGameMode;
}  // namespace GameManager::TenLevelsManager

namespace Achievements {
class BaseAchievementElement;
}

namespace Achievements::Scripts::TenLevels {

// Null when the element has no manager or game manager, or no such mode is registered (the game
// manager logs that).
GameManager::TenLevelsManager::TenLevelsGameMode* FindTenLevelsMode(const BaseAchievementElement& element);

// The mode, with `check` listening to its level completions for as long as `element` lives.
using LevelCompletedCheck = std::function<void(const GameManager::TenLevelsManager::ScoreData&, bool)>;
GameManager::TenLevelsManager::TenLevelsGameMode* WatchLevelCompletions(const BaseAchievementElement& element,
                                                                        LevelCompletedCheck check);

}  // namespace Achievements::Scripts::TenLevels
