// The loading screen as the scene loader drives it: registered when the screens start, shown
// with its background, following a real load's progress at time scale 0, and giving the input
// map of what is visible back when it hides.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "ui/screens/main_loading_ui_screen.h"
#include "ui_fixture.h"

namespace ui_screens_test {
namespace {

using NewUIManager::MainLoadingUIScreen;

class LoadingScreenTest : public UiScreensTest {
 protected:
  LoadingScreenTest() {
    menu = &MakeScreen("Menu");
    mainMenu->startScreenUI = menu;
    // An exclusive screen with the gameplay map, as the game authors it.
    loading = &MakeScreen<MainLoadingUIScreen>("Loading", EScreenMode::Exclusive, EIncludeInStack::Ignore,
                                               EInputState::InputGameplay);
    loading->skipHideAll = true;
    engine::ui::RectTransform& root = *loading->root->GetComponent<engine::ui::RectTransform>();
    loading->bgImage = root.gameObject().GetComponent<engine::ui::Image>();
    defaultBg = engine::ui::Sprite::Create("Default", "ui/textures/white.png", {0, 0, 4, 4});
    loading->defaultBg = defaultBg.get();
    engine::ui::RectTransform& bar = StretchedRect("Bar", root);
    engine::ui::RectTransform& fill = StretchedRect("Fill", bar);
    loading->slider = &bar.gameObject().AddComponent<engine::ui::Slider>();
    loading->slider->set_fillRect(&fill);
    loading->percentTmp = &StretchedRect("Percent", root).gameObject().AddComponent<engine::ui::Label>();
  }

  std::unique_ptr<engine::ui::Sprite> defaultBg;
  TestScreen* menu = nullptr;
  MainLoadingUIScreen* loading = nullptr;
};

TEST_F(LoadingScreenTest, ItFollowsASceneLoadAtTimeScaleZeroAndGivesTheMapBack) {
  StartGame();
  EXPECT_EQ(loading->PercentTmp()->text(), "0%");
  EXPECT_FALSE(loading->IsVisible());
  Step();  // the screens start: the loading screen registers
  ASSERT_EQ(manager->SceneLoader().MainLoadingUIScreen(), loading);
  EXPECT_EQ(MapsEnabled(), OnlyUI());

  bool loadedAtTimeScaleZero = false;
  manager->SceneLoader().LoadScene(1, [&] { loadedAtTimeScaleZero = engine::Time::timeScale() == 0.0f && loading->IsVisible(); });
  EXPECT_TRUE(loading->IsVisible());
  EXPECT_EQ(loading->bgImage->sprite(), defaultBg.get());
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_EQ(MapsEnabled(), OnlyGlobal());

  std::vector<std::string> shown;
  while (manager->SceneLoader().IsLoadingScene() && shown.size() < 600) {
    Step();
    if (shown.empty() || shown.back() != loading->PercentTmp()->text()) shown.push_back(loading->PercentTmp()->text());
  }
  ASSERT_FALSE(manager->SceneLoader().IsLoadingScene());
  EXPECT_TRUE(loadedAtTimeScaleZero);
  ASSERT_GE(shown.size(), 3u);
  EXPECT_EQ(shown.back(), "100%");
  for (size_t i = 1; i < shown.size(); ++i) {
    EXPECT_LT(std::stoi(shown[i - 1]), std::stoi(shown[i])) << shown[i - 1] << " then " << shown[i];
  }
  EXPECT_FLOAT_EQ(loading->Slider()->value(), 1.0f);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex(), 1);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  // Hidden, and the menu beneath has its map back although the loading screen is exclusive.
  EXPECT_FALSE(loading->IsVisible());
  EXPECT_TRUE(menu->IsVisible());
  EXPECT_EQ(MapsEnabled(), OnlyUI());

  // A given background; each show starts again from 0%.
  auto custom = engine::ui::Sprite::Create("Custom", "ui/textures/white.png", {0, 0, 2, 2});
  manager->SceneLoader().LoadScene(2, {}, custom.get());
  EXPECT_EQ(loading->bgImage->sprite(), custom.get());
  EXPECT_EQ(loading->PercentTmp()->text(), "0%");
  EXPECT_TRUE(driver().RunUntil([&] { return !manager->SceneLoader().IsLoadingScene(); }, 10.0));
}

TEST_F(LoadingScreenTest, ThePercentageIsTheNearestWholeNumberWithTiesToEven) {
  const std::pair<float, const char*> cases[] = {
      {0.0f, "0%"}, {0.004f, "0%"}, {0.125f, "12%"}, {0.135f, "14%"}, {0.5f, "50%"}, {0.999f, "100%"}, {1.0f, "100%"}};
  for (const auto& [progress, text] : cases) {
    loading->UpdateLoadingProgress(progress);
    EXPECT_EQ(loading->PercentTmp()->text(), text) << progress;
    EXPECT_FLOAT_EQ(loading->Slider()->value(), progress);
  }
}

}  // namespace
}  // namespace ui_screens_test
