// The legacy flow's screens drawn in a window: the mode-selection page with its cards and
// statistics panel, and the level-result screen over a level, checked by rule on their pictures
// (which stay in the build folder).
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "game_window_fixture.h"
#include "legacy/manager/game_manager_old.h"
#include "legacy/manager/loading_manager_ui.h"
#include "legacy/play/level_play_setup_old.h"
#include "legacy/screens/ui_manager_old.h"

namespace {

using window_test::Distance;
using window_test::Hex;
using window_test::kHeight;
using window_test::kWidth;
using window_test::PixelsNear;

class LegacyScreensWindowTest : public window_test::GameWindowTest {
 protected:
  LegacyScreensWindowTest() : GameWindowTest(true) {}
  void SetUp() override {
    GameWindowTest::SetUp();
    screens_ = OldUIManager::UIManagerOld::instance.get();
    ASSERT_NE(screens_, nullptr);
  }
  OldUIManager::UIManagerOld* screens_ = nullptr;
};

TEST_F(LegacyScreensWindowTest, TheModePageShowsTheChosenCardBesideItsStatistics) {
  screens_->mainMenuPanelUI.ShowGameMode();
  Frames(4);
  const engine::Image picture = Picture("legacy_mode_selection.png");
  ASSERT_EQ(picture.width, kWidth);
  // The dark page, the cards' and the panel's blue-grey, the chosen card's yellow outline.
  EXPECT_LT(Distance(picture.Pixel(2, 2), Hex(0x14202C)), 0.06f);
  EXPECT_GT(PixelsNear(picture, Hex(0x1F3040), 0.05f), 20000);
  EXPECT_GT(PixelsNear(picture, Hex(0xF2B632), 0.12f), 800);
}

TEST_F(LegacyScreensWindowTest, TheResultScreenCoversTheLevelWithItsPanelAndBadge) {
  OldGameManager::GameManagerOld* manager = OldGameManager::GameManagerOld::instance.get();
  manager->PlayGameMode();
  for (int i = 0; i < 600 && OldGameManager::LoadingManagerUI::instance->IsLoading(); ++i) Frames(1);
  ASSERT_EQ(manager->GetCurrentSceneID(), 1);
  Frames(2);
  manager->GetComponent<OldGameManager::LevelPlaySetupOld>()->FinishRun();
  Frames(2);
  ASSERT_TRUE(screens_->levelResultUI.IsShown());
  const engine::Image picture = Picture("legacy_level_result.png");
  // The panel in the middle, its header and new-record badge in yellow.
  EXPECT_LT(Distance(picture.Pixel(kWidth / 2, kHeight / 2 + 40), Hex(0x1F3040)), 0.08f);
  EXPECT_GT(PixelsNear(picture, Hex(0xF2B632), 0.12f), 1500);
}

}  // namespace
