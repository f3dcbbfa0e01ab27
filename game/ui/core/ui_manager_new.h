#pragma once
// UIManagerNew: the screen manager, one per run, kept across scene loads beside the game
// manager. At start-up (AwakeInitialize, from the game manager's creation hook) it finds every
// screen and every game-mode UI manager of the loaded scenes, reports screens of one class found
// twice, takes the main-menu manager's start screen as the main menu, lets each game-mode UI
// manager wire its mode's events, initialises and hides every screen and shows the main menu.
//
// Navigation: an exclusive screen replaces the current one (its `includeInStack` decides what
// happens to the back stack); an overlay is drawn over the current screen, which stays current;
// GoBack shows the top of the stack, or the main menu when the stack is empty. Every shown screen
// sets the input state: only the UI map, or only the Global map, enabled.
#include <vector>

#include "core/manager/i_screen_manager.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "ui/core/screen_enums.h"
#include "ui/main_menu/game_mode_data.h"
#include "ui/selectable/selectable_data_manager.h"

namespace GameManager {
class ModularGameManager;
}

namespace NewUIManager {

class BaseUIScreen;
class BaseSingleSceneGameModeUIManager;
class BaseMultiSceneGameModeUIManager;
class MainMenuManagerUI;

class UIManagerNew : public engine::Behaviour, public GameManager::IScreenManager {
 public:
  // The one screen manager; empty until it is created (and once it is destroyed).
  static engine::Ref<UIManagerNew> instance;

  // True on the manager that survives, false on a duplicate.
  bool isSingleton = false;
  // --- authoring data
  // The game-mode cards of the main menu's carousel.
  SelectableDataManager<GameModeData> gm_DataManager;
  engine::Ref<MainMenuManagerUI> mainMenuManagerUI;
  // The options screen, shown and hidden outside the navigation.
  engine::Ref<BaseUIScreen> optionsMenuManager;
  // The game manager; the game-mode UI managers reach it and its audio manager through this, so
  // it must be set before AwakeInitialize.
  engine::Ref<GameManager::ModularGameManager> gameManager;
  engine::Ref<BaseMultiSceneGameModeUIManager> tenLevelsManagerUI;

  // --- state
  // The main-menu manager's start screen, taken at start-up.
  engine::Ref<BaseUIScreen> mainMenuUIScreen;
  // Every screen and game-mode UI manager found at start-up, in the order the search found them.
  std::vector<engine::Ref<BaseUIScreen>> allScreens;
  std::vector<engine::Ref<BaseSingleSceneGameModeUIManager>> allUIManagers;
  // The back stack; its last element is the top.
  std::vector<engine::Ref<BaseUIScreen>> screenStack;
  // The exclusive screen in front, or none.
  engine::Ref<BaseUIScreen> currentScreen;
  EInputState currentInputState = EInputState::InputUI;

  // --- properties
  EInputState CurrentInputState() const { return currentInputState; }
  BaseUIScreen* OptionsMenuManager() const;
  GameManager::ModularGameManager* GameManager() const;
  BaseMultiSceneGameModeUIManager* TenLevelsManagerUI() const;
  BaseUIScreen* CurrentScreen() const;
  BaseUIScreen* MainMenuUIScreen() const;

  // --- start-up
  void AwakeInitialize(GameManager::ModularGameManager* gameManager) override;

  // --- navigation
  void ShowScreen(BaseUIScreen* targetScreen);
  void GoBack();
  // Empties the stack, hides everything and shows the main menu; nothing without a main menu.
  void ShowMainMenu();
  // Hides every screen not marked skipHideAll, forgets the current screen, empties the stack.
  void HideAll();
  void SetInputState(EInputState newState);
  // The input state of the first visible overlay (in allScreens order), else of the current
  // screen when it is visible; else unchanged.
  void RestoreStateFromCurrentScreen();
  // The options screen's own Show and Hide: no change of the stack or of the current screen.
  void ShowOptions();
  void CloseOptions();
  void ResetStack();
  bool HasMultipleVisibleScreens() const;
  SelectableDataManager<GameModeData>& GetGameModeDataManager() { return gm_DataManager; }
  // The card the holder marks selected, or null.
  GameModeData* GetSelectedGameModeData() { return gm_DataManager.GetSelectedData(); }

  void Awake() override;
  void Start() override;
  void Update() override;

  static void Reflect(engine::TypeBuilder<UIManagerNew>& t);

 private:
  void CheckForDuplicateScreens();
  void InitializeManagers();
  void InitializeScreens();
  // Forces the layout engine's update, recreating its singleton when the update fails.
  void RefreshLayout();
};

}  // namespace NewUIManager
