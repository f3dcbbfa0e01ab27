#pragma once
// What the game manager needs of the achievements manager (its AchievementsManager implements it).
namespace GameManager {

class IScreenManager;
class ModularGameManager;

class IAchievementsManager {
 public:
  virtual ~IAchievementsManager() = default;
  // Called from the game manager's creation hook, last of the managers, with the kept game
  // manager and the screen manager (null when the game manager has none).
  virtual void AwakeInitialize(ModularGameManager* gameManager, IScreenManager* uiManager) = 0;
  // The player's unlock-sound switch (`enableAudio`); the unlock-sound option writes it.
  virtual void SetEnableAudio(bool enabled) = 0;
};

}  // namespace GameManager
