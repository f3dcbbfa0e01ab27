#pragma once
// UIManagerOld: the legacy screen manager, one per process, kept across scene loads. It holds the
// legacy screens in two tables (main menu and gameplay), shows one at a time, switches the input
// maps and the cursor, stops game time under the pause menu, shows the level time in play and
// answers every scene switch of the legacy manager: the main-menu panel in the menu scene, every
// screen hidden in a level.
#include <map>

#include "core/manager/controller_manager.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/type_builder_fwd.h"
#include "legacy/legacy_enums.h"
#include "legacy/screens/legacy_screens.h"
#include "legacy/screens/legacy_ui_enums.h"
#include "legacy/screens/level_result_ui.h"

class PlayerRefTenLevels;

namespace engine::ui {
class Label;
}

namespace NewUIManager {
class BaseUIScreen;
}

namespace OldGameManager {
class LevelDataAndScoreManager;
class LoadingManagerUI;
}  // namespace OldGameManager

namespace OldUIManager {

class GamepadCursorUI;

struct MobileUISetup {
  bool enableMobileInput = false;
  // The root of the on-screen controls.
  engine::Ref<engine::GameObject> mobileInputUI;

  static void Reflect(engine::TypeBuilder<MobileUISetup>& t);
};

class UIManagerOld final : public engine::Behaviour {
 public:
  static engine::Ref<UIManagerOld> instance;

  GameplayState gameplayState = GameplayState::MainMenu;
  InputState currentInputState = InputState::UI;
  // --- the screens, authored inline
  MainMenuPanelUI mainMenuPanelUI;
  GraphicsSettingsUI graphicsSettingsUI;
  FallenUISetup fallenUI;
  LevelResultUI levelResultUI;
  PauseMenuUI pauseMenuUI;
  MobileUISetup mobileUI;
  // The player root, fetched after every scene switch.
  engine::Ref<PlayerRefTenLevels> player;
  engine::Ref<OldGameManager::LoadingManagerUI> loadingManagerUI;
  // The language picker's screen, hidden with the others.
  engine::Ref<NewUIManager::BaseUIScreen> languageManager;
  engine::Ref<engine::ui::Label> levelCurrentTimeTmp;
  engine::Ref<GamepadCursorUI> gamepadCursor;
  GameManager::ControllerManager controllerManager;

  const std::map<SetUI, IUIScreen*>& MainScreens() const { return mainScreens; }
  const std::map<SetUI, IUIScreen*>& GameplayScreens() const { return gameplayScreen; }
  bool IsSingleton() const { return isSingleton; }

  // Hides every screen, then shows `screen` (the main-menu panel only in the menu scene).
  void ShowOnlyUI(SetUI screen);
  // Hides every screen and returns to play: only the Global map, time running.
  void HideAll();
  void SetInputState(InputState state);
  void SceneSwitch();
  void EnableLevelResultUI(OldGameManager::LevelDataAndScoreManager& levels, OldGameManager::OldDifficulty difficulty,
                           bool newRecord);
  void ShowMainMenuUI();
  bool GetStateMobileUI() const { return mobileUI.enableMobileInput; }
  void SetGameState(GameplayState state) { gameplayState = state; }
  GameplayState GetGameplayState() const { return gameplayState; }
  InputState GetInputState() const { return currentInputState; }
  GameManager::ControllerManager& GetControllerManager() { return controllerManager; }
  GamepadCursorUI* GetGamepadCursorUI() const;
  void RefreshLorvane();
  void HideLanguagePicker();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<UIManagerOld>& t);

 private:
  static engine::Routine WaitForPlayer(UIManagerOld* self);

  std::map<SetUI, IUIScreen*> mainScreens;
  std::map<SetUI, IUIScreen*> gameplayScreen;
  engine::RoutineHandle playerWait_;
  bool isSingleton = false;
};

}  // namespace OldUIManager
