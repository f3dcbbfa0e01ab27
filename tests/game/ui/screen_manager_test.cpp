// The screen manager: start-up, exclusive and overlay screens, the back stack, the input maps of
// each show, screens that cannot show, duplicate screens and the layout engine's recovery.
#include <gtest/gtest.h>

#include "engine/ui/layout_engine.h"
#include "ui_fixture.h"

namespace ui_screens_test {
namespace {

class Popup : public TestScreen {};

class ScreenManagerTest : public UiScreensTest {
 protected:
  ScreenManagerTest() {
    menu = &MakeScreen("Menu");
    modes = &MakeScreen("Modes", EScreenMode::Exclusive, EIncludeInStack::Include);
    lobby = &MakeScreen("Lobby", EScreenMode::Exclusive, EIncludeInStack::Include);
    credits = &MakeScreen("Credits");  // Ignore, the default
    hud = &MakeScreen("Hud", EScreenMode::Exclusive, EIncludeInStack::Reset, EInputState::InputGameplay);
    pause = &MakeScreen("Pause", EScreenMode::Overlay);
    banner = &MakeScreen("Banner", EScreenMode::Overlay, EIncludeInStack::Ignore, EInputState::InputGameplay);
    mainMenu->startScreenUI = menu;
  }
  std::vector<BaseUIScreen*> Visible() const {
    std::vector<BaseUIScreen*> out;
    for (BaseUIScreen* s : {menu, modes, lobby, credits, hud, pause, banner}) {
      if (s != nullptr && s->IsVisible()) out.push_back(s);
    }
    return out;
  }

  TestScreen* menu = nullptr;
  TestScreen* modes = nullptr;
  TestScreen* lobby = nullptr;
  TestScreen* credits = nullptr;
  TestScreen* hud = nullptr;
  TestScreen* pause = nullptr;
  TestScreen* banner = nullptr;
};

TEST_F(ScreenManagerTest, StartUpSetsEveryScreenUpOnceAndShowsTheMainMenu) {
  StartGame();
  for (TestScreen* s : {menu, modes, lobby, credits, hud, pause, banner}) {
    SCOPED_TRACE(s->name());
    EXPECT_TRUE(s->IsInitialized());
    EXPECT_EQ(s->awakeSetups, 1);
    EXPECT_EQ(s->startSetups, 0);  // at the screen manager's start hook
  }
  EXPECT_EQ(uiManager->allScreens.size(), 7u);
  EXPECT_EQ(Visible(), (std::vector<BaseUIScreen*>{menu}));
  EXPECT_EQ(uiManager->CurrentScreen(), menu);
  EXPECT_EQ(menu->resets, 1);
  EXPECT_EQ(MapsEnabled(), OnlyUI());
  EXPECT_TRUE(log().HasText("ShowScreen chamado. targetScreen = Menu"));
  EXPECT_FALSE(log().HasText("UIManager não referenciado!"));
  Step();
  for (TestScreen* s : {menu, modes, lobby, credits, hud, pause, banner}) EXPECT_EQ(s->startSetups, 1) << s->name();
  Step(3);
  EXPECT_EQ(menu->awakeSetups, 1);
  EXPECT_EQ(menu->startSetups, 1);
}

TEST_F(ScreenManagerTest, ExclusiveScreensKeepTheBackStackByTheTargetsRule) {
  StartGame();
  uiManager->ShowScreen(modes);  // Include: the menu is remembered
  EXPECT_EQ(Visible(), (std::vector<BaseUIScreen*>{modes}));
  EXPECT_EQ(Stack(), (std::vector<BaseUIScreen*>{menu}));
  uiManager->ShowScreen(lobby);  // Include
  EXPECT_EQ(Stack(), (std::vector<BaseUIScreen*>{menu, modes}));
  uiManager->ShowScreen(credits);  // Ignore: the lobby is not remembered
  EXPECT_EQ(Stack(), (std::vector<BaseUIScreen*>{menu, modes}));
  EXPECT_EQ(uiManager->CurrentScreen(), credits);

  uiManager->GoBack();
  EXPECT_EQ(Visible(), (std::vector<BaseUIScreen*>{modes}));
  EXPECT_EQ(uiManager->CurrentScreen(), modes);
  EXPECT_EQ(Stack(), (std::vector<BaseUIScreen*>{menu}));

  // The current screen again: nothing hidden, the stack alone, its show run again.
  const int resets = modes->resets;
  int shown = 0;
  modes->OnScreenShowEvent.AddListener([&] { ++shown; });
  uiManager->ShowScreen(modes);
  EXPECT_EQ(modes->resets, resets + 1);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(Stack(), (std::vector<BaseUIScreen*>{menu}));

  // Include while the screen it replaces is already stacked: pushed once only.
  menu->includeInStack = EIncludeInStack::Include;
  uiManager->ShowScreen(menu);
  EXPECT_EQ(Stack(), (std::vector<BaseUIScreen*>{menu, modes}));
  uiManager->ShowScreen(modes);
  EXPECT_EQ(Stack(), (std::vector<BaseUIScreen*>{menu, modes}));

  // Reset: the stack empties, and going back leads to the main menu.
  uiManager->ShowScreen(hud);
  EXPECT_TRUE(Stack().empty());
  uiManager->GoBack();
  EXPECT_EQ(Visible(), (std::vector<BaseUIScreen*>{menu}));
  EXPECT_EQ(uiManager->CurrentScreen(), menu);
}

TEST_F(ScreenManagerTest, OverlaysStayAboveTheCurrentScreenAndGiveItsInputMapBack) {
  StartGame();
  uiManager->ShowScreen(hud);
  EXPECT_EQ(MapsEnabled(), OnlyGlobal());
  EXPECT_EQ(uiManager->CurrentInputState(), EInputState::InputGameplay);

  uiManager->ShowScreen(pause);  // an overlay: the hud stays visible and current
  EXPECT_EQ(Visible(), (std::vector<BaseUIScreen*>{hud, pause}));
  EXPECT_EQ(uiManager->CurrentScreen(), hud);
  EXPECT_EQ(MapsEnabled(), OnlyUI());
  EXPECT_TRUE(uiManager->HasMultipleVisibleScreens());

  uiManager->ShowScreen(banner);
  EXPECT_EQ(MapsEnabled(), OnlyGlobal());
  banner->Hide();  // the other visible overlay's map comes back
  EXPECT_EQ(MapsEnabled(), OnlyUI());
  pause->Hide();  // then the current screen's
  EXPECT_EQ(MapsEnabled(), OnlyGlobal());
  EXPECT_FALSE(uiManager->HasMultipleVisibleScreens());

  // Options: the options screen's own show, outside the navigation.
  uiManager->optionsMenuManager = pause;
  uiManager->ShowOptions();
  EXPECT_EQ(uiManager->CurrentScreen(), hud);
  EXPECT_EQ(MapsEnabled(), OnlyUI());
  uiManager->CloseOptions();
  EXPECT_EQ(MapsEnabled(), OnlyGlobal());

  // Going back with an overlay up replaces the exclusive screen and leaves the overlay.
  uiManager->ShowScreen(modes);  // the hud is stacked
  uiManager->ShowScreen(lobby);  // then the mode selection
  uiManager->ShowScreen(pause);
  uiManager->GoBack();
  EXPECT_EQ(Visible(), (std::vector<BaseUIScreen*>{modes, pause}));
  uiManager->GoBack();
  EXPECT_EQ(Visible(), (std::vector<BaseUIScreen*>{hud, pause}));
  // Back on an empty stack is the main menu: everything hides first.
  uiManager->GoBack();
  EXPECT_EQ(Visible(), (std::vector<BaseUIScreen*>{menu}));
  EXPECT_EQ(MapsEnabled(), OnlyUI());
}

TEST_F(ScreenManagerTest, AScreenThatCannotShowChangesNothing) {
  TestScreen& rootless = MakeScreen("Rootless", EScreenMode::Exclusive, EIncludeInStack::Reset);
  engine::GameObject* rootlessRoot = rootless.root.get();
  rootless.root.Reset();
  StartGame();
  uiManager->ShowScreen(modes);
  log().Clear();

  uiManager->ShowScreen(&rootless);
  TestScreen& late = MakeScreen("Late", EScreenMode::Exclusive, EIncludeInStack::Reset);  // never found: not initialised
  late.root->SetActive(false);
  uiManager->ShowScreen(&late);
  uiManager->ShowScreen(nullptr);

  EXPECT_TRUE(log().Has(engine::LogLevel::Error, "root não referenciado em Rootless"));
  EXPECT_TRUE(log().Has(engine::LogLevel::Warning, "Tela TestScreen não foi inicializada!"));
  EXPECT_TRUE(log().Has(engine::LogLevel::Warning, "targetScreen está NULL no ShowScreen!"));
  EXPECT_EQ(Visible(), (std::vector<BaseUIScreen*>{modes}));
  EXPECT_EQ(uiManager->CurrentScreen(), modes);
  EXPECT_EQ(Stack(), (std::vector<BaseUIScreen*>{menu}));
  EXPECT_FALSE(late.root->activeSelf());
  EXPECT_TRUE(rootlessRoot->activeSelf());  // hiding it at start-up failed the same way
  EXPECT_EQ(MapsEnabled(), OnlyUI());
}

TEST_F(ScreenManagerTest, FailuresAreLoggedAndSkipped) {
  // Without a game manager nothing is found, set up or shown.
  uiManager->AwakeInitialize(nullptr);
  EXPECT_TRUE(log().Has(engine::LogLevel::Error, "modularGameManager == null en UIManager. procurando-o na Scene"));
  EXPECT_TRUE(uiManager->allScreens.empty());
  EXPECT_EQ(menu->awakeSetups, 0);

  StartGame();
  engine::DestroyImmediate(&credits->gameObject());
  credits = nullptr;
  Step();
  EXPECT_EQ(log().Count("allScreens possui um elemento nulo"), 1);  // the start hook
  uiManager->HideAll();  // passes the destroyed screen over
  EXPECT_TRUE(Visible().empty());
  EXPECT_EQ(uiManager->CurrentScreen(), nullptr);

  // A lost game-manager reference is taken again from the game manager's instance.
  uiManager->gameManager.Reset();
  Step();
  EXPECT_EQ(log().Count("modularGameManager perdeu a referencia em UIManager"), 1);
  EXPECT_EQ(uiManager->GameManager(), manager);
}

TEST_F(ScreenManagerTest, ScreensOfOneClassFoundTwiceOrMoreAreReported) {
  for (const char* name : {"Popup A", "Popup B", "Popup C"}) MakeScreen<Popup>(name);
  StartGame();
  const std::string scene = menu->gameObject().scene()->name();
  std::vector<std::string> report;
  bool inReport = false;
  for (const engine::LogEntry& e : log().entries) {
    if (e.level != engine::LogLevel::Error) continue;
    if (e.text.rfind("DUPLICATA: ", 0) == 0) {
      inReport = e.text.find("Popup") != std::string::npos;
    } else if (e.text.rfind("  - ", 0) != 0) {
      inReport = false;
    }
    if (inReport) report.push_back(e.text);
  }
  EXPECT_EQ(report, (std::vector<std::string>{"DUPLICATA: Popup encontrado 3x:", "  - Popup A (" + scene + ")",
                                              "  - Popup B (" + scene + ")", "  - Popup C (" + scene + ")"}));
  EXPECT_EQ(uiManager->allScreens.size(), 10u);  // all stay in use
}

TEST_F(ScreenManagerTest, AFailedLayoutUpdateRecreatesTheLayoutEngine) {
  const engine::Ref<engine::ui::LayoutEngine> first(&engine::ui::LayoutEngine::GetOrCreate());
  StartGame();
  const std::uint64_t passes = engine::ui::CurrentUi().layoutPasses();
  engine::ui::LayoutEngine::FailNextUpdates(1, "referência nula");
  uiManager->ShowScreen(modes);
  EXPECT_TRUE(log().Has(engine::LogLevel::Warning, "Erro ao atualizar Lorvane: referência nula. Recriando instância..."));
  engine::ui::LayoutEngine* second = engine::ui::LayoutEngine::instance();
  ASSERT_NE(second, nullptr);
  EXPECT_FALSE(first);  // destroyed at once
  EXPECT_GT(engine::ui::CurrentUi().layoutPasses(), passes);
  EXPECT_TRUE(modes->IsVisible());
}

}  // namespace
}  // namespace ui_screens_test
