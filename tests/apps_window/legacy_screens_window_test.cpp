// The legacy flow's screens drawn in a window: the mode-selection page with its cards and
// statistics panel, and the level-result screen over a level, checked by rule on their pictures
// (which stay in the build folder).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/core/game_object.h"
#include "engine/graphics/frame_renderer.h"
#include "engine/image/image.h"
#include "engine/ui/ui_service.h"
#include "engine/window/window.h"
#include "game_types.h"
#include "legacy/manager/game_manager_old.h"
#include "legacy/manager/loading_manager_ui.h"
#include "legacy/play/level_play_setup_old.h"
#include "legacy/screens/ui_manager_old.h"
#include "runner/game_session.h"
#include "runtime_fixture.h"

namespace {

using engine::Color;

constexpr int kWidth = 640;
constexpr int kHeight = 360;

float Distance(Color a, Color b) { return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b); }

int PixelsNear(const engine::Image& picture, Color colour, float tolerance) {
  int n = 0;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) n += Distance(picture.Pixel(x, y), colour) < tolerance ? 1 : 0;
  }
  return n;
}

Color Hex(unsigned rgb) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
          static_cast<float>(rgb & 0xFF) / 255.0f, 1.0f};
}

class LegacyScreensWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wheelchair::RegisterGameTypes();
    wheelchair::SessionSettings settings{WHEELCHAIR_SOURCE_CONTENT_DIR, data_.path(), 0};
    settings.legacy = true;
    session_ = std::make_unique<wheelchair::GameSession>(settings);
    engine::window::WindowOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.hidden = true;
    auto window = engine::window::Window::Open(session_->runtime(), options);
    ASSERT_TRUE(window.ok()) << window.message();
    window_ = std::move(window).value();
    ASSERT_FALSE(session_->Start().has_value());
    auto renderer = engine::graphics::FrameRenderer::Create(WHEELCHAIR_SOURCE_CONTENT_DIR);
    ASSERT_TRUE(renderer.ok()) << renderer.message();
    renderer_ = std::move(renderer).value();
    engine::window::Window* shown = window_.get();
    session_->runtime().Service<engine::ui::UiService>().SetScreenSizeSource([shown] {
      return engine::Vector2(static_cast<float>(shown->drawableWidth()), static_cast<float>(shown->drawableHeight()));
    });
    Frames(1);  // the screens start
    screens_ = OldUIManager::UIManagerOld::instance.get();
    ASSERT_NE(screens_, nullptr);
  }
  void TearDown() override {
    renderer_.reset();
    session_.reset();
    window_.reset();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) session_->runtime().Frame(1.0f / 60.0f);
  }
  engine::Image Picture(const std::string& name) {
    renderer_->Render(session_->runtime(), window_->drawableWidth(), window_->drawableHeight());
    engine::Image picture = renderer_->ReadPixels();
    const std::filesystem::path folder = std::filesystem::path(WHEELCHAIR_BUILD_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(engine::WritePng(folder / name, picture).ok());
    return picture;
  }

  testing_support::TempFolder data_;
  std::unique_ptr<engine::window::Window> window_;
  std::unique_ptr<wheelchair::GameSession> session_;
  std::unique_ptr<engine::graphics::FrameRenderer> renderer_;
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
