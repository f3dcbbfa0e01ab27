#pragma once
// Marks a game mode played in one scene.
#include "core/manager/i_game_mode.h"

namespace GameManager {

class ISingleSceneGameMode : public virtual IGameMode {};

}  // namespace GameManager
