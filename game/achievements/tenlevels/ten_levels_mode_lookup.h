#pragma once
// How every ten-levels achievement finds the mode it watches: the first registered mode of the
// game manager that is a TenLevelsGameMode, reached through the element's achievements manager.
namespace GameManager::TenLevelsManager {
class TenLevelsGameMode;
}

namespace Achievements {
class BaseAchievementElement;
}

namespace Achievements::Scripts::TenLevels {

// Null when the element has no manager or game manager, or no such mode is registered (the game
// manager logs that).
GameManager::TenLevelsManager::TenLevelsGameMode* FindTenLevelsMode(const BaseAchievementElement& element);

}  // namespace Achievements::Scripts::TenLevels
