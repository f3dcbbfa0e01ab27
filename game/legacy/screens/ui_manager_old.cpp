/*
 * Decides which legacy screen is visible and keeps the input maps, cursor, state of play and time
 * scale in step with it. Awake claims the single instance and fills the two screen tables; Start
 * sets up each screen in them, listens for scene switches and handles the first scene itself.
 * Showing a screen through ShowOnlyUI starts from HideAll, which restores plain gameplay, and then
 * applies what that screen needs. Update reads the pause key and refreshes the in-game timer and
 * the touch controls.
 */
#include "legacy/screens/ui_manager_old.h"

#include "core/manager/singleton_instance.h"
#include "engine/core/log.h"
#include "engine/core/objects.h"
#include "engine/core/static_reset.h"
#include "engine/core/time.h"
#include "engine/core/type_registry.h"
#include "engine/display/display.h"
#include "engine/scene/scene_manager.h"
#include "engine/input/input_action.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_engine.h"
#include "input/InputGetKeys.h"
#include "legacy/manager/game_manager_old.h"
#include "legacy/manager/loading_manager_ui.h"
#include "legacy/pointer/gamepad_cursor_ui.h"
#include "player/root/player_ref_ten_levels.h"
#include "ui/core/base_ui_screen.h"

namespace OldUIManager {

engine::Ref<UIManagerOld> UIManagerOld::instance;

namespace {

// The static reference would otherwise outlive a reset of the engine's statics.
const bool g_reset = engine::RegisterStaticReset([] { UIManagerOld::instance.Reset(); });

// A missing action counts as not pressed.
bool PressedThisFrame(engine::input::InputAction* action) { return action != nullptr && action->WasPressedThisFrame(); }

}  // namespace

void MobileUISetup::Reflect(engine::TypeBuilder<MobileUISetup>& t) {
  t.Field("enableMobileInput", &MobileUISetup::enableMobileInput);
  t.Field("mobileInputUI", &MobileUISetup::mobileInputUI);
}

// The tables and the result screen's owner must be ready here, since Start runs the screens'
// Setup, which uses them.
void UIManagerOld::Awake() {
  (void)g_reset;
  RegisterLegacyUIEnums();
  isSingleton = GameManager::ClaimInstance(instance, *this, GameManager::InstanceLifetime::AcrossSceneLoads,
                                           "<color=orange>Mais de uma instancia do UIManager. Destruindo essa</color>");
  // A duplicate stops here with empty tables and without touching the loading manager.
  if (!isSingleton) return;
  if (OldGameManager::LoadingManagerUI* loading = loadingManagerUI.get()) {
    loading->SetupInstance();
  } else {
    engine::LogError("UIManagerOld: loadingManagerUI não referenciado; as cenas não poderão ser carregadas", this);
  }
  levelResultUI.SetOwner(*this);
  // The tables point at this object's own members, so they are valid as long as it lives and own
  // nothing.
  gameplayScreen = {{SetUI::FallenUI, &fallenUI}, {SetUI::LevelResultUI, &levelResultUI}, {SetUI::PauseMenuUI, &pauseMenuUI}};
  mainScreens = {{SetUI::GraphicsSettingsUI, &graphicsSettingsUI}, {SetUI::MainMenuPanelUI, &mainMenuPanelUI}};
}

void UIManagerOld::OnDestroy() {
  // A duplicate being destroyed must not clear the reference to the manager that holds the claim.
  if (isSingleton && instance.get() == this) instance.Reset();
}

void UIManagerOld::Start() {
  OldGameManager::GameManagerOld* manager = OldGameManager::GameManagerOld::instance.get();
  if (manager == nullptr) {
    engine::LogError("GameManager.instance == null", this);
    return;
  }
  // Later switches arrive through this event; the direct call at the end of Start covers the scene
  // already loaded.
  manager->OnSceneSwitchEvent.AddListener(this, &UIManagerOld::SceneSwitch);
  // The table orders: fallen, level result, pause; then settings, main-menu panel.
  for (SetUI key : {SetUI::FallenUI, SetUI::LevelResultUI, SetUI::PauseMenuUI}) gameplayScreen.at(key)->Setup();
  // The main-menu panel comes last. Its Setup ends by asking for the UI input state, which
  // SceneSwitch below then sets afresh for the current scene.
  for (SetUI key : {SetUI::GraphicsSettingsUI, SetUI::MainMenuPanelUI}) mainScreens.at(key)->Setup();
  SceneSwitch();
}

// Checks once per frame until the player exists, then stores it in `self`. A scene without a
// player keeps it waiting until the next switch stops it.
engine::Routine UIManagerOld::WaitForPlayer(UIManagerOld* self) {
  while (!PlayerRefTenLevels::instance) {
    engine::LogWarning("Esperando Player");
    co_await engine::NextFrame{};
  }
  self->player = PlayerRefTenLevels::instance.get();
  engine::Log("Player Referenciado");
}

void UIManagerOld::SceneSwitch() {
  // One wait at a time: a switch replaces the wait of the scene before.
  if (playerWait_) StopRoutine(playerWait_);
  // Started before the screens change; it runs across frames and does not hold up the rest of the
  // switch.
  playerWait_ = StartRoutine(WaitForPlayer(this));
  HideAll();
  // ShowOnlyUI shows the menu in scene 0 alone. In scene 3, for example, it logs its warning and
  // returns after HideAll, which leaves gameplay running with all screens hidden.
  ShowOnlyUI(SetUI::MainMenuPanelUI);
  mobileUI.enableMobileInput = true;
}

void UIManagerOld::HideLanguagePicker() {
  if (NewUIManager::BaseUIScreen* picker = languageManager.get()) picker->Hide();
}

// Returns to plain gameplay: no screen, in-game input, Gameplay state, normal time. Closing the
// pause menu and starting any screen change both rely on this.
void UIManagerOld::HideAll() {
  for (SetUI key : {SetUI::GraphicsSettingsUI, SetUI::MainMenuPanelUI}) mainScreens.at(key)->Hide();
  for (SetUI key : {SetUI::FallenUI, SetUI::LevelResultUI, SetUI::PauseMenuUI}) gameplayScreen.at(key)->Hide();
  HideLanguagePicker();
  SetInputState(InputState::InGame);
  gameplayState = GameplayState::Gameplay;
  // Undoes the 0 set by PauseMenuUI::Show.
  engine::Time::SetTimeScale(1.0f);
}

void UIManagerOld::ShowOnlyUI(SetUI screen) {
  // Comes first because it sets gameplay input and a time scale of 1. The screen shown afterwards
  // can then override them, as the pause menu does with its 0.
  HideAll();
  if (screen == SetUI::MainMenuPanelUI) {
    OldGameManager::GameManagerOld* manager = OldGameManager::GameManagerOld::instance.get();
    // The menu belongs to build index 0. Elsewhere, or without a manager, the request ends with
    // everything hidden and gameplay input on.
    if (manager == nullptr || manager->GetCurrentSceneID() != 0) {
      engine::LogWarning("Tentativa de ativar MainMenu fora da cena 0.", this);
      return;
    }
    mainMenuPanelUI.Show();
    // Show makes the panel visible; ShowMainMenu then puts it on its start menu in case the
    // mode-selection page was left open.
    mainMenuPanelUI.ShowMainMenu();
    // HideAll has just set Gameplay, so the state is changed after it. The other screens leave it
    // at Gameplay.
    gameplayState = GameplayState::MainMenu;
    SetInputState(InputState::UI);
    return;
  }
  // The screen can be in either table, so both are searched; a key found in neither leaves
  // everything hidden with in-game input.
  if (auto main = mainScreens.find(screen); main != mainScreens.end()) {
    main->second->Show();
  } else if (auto gameplay = gameplayScreen.find(screen); gameplay != gameplayScreen.end()) {
    gameplay->second->Show();
  } else {
    return;
  }
  // Replaces the InGame state set by HideAll, so the cursor can reach the screen's buttons.
  SetInputState(InputState::UI);
}

// Switches the action maps and the cursor together, so the two do not disagree.
void UIManagerOld::SetInputState(InputState state) {
  switch (state) {
    case InputState::InGame:
      InputGetKeys::EnableOnly(InputGetKeys::Global());
      engine::Cursor::SetVisible(false);
      engine::Cursor::SetLockState(engine::CursorLockMode::Locked);
      break;
    case InputState::UI:
      InputGetKeys::EnableOnly(InputGetKeys::UI());
      engine::Cursor::SetVisible(true);
      engine::Cursor::SetLockState(engine::CursorLockMode::Confined);
      break;
    // An unknown value returns before the assignment below, so `currentInputState` keeps the last
    // state that was applied.
    default: return;
  }
  currentInputState = state;
}

void UIManagerOld::EnableLevelResultUI(OldGameManager::LevelDataAndScoreManager& levels,
                                       OldGameManager::OldDifficulty difficulty, bool newRecord) {
  // The texts are written before the screen is shown, and the layout is recomputed last, once the
  // new texts and the active buttons are in place.
  levelResultUI.SetInfo(levels, difficulty, newRecord);
  ShowOnlyUI(SetUI::LevelResultUI);
  RefreshLorvane();
}

void UIManagerOld::ShowMainMenuUI() {
  const int scene = engine::SceneManager::GetActiveScene().buildIndex();
  engine::Log("Cena Atual = " + std::to_string(scene));
  // Switches the panel's root alone; input, time and the state of play stay as they are.
  if (engine::GameObject* panel = mainMenuPanelUI.Root()) panel->SetActive(scene == 0);
}

GamepadCursorUI* UIManagerOld::GetGamepadCursorUI() const { return gamepadCursor.get(); }

void UIManagerOld::RefreshLorvane() {
  if (engine::ui::LayoutEngine* layout = engine::ui::LayoutEngine::instance()) (void)layout->ForceUpdateLayout();
}

void UIManagerOld::Update() {
  OldGameManager::GameManagerOld* manager = OldGameManager::GameManagerOld::instance.get();
  if (engine::GameObject* controls = mobileUI.mobileInputUI.get()) {
    // Touch controls need the mobile flag, a manager and a chosen game mode; if one is lacking
    // they are hidden.
    controls->SetActive(mobileUI.enableMobileInput && manager != nullptr &&
                        manager->GetGameMode() != OldGameManager::OldGameMode::None);
  }
  // The maps are checked before use, as Update may run without them.
  if (InputGetKeys::Maps) {
    // While the pause menu shows, the UI map is the enabled one, so its Esc closes the menu; in
    // play the Global map's Esc opens it. One branch runs per frame, so a single press cannot
    // close and reopen the menu.
    if (pauseMenuUI.IsEnable()) {
      if (PressedThisFrame(InputGetKeys::UI().Esc())) HideAll();
    } else if (PressedThisFrame(InputGetKeys::Global().Esc())) {
      ShowOnlyUI(SetUI::PauseMenuUI);
    }
  }
  // Worked out after the pause key, so a press takes effect in the same frame: opening the menu
  // sets the UI input state, `inGame` becomes false, and the timer and pause button disappear at
  // once.
  const bool inGame = gameplayState == GameplayState::Gameplay && currentInputState == InputState::InGame;
  engine::ui::Label* time = levelCurrentTimeTmp.get();
  if (time != nullptr) time->gameObject().SetActive(inGame);
  const OldGameManager::LevelSetup* level = manager != nullptr ? manager->GetCurrentLevelData() : nullptr;
  // Written each frame from the running score's time, and skipped outside a known level.
  if (time != nullptr && inGame && level != nullptr) time->set_text(level->GetCurrentScore()._Stats.GetTimeString());
  pauseMenuUI.ShowPauseButton(inGame && mobileUI.enableMobileInput);
}

void UIManagerOld::Reflect(engine::TypeBuilder<UIManagerOld>& t) {
  RegisterLegacyUIEnums();
  t.Base<engine::Behaviour>();
  t.Field("gameplayState", &UIManagerOld::gameplayState);
  t.Field("currentInputState", &UIManagerOld::currentInputState);
  t.Field("mainMenuPanelUI", &UIManagerOld::mainMenuPanelUI);
  t.Field("graphicsSettingsUI", &UIManagerOld::graphicsSettingsUI);
  t.Field("fallenUI", &UIManagerOld::fallenUI);
  t.Field("levelResultUI", &UIManagerOld::levelResultUI);
  t.Field("pauseMenuUI", &UIManagerOld::pauseMenuUI);
  t.Field("mobileUI", &UIManagerOld::mobileUI);
  t.Field("loadingManagerUI", &UIManagerOld::loadingManagerUI);
  t.Field("languageManager", &UIManagerOld::languageManager);
  t.Field("levelCurrentTimeTmp", &UIManagerOld::levelCurrentTimeTmp);
  t.Field("gamepadCursor", &UIManagerOld::gamepadCursor);
  t.Field("controllerManager", &UIManagerOld::controllerManager);
  // These four are registered by name as well as the fields; renaming one here breaks whatever
  // refers to it by that name.
  t.Operation("HideAll", &UIManagerOld::HideAll);
  t.Operation("SceneSwitch", &UIManagerOld::SceneSwitch);
  t.Operation("ShowMainMenuUI", &UIManagerOld::ShowMainMenuUI);
  t.Operation("RefreshLorvane", &UIManagerOld::RefreshLorvane);
}

}  // namespace OldUIManager
