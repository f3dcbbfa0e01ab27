// The scroll-snap carousel: resting on a panel, gliding to another on unscaled time, swipes,
// the centred panel while dragging, and panels pending destroy left out.
#include <gtest/gtest.h>

#include "ui_test_support.h"

namespace ui_test {
namespace {

class CarouselTest : public UiTest {
 protected:
  CarouselTest() {
    Canvas& canvas = MakeCanvas();
    RectTransform& view = MakeRect("Modes", canvas, {100, 100, 400, 300});
    view.gameObject().AddComponent<Image>();
    view.gameObject().AddComponent<RectMask2D>();
    snap = &view.gameObject().AddComponent<ScrollSnap>();
    content = &MakeRect("Content", view, {});
    content->set_anchorMin({0, 0});
    content->set_anchorMax({0, 1});
    content->set_pivot({0, 0.5f});
    content->set_anchoredPosition({0, 0});
    auto& row = content->gameObject().AddComponent<HorizontalLayoutGroup>();
    row.set_spacing(20.0f);
    content->gameObject().AddComponent<ContentSizeFitter>().set_horizontalFit(FitMode::PreferredSize);
    for (int i = 0; i < 5; ++i) MakeRect("Panel " + std::to_string(i), *content, {0, 0, 400, 300});
    snap->set_content(content);
    snap->onPanelSelected.AddListener([this](int i) { selected.push_back(i); });
  }

  // Where panel `i`'s centre is, in screen pixels, against the viewport's centre (300).
  float PanelCenter(int i) const {
    return content->transform().GetChild(i)->gameObject().GetComponent<RectTransform>()->screenRect().center().x;
  }

  ScrollSnap* snap = nullptr;
  RectTransform* content = nullptr;
  std::vector<int> selected;
};

TEST_F(CarouselTest, ItRestsOnItsStartingPanelWithoutAnEvent) {
  Step(2);
  EXPECT_EQ(snap->panelCount(), 5);
  EXPECT_EQ(snap->centeredPanel(), 0);
  EXPECT_EQ(snap->selectedPanel(), 0);
  EXPECT_FLOAT_EQ(PanelCenter(0), 300.0f);
  EXPECT_TRUE(selected.empty());
}

TEST_F(CarouselTest, GoingToAPanelGlidesThereOnUnscaledTime) {
  Step(2);
  Time::SetTimeScale(0.0f);  // a paused game's menus still move
  snap->GoToNextPanel();
  EXPECT_EQ(selected, (std::vector<int>{1}));
  EXPECT_TRUE(snap->isMoving());
  Step(3);
  EXPECT_GT(PanelCenter(1), 300.0f);  // on its way
  EXPECT_LT(PanelCenter(1), 720.0f);
  RunFor(2.0);
  EXPECT_FALSE(snap->isMoving());
  EXPECT_EQ(snap->centeredPanel(), 1);
  EXPECT_FLOAT_EQ(PanelCenter(1), 300.0f);
  snap->GoToPanel(7);  // no such panel
  snap->GoToPanel(1);  // already there
  EXPECT_EQ(selected, (std::vector<int>{1}));
}

TEST_F(CarouselTest, ASwipeStepsOneWayAndAShortDragSnapsBack) {
  Step(2);
  EXPECT_TRUE(ui().Drag("Modes", {-80, 0}, 4).ok());  // past the 50 px threshold
  EXPECT_EQ(snap->selectedPanel(), 1);
  RunFor(2.0);
  EXPECT_EQ(snap->centeredPanel(), 1);
  EXPECT_TRUE(ui().Drag("Modes", {30, 0}, 4).ok());  // too short: back to the same panel
  RunFor(2.0);
  EXPECT_EQ(snap->centeredPanel(), 1);
  EXPECT_TRUE(ui().Drag("Modes", {60, 0}, 4).ok());
  RunFor(2.0);
  EXPECT_EQ(snap->centeredPanel(), 0);
  EXPECT_EQ(selected, (std::vector<int>{1, 0}));
}

TEST_F(CarouselTest, TheCentredPanelFollowsADragInProgress) {
  Step(2);
  auto& input = input::InputOf(runtime());
  ASSERT_TRUE(input.SetValue("<Mouse>/position", Vector2{450, 200}));
  ASSERT_TRUE(input.Press("<Mouse>/leftButton"));
  Step();
  for (int x = 400; x >= 100; x -= 50) {
    ASSERT_TRUE(input.SetValue("<Mouse>/position", Vector2{static_cast<float>(x), 200}));
    Step();
  }
  EXPECT_EQ(snap->centeredPanel(), 1);  // 350 px along: nearer panel 1 (420) than panel 0
  EXPECT_EQ(snap->selectedPanel(), 0);  // chosen on release
  ASSERT_TRUE(input.Release("<Mouse>/leftButton"));
  Step();
  EXPECT_EQ(snap->selectedPanel(), 1);
}

TEST_F(CarouselTest, PanelsPendingDestroyAreNotPanels) {
  Step(2);
  Destroy(content->transform().GetChild(4)->gameObject());
  Destroy(content->transform().GetChild(3)->gameObject());
  ASSERT_TRUE(LayoutEngine::GetOrCreate().ForceUpdateLayout().ok());
  EXPECT_EQ(content->transform().childCount(), 5);
  EXPECT_EQ(snap->panelCount(), 3);
  const Status snapped = ui().SnapCarousel("Modes", 2);
  EXPECT_TRUE(snapped.ok()) << snapped.message();
  EXPECT_FALSE(ui().SnapCarousel("Modes", 3).ok());
  EXPECT_EQ(snap->centeredPanel(), 2);
}

}  // namespace
}  // namespace ui_test
