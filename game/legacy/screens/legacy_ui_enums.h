#pragma once
// The legacy screen manager's enumerations (stored as integers): which screen, which state of
// play, which input state, and what a legacy button does.
#include <cstdint>

namespace OldUIManager {

// FallenUI, LevelResultUI and PauseMenuUI are gameplay screens; the other two main screens.
enum class SetUI : std::int32_t { FallenUI = 0, LevelResultUI = 1, GraphicsSettingsUI = 2, PauseMenuUI = 3, MainMenuPanelUI = 4 };

enum class GameplayState : std::int32_t { MainMenu = 0, Gameplay = 1 };

// InGame: only the Global action map, the cursor hidden and locked. UI: only the UI map, the
// cursor visible and confined to the window.
enum class InputState : std::int32_t { InGame = 0, UI = 1 };

enum class LoadSceneType : std::int32_t {
  NextScene = 0,      // the legacy manager's LoadNextLevel
  PreviousScene = 1,  // its ReturnPreviousLevel
  MainMenu = 2,       // its ReturnMainMenu
  ReloadScene = 3,    // its ReloadCurrentLevel
  ExitGame = 4,       // quits the application
  Other = 5,          // a function given by the screen that binds the button
};

// Registers the member names (idempotent).
void RegisterLegacyUIEnums();

}  // namespace OldUIManager
