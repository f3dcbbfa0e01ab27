#pragma once
// IGameMode: what every game mode offers. The game manager calls AwakeInitialize at start-up
// (and PlayButtonFirstSceneGameMode from its developer entry); the rest belongs to the mode's
// own flow and its UI.
class BasePlayerRef;  // the player template's root component (game/player)

namespace NewUIManager {
class IGameModeUI;
}

namespace GameManager {

class ModularGameManager;

class IGameMode {
 public:
  virtual ~IGameMode() = default;

  // The spawned player's root, or null before the first spawn (or once it died with its scene).
  virtual BasePlayerRef* PlayerInstance() const = 0;
  virtual void AwakeInitialize(ModularGameManager* manager) = 0;
  virtual void PlayButtonFirstSceneGameMode() = 0;
  virtual void InstantiatePlayer() = 0;
  virtual void SetupUIEvents(NewUIManager::IGameModeUI* getGmUIManager) = 0;
  virtual void SceneLoaded() = 0;
  virtual void GameStarted() = 0;
  virtual void RestartGame() = 0;
  virtual void PlayerDeath() = 0;
  virtual void ChallengeCompleted() = 0;
  virtual void ExitGame() = 0;
  virtual void LocalPause() = 0;
  virtual void LocalResume() = 0;
};

}  // namespace GameManager
