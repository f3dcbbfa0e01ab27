// The game's own screens drawn in a window: the loading screen over a level load, the
// corrupted-save notice, the main menu's start screen, and a level's pause and result screens,
// checked by rule on their pictures (which stay in the build folder).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "core/manager/modular_game_manager.h"
#include "engine/input/input_system.h"
#include "engine/ui/ui_driver.h"
#include "game_window_fixture.h"
#include "tenlevels/mode/ten_levels_game_mode.h"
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

// The in-game screens at the window size a player sees them.
class InGameWindowTest : public window_test::GameWindowTest {
 protected:
  InGameWindowTest() {
    width_ = 1280;
    height_ = 720;
  }
  void PlayFirstLevel() {
    CloseStartUpNotices();
    GameManager::ModularGameManager* manager = session_->manager();
    manager->SetGameModeEnum(GameManager::EGameMode::TenLevels);
    auto* mode = session_->mode();
    mode->StartInLevel(&mode->MainLevelsSetupList()[0], GameManager::TenLevelsManager::ETenLevelsDifficulty::Easy);
    for (int i = 0; i < 1200 && manager->SceneLoader().IsLoadingScene(); ++i) Frames(1);
    ASSERT_FALSE(manager->SceneLoader().IsLoadingScene());
    Frames(2);
  }
  void TapEscape() {
    session_->input().Press("<Keyboard>/escape");
    Frames(1);
    session_->input().Release("<Keyboard>/escape");
    Frames(1);
  }
  static float MeanBrightness(const engine::Image& picture) {
    double sum = 0.0;
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        const Color c = picture.Pixel(x, y);
        sum += static_cast<double>(c.r + c.g + c.b) / 3.0;
      }
    }
    return static_cast<float>(sum / (static_cast<double>(picture.width) * picture.height));
  }
};

TEST_F(InGameWindowTest, ThePauseScreenDarkensTheLevelAndTheResultShowsOverIt) {
  PlayFirstLevel();
  const engine::Image level = Picture("level.png");
  TapEscape();
  ASSERT_TRUE(session_->manager()->PauseManager().IsPaused());
  const engine::Image paused = Picture("pause.png");
  // The veil darkens the level around the panel; the panel and the resume button show.
  const int margin = 40;
  float levelEdge = 0.0f;
  float pausedEdge = 0.0f;
  for (int y = margin; y < paused.height - margin; y += 8) {
    const Color l = level.Pixel(margin, y);
    const Color p = paused.Pixel(margin, y);
    levelEdge += l.r + l.g + l.b;
    pausedEdge += p.r + p.g + p.b;
  }
  EXPECT_LT(pausedEdge, 0.5f * levelEdge);
  EXPECT_LT(MeanBrightness(paused), 0.6f * MeanBrightness(level));
  EXPECT_GT(PixelsNear(paused, Hex(0x1E2A38), 0.05f), 50000);
  EXPECT_GT(PixelsNear(paused, Hex(0xF2B632), 0.12f), 10000);

  TapEscape();
  ASSERT_FALSE(session_->manager()->PauseManager().IsPaused());
  auto* mode = session_->mode();
  mode->GameStarted();
  Frames(120);
  mode->LevelCompleted();
  Frames(30);
  EXPECT_EQ(PixelsNear(Picture("result_pending.png"), Hex(0x232B33), 0.03f), 0);  // not yet
  Frames(40);
  const engine::Image result = Picture("result.png");
  // A first finish is a new record: the panel in its style, gold border, header and button.
  EXPECT_LT(Distance(result.Pixel(result.width / 2, result.height / 2 + 60), Hex(0x232B33)), 0.06f);
  EXPECT_GT(PixelsNear(result, Hex(0x232B33), 0.03f), 100000);
  EXPECT_GT(PixelsNear(result, Hex(0xF2B632), 0.12f), 40000);
  EXPECT_LT(MeanBrightness(result), 0.6f * MeanBrightness(level));
}

// The content's colour "#RRGGBB" of a button of the main menu's start screen (its background or
// its label's).
Color StartButtonColour(const std::string& button, const char* field) {
  const nlohmann::json menu = nlohmann::json::parse(
      std::ifstream(std::filesystem::path(WHEELCHAIR_SOURCE_CONTENT_DIR) / "scenes/main_menu.scene.json"));
  std::function<const nlohmann::json*(const nlohmann::json&)> find = [&](const nlohmann::json& object) -> const nlohmann::json* {
    if (object.value("name", "") == button) {
      for (const auto& c : object["components"]) {
        if (c["type"] == "ButtonSettingsUI") return &c["fields"]["buttonData"];
      }
    }
    if (!object.contains("children")) return nullptr;
    for (const auto& child : object["children"]) {
      if (const nlohmann::json* found = find(child)) return found;
    }
    return nullptr;
  };
  for (const auto& object : menu["objects"]) {
    if (const nlohmann::json* data = find(object)) return Hex(std::stoul(data->at(field).get<std::string>().substr(1), nullptr, 16));
  }
  ADD_FAILURE() << "no button " << button;
  return Color::black();
}

// The pixels near `colour` inside a rect of screen space (origin bottom-left).
int PixelsNearIn(const engine::Image& picture, engine::Rect rect, Color colour, float tolerance) {
  int n = 0;
  for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.yMax()); ++y) {
    for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.xMax()); ++x) {
      const int row = picture.height - 1 - y;
      if (x >= 0 && x < picture.width && row >= 0 && row < picture.height) {
        n += Distance(picture.Pixel(x, row), colour) < tolerance ? 1 : 0;
      }
    }
  }
  return n;
}

TEST_F(ScreensWindowTest, TheMainMenuShowsItsTitleAndButtonsWhereItsLayoutPutsThem) {
  CloseStartUpNotices();
  const engine::Image picture = Picture("main_menu_start.png");
  engine::ui::UiDriver ui(session_->runtime());
  auto title = ui.ScreenRect("MainMenu/Start/Title");
  ASSERT_TRUE(title.ok()) << title.message();
  EXPECT_GT(PixelsNearIn(picture, title.value(), Hex(0xF2B632), 0.15f), 400) << "the title's yellow letters";
  for (const char* button : {"PlayButton", "OptionsButton", "NoticesButton", "ExitButton", "LanguageButton", "StoreButton"}) {
    SCOPED_TRACE(button);
    auto rect = ui.ScreenRect(std::string("MainMenu/Start/") + button);
    ASSERT_TRUE(rect.ok()) << rect.message();
    const engine::Rect r = rect.value();
    EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.xMax() <= kWidth && r.yMax() <= kHeight) << "on the screen";
    const int area = static_cast<int>(r.width * r.height);
    // Mostly the button's own background, with its label's colour in it.
    EXPECT_GT(PixelsNearIn(picture, r, StartButtonColour(button, "bgColor"), 0.08f), area / 2);
    EXPECT_GT(PixelsNearIn(picture, r, StartButtonColour(button, "textColor"), 0.2f), 40);
  }
}

}  // namespace
