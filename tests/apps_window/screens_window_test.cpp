// The game's own screens drawn in a window: the loading screen over a level load and the
// corrupted-save notice, checked by rule on their pictures (which stay in the build folder).
#include <gtest/gtest.h>

#include "core/manager/modular_game_manager.h"
#include "game_window_fixture.h"
#include "ui/notices/aviso_save_corrompido.h"

namespace {

using engine::Color;

using window_test::Distance;
using window_test::Hex;
using window_test::kHeight;
using window_test::kWidth;
using window_test::PixelsNear;

using ScreensWindowTest = window_test::GameWindowTest;

TEST_F(ScreensWindowTest, TheLoadingScreenCoversALevelLoadWithItsBar) {
  session_->manager()->SceneLoader().LoadScene(1);
  Frames(12);
  const engine::Image picture = Picture("loading.png");
  ASSERT_EQ(picture.width, kWidth);
  const Color background = Hex(0x14202C);
  for (const auto& [x, y] : {std::pair{2, 2}, std::pair{kWidth - 3, 2}, std::pair{2, kHeight - 3}}) {
    EXPECT_LT(Distance(picture.Pixel(x, y), background), 0.06f) << x << ", " << y;
  }
  // The bar's filled part and the rest of its track, and the light title and percentage.
  EXPECT_GT(PixelsNear(picture, Hex(0xF2B632), 0.12f), 200);
  EXPECT_GT(PixelsNear(picture, Hex(0x2E4257), 0.08f), 200);
  EXPECT_GT(PixelsNear(picture, Hex(0xF2F5F8), 0.15f), 100);
}

TEST_F(ScreensWindowTest, TheCorruptedSaveNoticeShowsItsPanelAndButton) {
  PersonalizedWarnings::AvisoSaveCorrompido::instance->Show();
  Frames(2);
  const engine::Image picture = Picture("corrupted_save_notice.png");
  // The panel in the middle, the title's and the button's yellow, the message's light text.
  EXPECT_LT(Distance(picture.Pixel(kWidth / 2, kHeight / 2 - 10), Hex(0x1E2A38)), 0.08f);
  EXPECT_GT(PixelsNear(picture, Hex(0xF2B632), 0.12f), 1500);
  EXPECT_GT(PixelsNear(picture, Hex(0xF2F5F8), 0.2f), 40);
}

}  // namespace
