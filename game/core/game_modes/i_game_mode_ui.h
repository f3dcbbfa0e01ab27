#pragma once
// What a game mode's UI manager offers its mode. The UI subsystem's game-mode UI managers
// (BaseSingleSceneGameModeUIManager, BaseMultiSceneGameModeUIManager) implement these; the core
// declares them because the game-mode bases wire the mode's events to them.
#include "core/score/i_score_data.h"

namespace NewUIManager {

class BaseUIScreen;

class IGameModeUI {
 public:
  virtual ~IGameModeUI() = default;
  // The screen that opens the mode (the game-mode carousel shows it).
  virtual BaseUIScreen* GetStartScreenUI() = 0;
  virtual void OnSceneLoadedUI() = 0;
  virtual void OnGameStartedUI() = 0;
  virtual void OnRestartGameUI() = 0;
  virtual void OnPlayerDeathUI() = 0;
  virtual void OnChallengeCompletedUI() = 0;
  virtual void OnExitGameUI() = 0;
  virtual void OnLocalPauseUI() = 0;
  virtual void OnLocalResumeUI() = 0;
};

// The level handlers of a multi-scene mode's UI manager. `scoreData` is the very record the
// mode's level-completed event carried; the concrete manager casts it to its mode's record type.
class IMultiSceneGameModeUI : public virtual IGameModeUI {
 public:
  virtual void OnLevelChangedUI(int level) = 0;
  virtual void OnLevelCompletedUI(const GameManager::Score::IScoreData& scoreData, bool newRecord) = 0;
};

}  // namespace NewUIManager
