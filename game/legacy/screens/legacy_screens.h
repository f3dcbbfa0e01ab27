#pragma once
// The legacy screens authored inside the legacy screen manager: the main-menu panel with its
// start menu and mode-selection page, the settings panel, the pause menu and the fallen screen.
// The level-result screen is in level_result_ui.h.
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "legacy/screens/ui_screen_base.h"

namespace engine::ui {
class Button;
}

namespace OldUIManager {

class ButtonSceneSetupOld;
class GameModeSelectionSetupUIOld;
class GameModeStatsSetupUIOld;

// The mode-selection page: the mode cards, the statistics panel, a play and a return button.
class GameModeManagerUI : public UIScreenBase {
 public:
  engine::Ref<ButtonSceneSetupOld> playGameModeButton;
  engine::Ref<engine::ui::Button> returnMainMenuButton;
  engine::Ref<GameModeSelectionSetupUIOld> gameModeSelectionSetupUI;
  // Authored, not read by code.
  engine::Ref<GameModeStatsSetupUIOld> gameModeStatsUI;

  void Setup() override;
  void ShowMainMenu();
  void StartGameMode();
  void SelectFirstGameMode();

  static void Reflect(engine::TypeBuilder<GameModeManagerUI>& t);
};

class MainMenuPanelUI : public UIScreenBase {
 public:
  // The start menu.
  engine::Ref<engine::GameObject> rootMainMenu;
  engine::Ref<ButtonSceneSetupOld> playButton;
  engine::Ref<ButtonSceneSetupOld> settingsButton;
  engine::Ref<ButtonSceneSetupOld> gameExitButton;
  GameModeManagerUI gameModeManagerUI;

  void Setup() override;
  // The start menu, without the mode-selection page, with the UI input state.
  void ShowMainMenu();
  // The mode-selection page with its first card selected, without the start menu.
  void ShowGameMode();
  void OpenSettings();
  void HideStartMenu();
  void ShowStartMenu();

  static void Reflect(engine::TypeBuilder<MainMenuPanelUI>& t);
};

// Shown over the current screen; its close button hides it.
class GraphicsSettingsUI : public UIScreenBase {
 public:
  engine::Ref<engine::ui::Button> closeButton;

  void Setup() override;

  static void Reflect(engine::TypeBuilder<GraphicsSettingsUI>& t);
};

// Stops game time while it shows.
class PauseMenuUI : public UIScreenBase {
 public:
  engine::Ref<ButtonSceneSetupOld> continueButton;
  engine::Ref<ButtonSceneSetupOld> restartButton;
  engine::Ref<ButtonSceneSetupOld> settingsButton;
  engine::Ref<ButtonSceneSetupOld> mainMenuButton;
  engine::Ref<ButtonSceneSetupOld> gameExitButton;
  // The on-screen pause button of touch play.
  engine::Ref<engine::ui::Button> openPauseButton;

  void Setup() override;
  void Show() override;
  void ResumeGame();
  void OpenSettings();
  bool IsEnable() const { return IsShown(); }
  void ShowPauseButton(bool shown);

  static void Reflect(engine::TypeBuilder<PauseMenuUI>& t);
};

// Shown when the player falls: restart, the main menu or quit.
class FallenUISetup : public UIScreenBase {
 public:
  engine::Ref<ButtonSceneSetupOld> restartButton;
  engine::Ref<ButtonSceneSetupOld> toMainMenuButton;
  engine::Ref<ButtonSceneSetupOld> exitButton;

  // The restart goes back one level when a Hard ten-levels run is chosen at set-up, else it
  // reloads the level.
  void Setup() override;
  ButtonSceneSetupOld* GetButtonStartSetup() const;

  static void Reflect(engine::TypeBuilder<FallenUISetup>& t);
};

}  // namespace OldUIManager
