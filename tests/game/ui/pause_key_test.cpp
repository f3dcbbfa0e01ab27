// The in-game screens' pause key: taken only by a visible screen, from the map of its input
// state, once per frame whatever screen asks, and never while a scene loads.
#include <gtest/gtest.h>

#include "engine/input/input_service.h"
#include "engine/input/input_system.h"
#include "ui/tenlevels/pause_key.h"
#include "ui_fixture.h"

namespace ui_screens_test {
namespace {

using NewUIManager::TakePauseKey;

class PauseKeyTest : public UiScreensTest {
 protected:
  PauseKeyTest() {
    mainMenu->startScreenUI = &MakeScreen("Menu");
    hud = &MakeScreen("Hud", EScreenMode::Exclusive, EIncludeInStack::Ignore, EInputState::InputGameplay);
    second = &MakeScreen("Second", EScreenMode::Overlay, EIncludeInStack::Ignore, EInputState::InputGameplay);
    StartGame();
    Step();
    uiManager->ShowScreen(hud);
  }
  void PressEscape() {
    engine::input::InputOf(runtime()).Press("<Keyboard>/escape");
    Step();
    engine::input::InputOf(runtime()).Release("<Keyboard>/escape");
  }
  TestScreen* hud = nullptr;
  TestScreen* second = nullptr;
};

TEST_F(PauseKeyTest, APressIsTakenOnceInItsFrameAndOnlyByAVisibleScreen) {
  Step();
  EXPECT_FALSE(TakePauseKey(*hud, manager));  // no press
  PressEscape();
  EXPECT_FALSE(TakePauseKey(*second, manager));  // hidden
  EXPECT_TRUE(TakePauseKey(*hud, manager));
  // A second visible screen on the same map asks in the same frame: the press is used up.
  second->Show();
  EXPECT_TRUE(second->IsVisible());
  EXPECT_FALSE(TakePauseKey(*second, manager));
  EXPECT_FALSE(TakePauseKey(*hud, manager));
  Step();
  EXPECT_FALSE(TakePauseKey(*hud, manager));  // the press was in the frame before
  // The map of the screen's input state: a UI screen does not read the Global map's key.
  hud->inputState = EInputState::InputUI;
  PressEscape();
  EXPECT_FALSE(TakePauseKey(*hud, manager));
}

TEST_F(PauseKeyTest, NoPressCountsWhileASceneLoads) {
  manager->SceneLoader().LoadScene(1);
  ASSERT_TRUE(manager->SceneLoader().IsLoadingScene());
  PressEscape();
  EXPECT_TRUE(hud->IsVisible());
  EXPECT_FALSE(TakePauseKey(*hud, manager));
}

}  // namespace
}  // namespace ui_screens_test
