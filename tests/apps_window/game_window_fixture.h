#pragma once
// The game in a hidden window, in process: a session on a fresh data folder started at its main
// menu (or the legacy flow's), the renderer drawing it, the pictures it takes kept in the build
// folder, and rules to read them by.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/objects.h"
#include "engine/graphics/frame_renderer.h"
#include "engine/image/image.h"
#include "engine/ui/ui_service.h"
#include "engine/window/window.h"
#include "game_types.h"
#include "runner/game_session.h"
#include "runtime_fixture.h"
#include "ui/notices/aviso_path_seguranca.h"
#include "ui/notices/notice_manager_ui.h"

namespace window_test {

inline constexpr int kWidth = 640;
inline constexpr int kHeight = 360;

inline float Distance(engine::Color a, engine::Color b) {
  return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
}

// The pixels of `picture` within `tolerance` of `colour` (an sRGB colour as content writes it).
inline int PixelsNear(const engine::Image& picture, engine::Color colour, float tolerance) {
  int n = 0;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) n += Distance(picture.Pixel(x, y), colour) < tolerance ? 1 : 0;
  }
  return n;
}

inline engine::Color Hex(unsigned rgb) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
          static_cast<float>(rgb & 0xFF) / 255.0f, 1.0f};
}

class GameWindowTest : public ::testing::Test {
 protected:
  GameWindowTest() = default;
  // The legacy flow from its own main menu.
  explicit GameWindowTest(bool legacy) : legacy_(legacy) {}

  void SetUp() override {
    wheelchair::RegisterGameTypes();
    wheelchair::SessionSettings settings{WHEELCHAIR_SOURCE_CONTENT_DIR, data_.path(), 0};
    settings.legacy = legacy_;
    session_ = std::make_unique<wheelchair::GameSession>(settings);
    engine::window::WindowOptions options;
    options.width = width_;
    options.height = height_;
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
  }
  void TearDown() override {
    renderer_.reset();
    session_.reset();
    window_.reset();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) session_->runtime().Frame(1.0f / 60.0f);
  }
  // The start-up notices closed, as a player closes them before anything under them.
  void CloseStartUpNotices() {
    for (auto* safety : engine::FindObjectsOfType<PersonalizedWarnings::AvisoPathSeguranca>(false)) safety->Close();
    for (auto* notices : engine::FindObjectsOfType<NewUIManager::NoticeManagerUI>(false)) notices->Hide();
    Frames(2);
  }
  // Draws the game as it stands and keeps the picture as build/screenshots/<name>.
  engine::Image Picture(const std::string& name) {
    renderer_->Render(session_->runtime(), window_->drawableWidth(), window_->drawableHeight());
    engine::Image picture = renderer_->ReadPixels();
    const std::filesystem::path folder = std::filesystem::path(WHEELCHAIR_BUILD_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(engine::WritePng(folder / name, picture).ok());
    return picture;
  }

  bool legacy_ = false;
  // The window's size; a fixture may set another before SetUp.
  int width_ = kWidth;
  int height_ = kHeight;
  testing_support::TempFolder data_;
  std::unique_ptr<engine::window::Window> window_;
  std::unique_ptr<wheelchair::GameSession> session_;
  std::unique_ptr<engine::graphics::FrameRenderer> renderer_;
};

}  // namespace window_test
