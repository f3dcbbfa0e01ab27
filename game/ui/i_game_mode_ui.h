#pragma once
// IGameModeUI and IMultiSceneGameModeUI, what a game mode's UI manager offers its mode. They are
// declared by the core (the game-mode bases wire the mode's events to them); the UI's game-mode
// UI managers implement them.
#include "core/game_modes/i_game_mode_ui.h"
