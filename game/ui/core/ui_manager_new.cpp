/*
 * Finds the screens and game-mode UI managers in the world, sets them up, and then decides which
 * screen is visible, which one is current, what the back stack holds and which input map is on.
 * ShowScreen updates the current screen and the stack before the target's own Show runs, and that
 * Show calls back here through SetInputState. AwakeInitialize must run before navigation, because
 * it fills the lists and gives each screen its manager.
 */
#include "ui/core/ui_manager_new.h"

#include <algorithm>
#include <map>
#include <typeindex>

#include "core/manager/modular_game_manager.h"
#include "core/manager/singleton_instance.h"
#include "engine/core/component_cast.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/objects.h"
#include "engine/core/scene.h"
#include "engine/core/static_reset.h"
#include "engine/core/type_registry.h"
#include "engine/ui/layout_engine.h"
#include "input/InputGetKeys.h"
#include "ui/core/base_multi_scene_game_mode_ui_manager.h"
#include "ui/core/base_ui_screen.h"
#include "ui/main_menu/main_menu_manager_ui.h"

namespace NewUIManager {

engine::Ref<UIManagerNew> UIManagerNew::instance;

namespace {
const bool g_reset = engine::RegisterStaticReset([] { UIManagerNew::instance.Reset(); });

constexpr const char* kNullScreen = "allScreens possui um elemento nulo";
constexpr const char* kNullManager = "allUIManagers possui um elemento nulo";

// Calls `fn` on every entry that still exists; a destroyed one is reported with `nullError`.
template <class T, class Fn>
void ForEachEntry(const std::vector<engine::Ref<T>>& entries, const char* nullError, Fn fn) {
  for (const auto& ref : entries) {
    if (T* entry = ref.get()) {
      fn(*entry);
    } else {
      engine::LogError(nullError);
    }
  }
}

// Every screen and every single-scene game mode manager, inactive ones too, each list in the
// order of the world's objects, found in one walk over them.
void FindScreensAndManagers(std::vector<engine::Ref<BaseUIScreen>>& screens,
                            std::vector<engine::Ref<BaseSingleSceneGameModeUIManager>>& managers) {
  screens.clear();
  managers.clear();
  for (engine::GameObject* go : engine::Runtime::Get().world().AllGameObjects(true)) {
    for (const auto& c : go->components()) {
      if (auto* screen = engine::ComponentCast<BaseUIScreen>(c.get())) screens.emplace_back(screen);
      if (auto* manager = engine::ComponentCast<BaseSingleSceneGameModeUIManager>(c.get())) managers.emplace_back(manager);
    }
  }
}
}  // namespace

BaseUIScreen* UIManagerNew::OptionsMenuManager() const { return optionsMenuManager.get(); }
GameManager::ModularGameManager* UIManagerNew::GameManager() const { return gameManager.get(); }
BaseMultiSceneGameModeUIManager* UIManagerNew::TenLevelsManagerUI() const { return tenLevelsManagerUI.get(); }
BaseUIScreen* UIManagerNew::CurrentScreen() const { return currentScreen.get(); }
BaseUIScreen* UIManagerNew::MainMenuUIScreen() const { return mainMenuUIScreen.get(); }

void UIManagerNew::Awake() {
  (void)g_reset;
  isSingleton = GameManager::ClaimInstance(instance, *this, GameManager::InstanceLifetime::AcrossSceneLoads);
  if (isSingleton) GameManager::IScreenManager::RegisterInstance(*this);
}

// Order matters here: the search fills the lists that the later passes walk, and the main menu is
// shown last because InitializeScreens hides the screens and Show refuses one that was not
// initialised. The argument is only tested for null; the game-mode UI managers read the
// gameManager field instead.
void UIManagerNew::AwakeInitialize(GameManager::ModularGameManager* modularGameManager) {
  if (modularGameManager == nullptr) {
    engine::LogError("modularGameManager == null en UIManager. procurando-o na Scene");
    return;
  }
  FindScreensAndManagers(allScreens, allUIManagers);
  CheckForDuplicateScreens();
  MainMenuManagerUI* mainMenu = mainMenuManagerUI.get();
  mainMenuUIScreen = mainMenu != nullptr ? mainMenu->GetStartScreenUI() : nullptr;
  InitializeManagers();
  InitializeScreens();
  ShowMainMenu();
}

void UIManagerNew::CheckForDuplicateScreens() {
  // Groups by concrete class, in the order each class first occurs.
  std::vector<std::type_index> order;
  std::map<std::type_index, std::vector<BaseUIScreen*>> groups;
  for (const auto& ref : allScreens) {
    BaseUIScreen* screen = ref.get();
    if (screen == nullptr) continue;
    const std::type_index type(typeid(*screen));
    auto [it, added] = groups.try_emplace(type);
    if (added) order.push_back(type);
    it->second.push_back(screen);
  }
  for (const std::type_index& type : order) {
    const std::vector<BaseUIScreen*>& group = groups[type];
    // Screens of classes A, B, A give groups of 2 and 1, so only A is reported: one line with the
    // count 2, then one line for each of its objects.
    if (group.size() < 2) continue;
    engine::LogError(engine::Format("DUPLICATA: {0} encontrado {1}x:", group.front()->typeName(), static_cast<int>(group.size())), this);
    for (BaseUIScreen* screen : group) {
      const engine::Scene* scene = screen->gameObject().scene();
      engine::LogError("  - " + screen->gameObject().name() + " (" + (scene != nullptr ? scene->name() : "") + ")",
                       screen);
    }
  }
}

void UIManagerNew::InitializeManagers() {
  ForEachEntry(allUIManagers, kNullManager,
               [this](BaseSingleSceneGameModeUIManager& manager) { manager.AwakeInitializeUI(this); });
}

void UIManagerNew::InitializeScreens() {
  ForEachEntry(allScreens, kNullScreen, [this](BaseUIScreen& screen) {
    screen.Initialize(this);
    // For a screen with a root, this raises the hidden event and calls OnScreenHidden once at
    // start-up, so those handlers must cope with a screen that was never shown.
    screen.Hide();
  });
}

void UIManagerNew::Start() {
  ForEachEntry(allScreens, kNullScreen, [](BaseUIScreen& screen) { screen.StartSetup(); });
}

void UIManagerNew::Update() {
  // An empty reference is retaken from the game manager's static instance; while that is empty
  // too, the error is logged again on every update.
  if (!gameManager) {
    engine::LogError("modularGameManager perdeu a referencia em UIManager");
    gameManager = GameManager::ModularGameManager::instance;
  }
}

// An overlay skips the whole exclusive block, so it neither hides the current screen nor touches
// the stack. Showing the screen that is already current only repeats its Show.
void UIManagerNew::ShowScreen(BaseUIScreen* targetScreen) {
  if (targetScreen == nullptr) {
    engine::LogWarning("targetScreen está NULL no ShowScreen!");
    return;
  }
  // A screen that cannot show (never initialised, no root) changes nothing: its Show says why
  // and the current screen stays in front.
  if (targetScreen->ScreenMode() == EScreenMode::Exclusive && targetScreen->CanShow()) {
    BaseUIScreen* current = currentScreen.get();
    if (current != nullptr && current != targetScreen) {
      current->Hide();
      // With A current and [X] stacked, showing B leaves [X, A] for Include, [X] for Ignore and an
      // empty stack for Reset.
      switch (targetScreen->IncludeInStack()) {
        case EIncludeInStack::Reset:
          screenStack.clear();
          break;
        case EIncludeInStack::Include:
          // A screen already stacked keeps its old position: with [A, B] stacked and A current,
          // Include leaves [A, B].
          if (std::none_of(screenStack.begin(), screenStack.end(), [&](const auto& s) { return s.get() == current; })) {
            screenStack.emplace_back(current);
          }
          break;
        case EIncludeInStack::Ignore:
          break;
      }
    }
    // Set before Show, so handlers that run during the show already see the new current screen.
    currentScreen = targetScreen;
  }
  targetScreen->Show();
  RefreshLayout();
  engine::Log("ShowScreen chamado. targetScreen = " + targetScreen->gameObject().name());
}

void UIManagerNew::RefreshLayout() {
  engine::ui::LayoutEngine* layout = engine::ui::LayoutEngine::instance();
  if (layout == nullptr) return;
  const engine::Status updated = layout->ForceUpdateLayout();
  if (updated) return;
  engine::LogWarning("Erro ao atualizar Lorvane: " + updated.message() + ". Recriando instância...");
  // The old singleton is destroyed at once, not at the end of the frame, so that GetOrCreate below
  // builds a new one instead of finding it.
  engine::DestroyImmediate(&layout->gameObject());
  // A second failure leaves the layout to the end-of-frame pass, which runs whatever happens here.
  (void)engine::ui::LayoutEngine::GetOrCreate().ForceUpdateLayout();
}

// With [A, B] stacked and C current, the first call shows B and leaves [A], the second shows A and
// empties the stack, and the third goes to the main menu. The screen being left is not stacked.
void UIManagerNew::GoBack() {
  // Screens destroyed since they were stacked are passed over.
  while (!screenStack.empty() && !screenStack.back()) screenStack.pop_back();
  if (screenStack.empty()) {
    ShowMainMenu();
    return;
  }
  if (BaseUIScreen* current = currentScreen.get()) current->Hide();
  BaseUIScreen* previous = screenStack.back().get();
  screenStack.pop_back();
  currentScreen = previous;
  // Show is called directly, not through ShowScreen, so the restored screen's includeInStack is
  // not applied and the rest of the stack survives.
  previous->Show();
}

void UIManagerNew::ShowMainMenu() {
  BaseUIScreen* mainMenu = mainMenuUIScreen.get();
  if (mainMenu == nullptr) return;
  screenStack.clear();
  // HideAll also forgets the current screen, so ShowScreen finds nothing to hide or to stack,
  // whatever the main menu's includeInStack says.
  HideAll();
  ShowScreen(mainMenu);
}

void UIManagerNew::HideAll() {
  for (const auto& ref : allScreens) {
    BaseUIScreen* screen = ref.get();
    if (screen != nullptr && !screen->SkipHideAll()) screen->Hide();
  }
  currentScreen.Reset();
  screenStack.clear();
}

void UIManagerNew::SetInputState(EInputState newState) {
  switch (newState) {
    case EInputState::InputGameplay:
      InputGetKeys::EnableOnly(InputGetKeys::Global());
      break;
    case EInputState::InputUI:
      InputGetKeys::EnableOnly(InputGetKeys::UI());
      break;
  }
  currentInputState = newState;
}

// List order decides, not the order of showing: if overlays P and Q are both visible and P is
// listed first, P's state is used even when Q was shown last.
void UIManagerNew::RestoreStateFromCurrentScreen() {
  for (const auto& ref : allScreens) {
    BaseUIScreen* screen = ref.get();
    if (screen != nullptr && screen->IsVisible() && screen->ScreenMode() == EScreenMode::Overlay) {
      screen->RefreshState();
      return;
    }
  }
  BaseUIScreen* current = currentScreen.get();
  if (current != nullptr && current->IsVisible()) current->RefreshState();
}

void UIManagerNew::ShowOptions() {
  if (BaseUIScreen* options = optionsMenuManager.get()) {
    options->Show();
  } else {
    engine::LogError("optionsMenuManager não referenciado em UIManagerNew", this);
  }
}

void UIManagerNew::CloseOptions() {
  // Hide gives the input map back only when the options screen is an overlay; an exclusive one
  // leaves the input state as it is.
  if (BaseUIScreen* options = optionsMenuManager.get()) {
    options->Hide();
  } else {
    engine::LogError("optionsMenuManager não referenciado em UIManagerNew", this);
  }
}

void UIManagerNew::ResetStack() { screenStack.clear(); }

bool UIManagerNew::HasMultipleVisibleScreens() const {
  int visible = 0;
  for (const auto& ref : allScreens) {
    const BaseUIScreen* screen = ref.get();
    // The count rises only for visible screens, because the tests before it short-circuit. For
    // visible, hidden, visible it goes 1, 1, 2 and the search stops at the third entry.
    if (screen != nullptr && screen->IsVisible() && ++visible == 2) return true;
  }
  return false;
}

// Navigation state such as currentScreen and screenStack is left out, since it is filled at run
// time.
void UIManagerNew::Reflect(engine::TypeBuilder<UIManagerNew>& t) {
  t.Base<engine::Behaviour>();
  t.Field("gm_DataManager", &UIManagerNew::gm_DataManager);
  t.Field("mainMenuManagerUI", &UIManagerNew::mainMenuManagerUI);
  t.Field("optionsMenuManager", &UIManagerNew::optionsMenuManager);
  t.Field("gameManager", &UIManagerNew::gameManager);
  t.Field("tenLevelsManagerUI", &UIManagerNew::tenLevelsManagerUI);
  t.Operation("ShowMainMenu", &UIManagerNew::ShowMainMenu);
  t.Operation("GoBack", &UIManagerNew::GoBack);
  t.Operation("HideAll", &UIManagerNew::HideAll);
  t.Operation("ShowOptions", &UIManagerNew::ShowOptions);
  t.Operation("CloseOptions", &UIManagerNew::CloseOptions);
  t.Operation("ResetStack", &UIManagerNew::ResetStack);
}

}  // namespace NewUIManager
