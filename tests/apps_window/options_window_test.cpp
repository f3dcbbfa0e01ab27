// The graphics options on the picture of a level drawn in a window: a colour-blind mode mixes the
// colours as its matrix says, and a lower render scale draws the level coarser. The same frame is
// drawn under each option, so nothing else changes between the pictures (kept in the build folder).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/objects.h"
#include "engine/ui/rect_transform.h"
#include "game_window_fixture.h"
#include "options/graphics/colorblind_preset_option.h"
#include "options/graphics/render_scale_option.h"
#include "options/screen/options_menu_manager.h"
#include "runner/play_runner.h"
#include "ui/core/ui_manager_new.h"

namespace {

using namespace NewUIManager::OptionsManager;
using engine::Color;

using window_test::kHeight;
using window_test::kWidth;

// Mean over the picture of |red - green|: near 0 once a protanopia mix folds red into green.
float RedGreenSpread(const engine::Image& picture) {
  double sum = 0.0;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const Color c = picture.Pixel(x, y);
      sum += static_cast<double>(std::fabs(c.r - c.g));
    }
  }
  return static_cast<float>(sum / (picture.width * picture.height));
}

// Mean difference between each pixel's brightness and its 3 x 3 neighbourhood's, from row `top`
// down: what detail finer than a few pixels the picture holds. A level drawn at a quarter of the
// window's size and scaled up holds little (the interface over it is drawn at the window's size).
float FineDetail(const engine::Image& picture, int top) {
  auto brightness = [&](int x, int y) {
    const Color c = picture.Pixel(x, y);
    return c.r + c.g + c.b;
  };
  double sum = 0.0;
  for (int y = std::max(1, top); y + 1 < picture.height; ++y) {
    for (int x = 1; x + 1 < picture.width; ++x) {
      float around = 0.0f;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) around += brightness(x + dx, y + dy);
      }
      sum += static_cast<double>(std::fabs(brightness(x, y) - around / 9.0f));
    }
  }
  return static_cast<float>(sum / ((picture.width - 2) * (picture.height - 1 - std::max(1, top))));
}

float MeanDifference(const engine::Image& a, const engine::Image& b) {
  double sum = 0.0;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      const Color p = a.Pixel(x, y);
      const Color q = b.Pixel(x, y);
      sum += static_cast<double>(std::fabs(p.r - q.r) + std::fabs(p.g - q.g) + std::fabs(p.b - q.b));
    }
  }
  return static_cast<float>(sum / (a.width * a.height));
}

using OptionsWindowTest = window_test::GameWindowTest;

TEST_F(OptionsWindowTest, AColourBlindModeAndALowerRenderScaleChangeThePicture) {
  wheelchair::PlayPlan plan;
  plan.level = 0;
  wheelchair::PlayRunner runner(*session_, plan, nullptr);
  ASSERT_TRUE(runner.Start());
  for (int frame = 0; frame < 180; ++frame) ASSERT_TRUE(runner.Step());  // three seconds into the level

  auto* colourBlind = engine::FindObjectOfType<ColorblindPresetOption>();
  auto* renderScale = engine::FindObjectOfType<RenderScaleOption>();
  ASSERT_NE(colourBlind, nullptr);
  ASSERT_NE(renderScale, nullptr);

  const engine::Image plain = Picture("options_default.png");
  ASSERT_EQ(plain.width, kWidth);
  ASSERT_EQ(renderer_->stats().renderWidth, kWidth);

  colourBlind->SetValue(SettingValue::Of(ColorblindPreset::Protanopia));
  const engine::Image protanopia = Picture("options_protanopia.png");
  EXPECT_GT(MeanDifference(plain, protanopia), 0.03f);
  // Protanopia sends red and green out nearly alike: their spread all but vanishes.
  EXPECT_GT(RedGreenSpread(plain), 0.03f);
  EXPECT_LT(RedGreenSpread(protanopia), RedGreenSpread(plain) * 0.25f);

  colourBlind->SetValue(SettingValue::Of(ColorblindPreset::Normal));
  EXPECT_LT(MeanDifference(plain, Picture("options_normal_again.png")), 0.002f);

  renderScale->SetValue(SettingValue::Of(RenderScalePreset::Percent25));
  const engine::Image coarse = Picture("options_render_scale_25.png");
  EXPECT_EQ(coarse.width, kWidth);  // scaled back up to the window
  EXPECT_EQ(renderer_->stats().renderWidth, kWidth / 4);
  // Below the heads-up timer, which is drawn at the window's size.
  const int belowTimer = kHeight / 6;
  EXPECT_LT(FineDetail(coarse, belowTimer), FineDetail(plain, belowTimer) * 0.6f);
  EXPECT_GT(MeanDifference(plain, coarse), 0.005f);
}

TEST_F(OptionsWindowTest, TheOptionsScreenDrawsEachTabOverTheMenu) {
  Frames(2);
  NewUIManager::UIManagerNew::instance->ShowOptions();
  auto* screen = dynamic_cast<OptionsMenuManager*>(NewUIManager::UIManagerNew::instance->OptionsMenuManager());
  ASSERT_NE(screen, nullptr);
  const Color accent{0xF2 / 255.0f, 0xB6 / 255.0f, 0x32 / 255.0f, 1.0f};
  for (int tab = 0; tab < static_cast<int>(screen->tabs.size()); ++tab) {
    SCOPED_TRACE(tab);
    screen->ShowTab(tab);
    Frames(1);
    const engine::Image shown = Picture("options_tab_" + std::to_string(tab) + ".png");
    // The shown tab's button is lit in the accent colour.
    const engine::Rect button = screen->tabs[static_cast<size_t>(tab)].instancedTabSetup->GetComponent<engine::ui::RectTransform>()->screenRect();
    const Color middle = shown.Pixel(static_cast<int>(button.center().x), kHeight - 1 - static_cast<int>(button.y + 3));
    EXPECT_LT(std::fabs(middle.r - accent.r) + std::fabs(middle.g - accent.g) + std::fabs(middle.b - accent.b), 0.1f);
  }
}

}  // namespace
