#pragma once
// The game's UI around a real start-up: the game core's test fixture (save package, scenes made
// in code, the input actions) with the game's content loaded for its fonts, text styles and
// localization tables, the UI types registered, the virtual devices, an event system and a
// canvas; screens made in code that count their set-up calls, and the screen manager and game
// manager wired as the main scene authors them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../core/test_game_mode.h"
#include "result_assertions.h"
#include "engine/input/input_service.h"
#include "engine/localization/localization_service.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_driver.h"
#include "input/InputGetKeys.h"
#include "ui/core/base_ui_screen.h"
#include "ui/core/ui_manager_new.h"
#include "ui/main_menu/main_menu_manager_ui.h"
#include "ui/register_types.h"

namespace ui_screens_test {

using NewUIManager::BaseUIScreen;
using NewUIManager::EIncludeInStack;
using NewUIManager::EInputState;
using NewUIManager::EScreenMode;
using NewUIManager::UIManagerNew;

class TestScreen : public BaseUIScreen {
 public:
  void AwakeSetup() override { ++awakeSetups; }
  void StartSetup() override { ++startSetups; }
  void ResetValues() override { ++resets; }
  int awakeSetups = 0;
  int startSetups = 0;
  int resets = 0;
};

// The rect of the canvas's whole area.
inline engine::ui::RectTransform& StretchedRect(const std::string& name, engine::Component& parent) {
  engine::GameObject& go = engine::CreateGameObject(name);
  go.transform().SetParent(&parent.transform(), false);
  engine::ui::RectTransform& rect = engine::ui::RequireRectTransform(go);
  rect.Stretch();
  return rect;
}

// The game's content (fonts, text styles, localization tables), the UI types, the virtual
// devices, and an event system and a canvas under one root object ("UI").
class UiContentTest : public gamecore_test::GameCoreTest {
 protected:
  UiContentTest() : driver_(runtime()) {
    NewUIManager::RegisterTypes();
    gamecore_test::RegisterTestEnums();
    EXPECT_TRUE(testing_support::IsOk(scenes().UseContent(WHEELCHAIR_SOURCE_CONTENT_DIR)));
    SetScenes({"MainMenu", "Level1", "Level2"});
    const engine::Status localized = localization().Initialize();
    EXPECT_TRUE(localized.ok()) << localized.message();
    engine::input::InputOf(runtime()).AddVirtualDevices();
    uiRoot = &engine::CreateGameObject("UI");
    engine::GameObject& events = engine::CreateGameObject("EventSystem");
    events.transform().SetParent(&uiRoot->transform(), false);
    events.AddComponent<engine::ui::EventSystem>();
    engine::GameObject& canvasObject = engine::CreateGameObject("Canvas");
    canvasObject.transform().SetParent(&uiRoot->transform(), false);
    canvas = &canvasObject.AddComponent<engine::ui::Canvas>();
  }

  engine::localization::LocalizationService& localization() {
    return runtime().Service<engine::localization::LocalizationService>();
  }
  engine::ui::UiDriver& ui() { return driver_; }
  void SetLocale(const char* code) { localization().SetSelectedLocale(localization().FindLocale(code)); }

  // A screen under the canvas whose root (child "<name>/Root") fills the canvas.
  template <class T = TestScreen>
  T& MakeScreen(const std::string& name, EScreenMode mode = EScreenMode::Exclusive,
                EIncludeInStack include = EIncludeInStack::Ignore, EInputState input = EInputState::InputUI) {
    engine::ui::RectTransform& holder = StretchedRect(name, *canvas);
    T& screen = holder.gameObject().AddComponent<T>();
    screen.screenMode = mode;
    screen.includeInStack = include;
    screen.inputState = input;
    engine::ui::RectTransform& root = StretchedRect("Root", holder);
    root.gameObject().AddComponent<engine::ui::Image>();
    screen.root = &root.gameObject();
    return screen;
  }

  // Which of the five maps are enabled, in asset order.
  static std::vector<bool> MapsEnabled() {
    std::vector<bool> out;
    for (const char* map : EntradasGlobais::kMapNames) out.push_back(InputGetKeys::Maps->asset->FindActionMap(map)->enabled());
    return out;
  }
  // Only the UI map, or only the Global map.
  static std::vector<bool> OnlyUI() { return {false, false, false, false, true}; }
  static std::vector<bool> OnlyGlobal() { return {true, false, false, false, false}; }

  engine::GameObject* uiRoot = nullptr;
  engine::ui::Canvas* canvas = nullptr;

 private:
  engine::ui::UiDriver driver_;
};

// The screen manager on the UI's root object, as the main scene holds it: it keeps the object,
// and the screens under it, across scene loads.
class UiScreensTest : public UiContentTest {
 protected:
  UiScreensTest() {
    uiManager = &uiRoot->AddComponent<UIManagerNew>();
    mainMenu = &CreateComponent<NewUIManager::MainMenuManagerUI>("MainMenuManager");
    uiManager->mainMenuManagerUI = mainMenu;
  }

  // The game manager's start-up with the screen manager (and `mode`, when given) referenced.
  GameManager::ModularGameManager& StartGame(engine::Behaviour* mode = nullptr) {
    manager = &CreateManager([&](GameManager::ModularGameManager& m) {
      m.uiManager = uiManager;
      m.tenLevels = mode;
      uiManager->gameManager = &m;
    });
    return *manager;
  }

  std::vector<BaseUIScreen*> Stack() const {
    std::vector<BaseUIScreen*> out;
    for (const auto& s : uiManager->screenStack) out.push_back(s.get());
    return out;
  }

  UIManagerNew* uiManager = nullptr;
  NewUIManager::MainMenuManagerUI* mainMenu = nullptr;
  GameManager::ModularGameManager* manager = nullptr;
};

}  // namespace ui_screens_test
