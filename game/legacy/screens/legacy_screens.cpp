/*
 * Wires the buttons of the main-menu, mode-selection, settings, pause and fallen screens and
 * carries out what they do. Each Setup binds its buttons once; the click handlers then either
 * switch parts of their own screen or go through the screen manager, which owns the input state,
 * the time scale and the rule of one screen at a time. Both managers are looked up at the moment
 * of use, and a call made while one is absent does nothing.
 */
#include "legacy/screens/legacy_screens.h"

#include "engine/core/time.h"
#include "engine/core/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_engine.h"
#include "legacy/manager/game_manager_old.h"
#include "legacy/screens/button_scene_setup_old.h"
#include "legacy/screens/ui_manager_old.h"
#include "legacy/selection/game_mode_selection_setup_ui_old.h"
#include "legacy/selection/game_mode_stats_setup_ui_old.h"

namespace OldUIManager {

namespace {

// Binds `button` as `type`, or as its authored type when none is given.
void Bind(const engine::Ref<ButtonSceneSetupOld>& button, std::function<void()> action = {}) {
  // The type must be set before StartSetup, which reads it. Giving an action forces `Other`,
  // whatever type was authored; without one the authored type decides, as for an exit button. An
  // unset reference is skipped.
  if (ButtonSceneSetupOld* b = button.get()) {
    if (action) b->SetType(LoadSceneType::Other);
    b->StartSetup(std::move(action));
  }
}

void OnClick(const engine::Ref<engine::ui::Button>& button, std::function<void()> action) {
  // The button itself is passed as the listener's owner, since these plain buttons have no
  // ButtonSceneSetupOld behind them.
  if (engine::ui::Button* b = button.get()) b->onClick.AddListener(*b, std::move(action));
}

UIManagerOld* Screens() { return UIManagerOld::instance.get(); }

}  // namespace

// --- mode-selection page ----------------------------------------------------------------------

void GameModeManagerUI::Setup() {
  // The selection prepares itself here, before a click on the play button can lead to
  // SelectFirstGameMode.
  if (GameModeSelectionSetupUIOld* selection = gameModeSelectionSetupUI.get()) selection->AwakeSetup();
  Bind(playGameModeButton, [this] { StartGameMode(); });
  OnClick(returnMainMenuButton, [this] { ShowMainMenu(); });
}

void GameModeManagerUI::ShowMainMenu() {
  // Goes through ShowOnlyUI and not straight to the panel, so the other screens are hidden and the
  // state of play and input are set as well.
  if (UIManagerOld* screens = Screens()) screens->ShowOnlyUI(SetUI::MainMenuPanelUI);
}

void GameModeManagerUI::StartGameMode() {
  if (OldGameManager::GameManagerOld* manager = OldGameManager::GameManagerOld::instance.get()) manager->PlayGameMode();
}

void GameModeManagerUI::SelectFirstGameMode() {
  if (GameModeSelectionSetupUIOld* selection = gameModeSelectionSetupUI.get()) selection->SelectFirstGameMode();
}

void GameModeManagerUI::Reflect(engine::TypeBuilder<GameModeManagerUI>& t) {
  t.Base<UIScreenBase>();
  t.Field("playGameModeButton", &GameModeManagerUI::playGameModeButton);
  t.Field("returnMainMenuButton", &GameModeManagerUI::returnMainMenuButton);
  t.Field("gameModeSelectionSetupUI", &GameModeManagerUI::gameModeSelectionSetupUI);
  t.Field("gameModeStatsUI", &GameModeManagerUI::gameModeStatsUI);
}

// --- main-menu panel --------------------------------------------------------------------------

void MainMenuPanelUI::Setup() {
  // The nested page is a member of this panel and is not in the screen manager's tables, so it is
  // set up from here. This has to come before the ShowMainMenu below, which hides it again.
  gameModeManagerUI.Setup();
  Bind(playButton, [this] { ShowGameMode(); });
  Bind(settingsButton, [this] { OpenSettings(); });
  // No action is given, so the button keeps its authored type.
  Bind(gameExitButton);
  ShowMainMenu();
}

void MainMenuPanelUI::ShowMainMenu() {
  // The page and the start menu share the panel, so one is hidden whenever the other is shown.
  gameModeManagerUI.Hide();
  ShowStartMenu();
  if (UIManagerOld* screens = Screens()) screens->SetInputState(InputState::UI);
}

void MainMenuPanelUI::ShowGameMode() {
  gameModeManagerUI.Show();
  // The page is shown first, then its first card is selected, so the page opens with a mode
  // already chosen.
  gameModeManagerUI.SelectFirstGameMode();
  HideStartMenu();
  // Showing one part and hiding the other changes the layout; it is recomputed at once, and the
  // call's result is not needed.
  if (engine::ui::LayoutEngine* layout = engine::ui::LayoutEngine::instance()) (void)layout->ForceUpdateLayout();
}

void MainMenuPanelUI::OpenSettings() {
  if (UIManagerOld* screens = Screens()) {
    // The settings are shown directly and not through ShowOnlyUI, so the main menu stays active
    // beneath them. The language picker is hidden first.
    screens->HideLanguagePicker();
    screens->graphicsSettingsUI.Show();
  }
}

void MainMenuPanelUI::HideStartMenu() {
  if (engine::GameObject* start = rootMainMenu.get()) start->SetActive(false);
}

void MainMenuPanelUI::ShowStartMenu() {
  if (engine::GameObject* start = rootMainMenu.get()) start->SetActive(true);
}

void MainMenuPanelUI::Reflect(engine::TypeBuilder<MainMenuPanelUI>& t) {
  t.Base<UIScreenBase>();
  t.Field("rootMainMenu", &MainMenuPanelUI::rootMainMenu);
  t.Field("playButton", &MainMenuPanelUI::playButton);
  t.Field("settingsButton", &MainMenuPanelUI::settingsButton);
  t.Field("gameExitButton", &MainMenuPanelUI::gameExitButton);
  t.Field("gameModeManagerUI", &MainMenuPanelUI::gameModeManagerUI);
}

// --- settings panel ---------------------------------------------------------------------------

void GraphicsSettingsUI::Setup() {
  // Starts hidden, whatever the authored state of the object.
  Hide();
  OnClick(closeButton, [this] { Hide(); });
}

void GraphicsSettingsUI::Reflect(engine::TypeBuilder<GraphicsSettingsUI>& t) {
  t.Base<UIScreenBase>();
  t.Field("closeButton", &GraphicsSettingsUI::closeButton);
}

// --- pause menu -------------------------------------------------------------------------------

void PauseMenuUI::Setup() {
  Bind(continueButton, [this] { ResumeGame(); });
  Bind(restartButton);
  // Restart, main menu and exit keep their authored types; continue and settings run this screen's
  // own functions.
  Bind(settingsButton, [this] { OpenSettings(); });
  Bind(mainMenuButton);
  Bind(gameExitButton);
  OnClick(openPauseButton, [] {
    if (UIManagerOld* screens = Screens()) screens->ShowOnlyUI(SetUI::PauseMenuUI);
  });
}

void PauseMenuUI::Show() {
  UIScreenBase::Show();
  // ShowOnlyUI calls HideAll before this, which sets the scale to 1, so the 0 has to be set here,
  // in Show, to last. HideAll is also what starts time again.
  engine::Time::SetTimeScale(0.0f);
}

void PauseMenuUI::ResumeGame() {
  // Hiding this screen alone would leave time at 0 and the UI input state on; HideAll also
  // restores the scale to 1 and the in-game input.
  if (UIManagerOld* screens = Screens()) screens->HideAll();
}

void PauseMenuUI::OpenSettings() {
  // Shown without hiding the pause menu, so the time scale stays at 0 while the settings are open.
  if (UIManagerOld* screens = Screens()) screens->graphicsSettingsUI.Show();
}

void PauseMenuUI::ShowPauseButton(bool shown) {
  // Switches the button's whole object. UIManagerOld::Update calls this every frame with the
  // current state.
  if (engine::ui::Button* button = openPauseButton.get()) button->gameObject().SetActive(shown);
}

void PauseMenuUI::Reflect(engine::TypeBuilder<PauseMenuUI>& t) {
  t.Base<UIScreenBase>();
  t.Field("continueButton", &PauseMenuUI::continueButton);
  t.Field("restartButton", &PauseMenuUI::restartButton);
  t.Field("settingsButton", &PauseMenuUI::settingsButton);
  t.Field("mainMenuButton", &PauseMenuUI::mainMenuButton);
  t.Field("gameExitButton", &PauseMenuUI::gameExitButton);
  t.Field("openPauseButton", &PauseMenuUI::openPauseButton);
}

// --- fallen screen ----------------------------------------------------------------------------

void FallenUISetup::Setup() {
  if (ButtonSceneSetupOld* restart = restartButton.get()) {
    OldGameManager::GameManagerOld* manager = OldGameManager::GameManagerOld::instance.get();
    // With no manager the run counts as not Hard, which gives ReloadScene. With Hard chosen, the
    // button is bound to ReturnPreviousLevel instead of ReloadCurrentLevel.
    const bool hard = manager != nullptr && manager->GetTenLevelsCurrentDifficulty() == OldGameManager::OldDifficulty::Hard;
    // Replaces the authored type, and must do so before the Bind below fixes the action. A
    // difficulty chosen later does not change a button already bound.
    restart->SetType(hard ? LoadSceneType::PreviousScene : LoadSceneType::ReloadScene);
  }
  Bind(restartButton);
  Bind(exitButton);
  Bind(toMainMenuButton);
  // Hidden until the screen manager shows it.
  Hide();
}

ButtonSceneSetupOld* FallenUISetup::GetButtonStartSetup() const { return restartButton.get(); }

void FallenUISetup::Reflect(engine::TypeBuilder<FallenUISetup>& t) {
  t.Base<UIScreenBase>();
  t.Field("restartButton", &FallenUISetup::restartButton);
  t.Field("toMainMenuButton", &FallenUISetup::toMainMenuButton);
  t.Field("exitButton", &FallenUISetup::exitButton);
}

}  // namespace OldUIManager
