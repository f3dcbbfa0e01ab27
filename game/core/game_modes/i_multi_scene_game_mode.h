#pragma once
// A game mode made of several level scenes.
#include "core/manager/i_game_mode.h"

namespace GameManager {

class IMultiSceneGameMode : public virtual IGameMode {
 public:
  virtual void LoadNextLevel() = 0;
  virtual void LoadPreviousLevel() = 0;
  virtual void LevelCompleted() = 0;
  virtual bool HasNextLevel() = 0;
  virtual bool HasPreviousLevel() = 0;
};

}  // namespace GameManager
