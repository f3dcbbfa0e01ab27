// The layout pass: when it runs (end of frame, after deferred destroys; at once when forced, with
// the failure seam), layout groups, fitters, scroll positions and the canvas scaler.
#include <gtest/gtest.h>

#include "ui_test_support.h"

namespace ui_test {
namespace {

class LayoutTest : public UiTest {
 protected:
  Canvas& canvas = MakeCanvas();

  // A column 300 wide at the canvas's top-left with `rows` rows of 40, spaced 10.
  VerticalLayoutGroup& MakeColumn(int rows) {
    RectTransform& column = MakeRect("Column", canvas, {0, 580, 300, 500});
    auto& group = column.gameObject().AddComponent<VerticalLayoutGroup>();
    group.set_spacing(10.0f);
    group.set_padding({5, 5, 20, 0});
    group.set_childControlWidth(true);
    group.set_childForceExpandHeight(false);
    for (int i = 0; i < rows; ++i) MakeRect("Row " + std::to_string(i), column, {0, 0, 100, 40});
    return group;
  }
  static const Rect& CanvasRectOf(GameObject& o) { return o.GetComponent<RectTransform>()->canvasRect(); }
};

TEST_F(LayoutTest, AVerticalGroupStacksItsRowsFromTheTop) {
  VerticalLayoutGroup& group = MakeColumn(3);
  Step();
  Transform& column = group.transform();
  // Top of the column at 1080; padding 20 on top; rows 40 high, 10 apart; width 300 - 5 - 5.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(CanvasRectOf(column.GetChild(i)->gameObject()), (Rect{5.0f, 1020.0f - 50.0f * static_cast<float>(i), 290, 40})) << i;
  }
}

TEST_F(LayoutTest, RectsFollowChangesAtTheEndOfTheFrameOrWhenForced) {
  RectTransform& box = MakeRect("Box", canvas, {10, 10, 50, 50});
  Step();
  box.set_anchoredPosition({100, 100});
  EXPECT_EQ(box.canvasRect().x, 10.0f);  // until the pass runs
  Step();
  EXPECT_EQ(box.canvasRect().x, 100.0f);
  box.set_sizeDelta({80, 80});
  ASSERT_TRUE(LayoutEngine::GetOrCreate().ForceUpdateLayout().ok());
  EXPECT_EQ(box.canvasRect().width, 80.0f);
  // Placed by a screen point (a software cursor): twice in a frame, the second one wins.
  box.set_position({500, 300});
  box.set_position({600, 400});
  Step();
  EXPECT_EQ(box.position(), (Vector2{600, 400}));
}

TEST_F(LayoutTest, RowsPendingDestroyStillCountButAreNotLaidOut) {
  VerticalLayoutGroup& group = MakeColumn(3);
  Step();
  Transform& column = group.transform();
  GameObject& second = column.GetChild(1)->gameObject();
  GameObject& third = column.GetChild(2)->gameObject();
  Destroy(second);
  ASSERT_TRUE(LayoutEngine::GetOrCreate().ForceUpdateLayout().ok());
  EXPECT_EQ(column.childCount(), 3);  // the destroy waits for the end of the frame
  EXPECT_EQ(CanvasRectOf(third).y, 970.0f);  // where the second row was
  Step();
  EXPECT_EQ(column.childCount(), 2);
  EXPECT_EQ(CanvasRectOf(third).y, 970.0f);
}

TEST_F(LayoutTest, TheLayoutEngineFacadeFailsThroughItsSeamAndRecovers) {
  LayoutEngine& engine = LayoutEngine::GetOrCreate();
  EXPECT_EQ(LayoutEngine::instance(), &engine);
  EXPECT_EQ(&LayoutEngine::GetOrCreate(), &engine);
  RectTransform& box = MakeRect("Box", canvas, {10, 10, 50, 50});
  LayoutEngine::FailNextUpdates(1, "Object reference not set");
  const Status failed = engine.ForceUpdateLayout();
  EXPECT_FALSE(failed.ok());
  EXPECT_EQ(failed.message(), "Object reference not set");
  EXPECT_FALSE(box.isLaidOut());  // a failed update lays nothing out
  // The screens' recovery: drop the singleton at once, get a new one, update again.
  DestroyImmediate(&engine.gameObject());
  EXPECT_EQ(LayoutEngine::instance(), nullptr);
  LayoutEngine& fresh = LayoutEngine::GetOrCreate();
  EXPECT_TRUE(fresh.ForceUpdateLayout().ok());
  EXPECT_TRUE(box.isLaidOut());
}

TEST_F(LayoutTest, AHorizontalGroupSharesSpareWidthByFlexibility) {
  RectTransform& bar = MakeRect("Bar", canvas, {0, 0, 600, 50});
  auto& group = bar.gameObject().AddComponent<HorizontalLayoutGroup>();
  group.set_childControlWidth(true);
  group.set_childForceExpandWidth(false);
  RectTransform& fixed = MakeRect("Fixed", bar, {});
  fixed.gameObject().AddComponent<LayoutElement>().set_preferredWidth(100.0f);
  RectTransform& one = MakeRect("One", bar, {});
  one.gameObject().AddComponent<LayoutElement>().set_flexibleWidth(1.0f);
  RectTransform& three = MakeRect("Three", bar, {});
  three.gameObject().AddComponent<LayoutElement>().set_flexibleWidth(3.0f);
  Step();
  EXPECT_EQ(fixed.canvasRect().width, 100.0f);
  EXPECT_EQ(one.canvasRect().width, 125.0f);
  EXPECT_EQ(three.canvasRect().width, 375.0f);
  EXPECT_EQ(three.canvasRect().x, 225.0f);
}

TEST_F(LayoutTest, AGridFillsRowsFromItsCorner) {
  RectTransform& grid = MakeRect("Grid", canvas, {0, 0, 400, 400});
  auto& group = grid.gameObject().AddComponent<GridLayoutGroup>();
  group.set_cellSize({100, 50});
  group.set_spacing({10, 20});
  group.set_constraint(GridConstraint::FixedColumnCount);
  group.set_constraintCount(3);
  for (int i = 0; i < 5; ++i) MakeRect("Cell " + std::to_string(i), grid, {0, 0, 10, 10});
  Step();
  const Rect expected[] = {{0, 350, 100, 50}, {110, 350, 100, 50}, {220, 350, 100, 50}, {0, 280, 100, 50}, {110, 280, 100, 50}};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(CanvasRectOf(grid.transform().GetChild(i)->gameObject()), expected[i]) << i;
}

TEST_F(LayoutTest, AFitterSizesALabelToItsText) {
  Label& label = MakeLabel("Title", canvas, {0, 0, 10, 10}, "Jogar");
  auto& fitter = label.gameObject().AddComponent<ContentSizeFitter>();
  fitter.set_horizontalFit(FitMode::PreferredSize);
  fitter.set_verticalFit(FitMode::PreferredSize);
  Step();
  const Vector2 preferred = label.preferredSize();
  EXPECT_GT(preferred.x, 50.0f);
  EXPECT_EQ(label.rectTransform().canvasRect().size(), preferred);
  label.set_text("Jogar de novo");
  Step();
  EXPECT_GT(label.rectTransform().canvasRect().width, preferred.x);
}

// A text nothing measures (a heads-up timer) changes without a pass; reading its layout gives what
// a pass would have laid out. A fitter added later measures it again.
TEST_F(LayoutTest, ATextNothingMeasuresChangesWithoutAPassAndReadsTheNewText) {
  Label& label = MakeLabel("Timer", canvas, {0, 0, 200, 60}, "00:00");
  label.set_wordWrap(false);
  Step();
  const auto passes = service().layoutPasses();
  label.set_text("01:23");
  Step();
  EXPECT_EQ(service().layoutPasses(), passes);
  const text::TextLayout expected = text::LayoutText("01:23", label.settings(), text::kNoWrap, {200, 60});
  const text::TextLayout& laid = label.textLayout();
  ASSERT_EQ(laid.glyphs.size(), expected.glyphs.size());
  for (size_t i = 0; i < laid.glyphs.size(); ++i) {
    EXPECT_EQ(laid.glyphs[i].codepoint, expected.glyphs[i].codepoint) << i;
    EXPECT_EQ(laid.glyphs[i].origin, expected.glyphs[i].origin) << i;
  }
  EXPECT_EQ(laid.width, expected.width);

  auto& fitter = label.gameObject().AddComponent<ContentSizeFitter>();
  fitter.set_horizontalFit(FitMode::PreferredSize);
  Step();
  const float width = label.rectTransform().canvasRect().width;
  label.set_text("01:23:45");
  Step();
  EXPECT_GT(label.rectTransform().canvasRect().width, width);
  EXPECT_EQ(label.textLayout().glyphs.size(), 8u);
}

// A change in one canvas's hierarchy rebuilds that canvas's view only; every change in it (a new
// row, a row moved over from another canvas, a destroyed canvas) still shows at the next pass.
TEST_F(LayoutTest, AChangeElsewhereKeepsACanvasViewAndEachChangeInItShows) {
  Canvas& other = MakeCanvas("Other", 1);
  RectTransform& box = MakeRect("Box", canvas, {10, 10, 50, 50});
  RectTransform& mover = MakeRect("Mover", canvas, {20, 20, 30, 30});
  RectTransform& onOther = MakeRect("On other", other, {0, 0, 40, 40});
  Step();
  ASSERT_TRUE(box.isLaidOut());

  CreateGameObject("Cannonball");  // a hierarchy of its own
  Step();
  EXPECT_TRUE(box.isLaidOut());
  EXPECT_TRUE(onOther.isLaidOut());

  RectTransform& added = MakeRect("Added", other, {5, 6, 7, 8});
  Step();
  EXPECT_TRUE(added.isLaidOut());
  EXPECT_EQ(added.canvasRect(), (Rect{5, 6, 7, 8}));
  EXPECT_TRUE(box.isLaidOut());

  mover.transform().SetParent(&onOther.transform(), false);  // out of the first canvas, into the other
  Step();
  EXPECT_EQ(mover.canvasRect(), (Rect{20, 20, 30, 30}));
  ASSERT_EQ(service().drawGroups().size(), 2u);
  mover.gameObject().AddComponent<Image>();
  Step();
  const auto& groups = service().drawGroups();
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[1].canvas, &other);
  ASSERT_EQ(groups[1].graphics.size(), 1u);
  EXPECT_EQ(&groups[1].graphics[0]->gameObject(), &mover.gameObject());

  Destroy(canvas.gameObject());
  Step();
  EXPECT_TRUE(added.isLaidOut());
  EXPECT_EQ(service().drawGroups().size(), 1u);
}

// A nested canvas that starts overriding the sorting draws its graphics in a group of its own.
TEST_F(LayoutTest, ANestedCanvasOverridingTheSortingTakesItsGraphicsIntoItsOwnGroup) {
  RectTransform& panel = MakeRect("Panel", canvas, {0, 0, 100, 100});
  Canvas& nested = panel.gameObject().AddComponent<Canvas>();
  nested.set_sortingOrder(5);
  MakeRect("Icon", panel, {0, 0, 10, 10}).gameObject().AddComponent<Image>();
  Step();
  EXPECT_EQ(service().drawGroups().size(), 1u);
  nested.set_overrideSorting(true);
  Step();
  ASSERT_EQ(service().drawGroups().size(), 2u);
  EXPECT_EQ(service().drawGroups()[1].canvas, &nested);
  EXPECT_EQ(service().drawGroups()[1].graphics.size(), 1u);
}

// Groups draw by sorting order, equal orders in the canvases' order, also when a pass reuses
// the last pass's groups.
TEST_F(LayoutTest, GroupsDrawBySortingOrderKeepingTheCanvasesOrderOnTies) {
  std::vector<Canvas*> canvases;
  for (const int order : {2, 0, 2, 1, 0}) {
    Canvas& c = MakeCanvas("C" + std::to_string(canvases.size()), order);
    MakeRect("Icon", c, {0, 0, 10, 10}).gameObject().AddComponent<Image>();
    canvases.push_back(&c);
  }
  const auto drawn = [&] {
    std::string names;
    for (const DrawGroup& g : service().drawGroups()) {
      if (g.graphics.empty()) continue;  // the fixture's own canvas
      EXPECT_EQ(g.graphics.size(), 1u);  // a reused group's list holds this pass's graphics only
      names += g.canvas->gameObject().name() + " ";
    }
    return names;
  };
  Step();
  EXPECT_EQ(drawn(), "C1 C4 C3 C0 C2 ");
  canvases[0]->set_sortingOrder(-1);
  canvases[4]->set_sortingOrder(3);
  Step();
  EXPECT_EQ(drawn(), "C0 C1 C3 C2 C4 ");
}

TEST_F(LayoutTest, AScrollPositionSetRightAfterRowsChangeLandsOnTheNewRows) {
  RectTransform& view = MakeRect("Levels", canvas, {0, 0, 300, 200});
  view.gameObject().AddComponent<RectMask2D>();
  view.gameObject().AddComponent<Image>();  // what drags hit
  auto& scroll = view.gameObject().AddComponent<ScrollRect>();
  scroll.set_horizontal(false);
  RectTransform& content = MakeRect("Content", view, {});
  content.set_anchorMin({0, 1});
  content.set_anchorMax({1, 1});
  content.set_pivot({0.5f, 1});
  content.set_anchoredPosition({0, 0});
  content.gameObject().AddComponent<VerticalLayoutGroup>().set_childForceExpandHeight(false);
  content.gameObject().AddComponent<ContentSizeFitter>().set_verticalFit(FitMode::PreferredSize);
  scroll.set_content(&content);
  std::vector<Vector2> heard;
  scroll.onValueChanged.AddListener([&](Vector2 p) { heard.push_back(p); });
  Step();
  for (int i = 0; i < 10; ++i) MakeRect("Row " + std::to_string(i), content, {0, 0, 300, 50});
  scroll.set_verticalNormalizedPosition(0.0f);  // the bottom of ten rows, not of none
  EXPECT_EQ(scroll.verticalNormalizedPosition(), 0.0f);
  Step();
  EXPECT_EQ(content.canvasRect().height, 500.0f);
  EXPECT_EQ(content.canvasRect().y, 0.0f);  // its bottom on the viewport's bottom
  EXPECT_EQ(scroll.verticalNormalizedPosition(), 0.0f);
  EXPECT_TRUE(heard.empty());  // an empty list reads 0 as well
  // Back to the top, then a drag up by 120 px shows rows further down.
  scroll.set_normalizedPosition({0, 1});
  Step();
  EXPECT_EQ(content.canvasRect().yMax(), 200.0f);
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard.back().y, 1.0f);
  EXPECT_TRUE(ui().DragBetween({150, 100}, {150, 220}, 6).ok());
  EXPECT_EQ(content.canvasRect().yMax(), 320.0f);
  // Dragged far past its end, it stops with its bottom on the viewport's.
  EXPECT_TRUE(ui().DragBetween({150, 100}, {150, 900}, 4).ok());
  EXPECT_EQ(content.canvasRect().y, 0.0f);
}

TEST_F(LayoutTest, TheScalerTurnsAReferenceResolutionIntoAScale) {
  // The interface-scale setting: reference = base / scale, so 0.5 halves and 1.1 grows the UI.
  struct Case {
    float interfaceScale;
  };
  for (const Case c : {Case{0.5f}, Case{1.1f}, Case{1.0f}}) {
    auto& scaler = canvas.gameObject().AddComponent<CanvasScaler>();
    scaler.set_uiScaleMode(ScaleMode::ScaleWithScreenSize);
    scaler.set_referenceResolution({1920.0f / c.interfaceScale, 1080.0f / c.interfaceScale});
    Button& button = MakeButton("Play", canvas, {100, 100, 200, 80});
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    Step();
    EXPECT_NEAR(canvas.scaleFactor(), c.interfaceScale, 1e-5f) << c.interfaceScale;
    const Rect& r = button.gameObject().GetComponent<RectTransform>()->screenRect();
    EXPECT_NEAR(r.width, 200.0f * c.interfaceScale, 1e-3f) << c.interfaceScale;
    EXPECT_NEAR(r.x, 100.0f * c.interfaceScale, 1e-3f) << c.interfaceScale;
    EXPECT_TRUE(ui().Click("Play").ok());  // the click lands where it is drawn
    EXPECT_EQ(clicks, 1) << c.interfaceScale;
    DestroyImmediate(&button.gameObject());
    DestroyImmediate(&scaler);
  }
}

TEST_F(LayoutTest, ScalerMatchModesBlendOrPickTheRatios) {
  auto& scaler = canvas.gameObject().AddComponent<CanvasScaler>();
  scaler.set_uiScaleMode(ScaleMode::ScaleWithScreenSize);
  scaler.set_referenceResolution({960, 1080});  // width ratio 2, height ratio 1
  struct Case {
    ScreenMatchMode mode;
    float match;
    float scale;
  };
  const Case cases[] = {{ScreenMatchMode::MatchWidthOrHeight, 0.0f, 2.0f},
                        {ScreenMatchMode::MatchWidthOrHeight, 1.0f, 1.0f},
                        {ScreenMatchMode::MatchWidthOrHeight, 0.5f, 1.4142135f},
                        {ScreenMatchMode::Expand, 0.0f, 1.0f},
                        {ScreenMatchMode::Shrink, 0.0f, 2.0f}};
  for (const Case& c : cases) {
    scaler.set_screenMatchMode(c.mode);
    scaler.set_matchWidthOrHeight(c.match);
    EXPECT_NEAR(scaler.ScaleFor({1920, 1080}), c.scale, 1e-5f);
  }
}

TEST_F(LayoutTest, AFrameWithoutChangesRunsNoPass) {
  MakeColumn(3);
  Step();
  const auto passes = service().layoutPasses();
  Step(5);
  EXPECT_EQ(service().layoutPasses(), passes);
  service().SetScreenSize({1280, 720});
  Step();
  EXPECT_EQ(service().layoutPasses(), passes + 1);
}

class DebugLabelProbe : public Behaviour {
 public:
  void OnDebugGui() override {
    Gui::Label({0, 972, 1920, 108}, "60 FPS", {text::TextAnchor::MiddleCenter, 54, Color::green()});
  }
};

TEST_F(LayoutTest, DebugLabelsAreRecordedPerFrame) {
  auto& probe = CreateGameObject("Fps").AddComponent<DebugLabelProbe>();
  Step();
  ASSERT_EQ(service().debugLabels().size(), 1u);
  const DebugLabel& label = service().debugLabels().front();
  EXPECT_EQ(label.text, "60 FPS");
  EXPECT_EQ(label.rect, (Rect{0, 972, 1920, 108}));
  EXPECT_EQ(label.style.fontSize, 54);
  probe.set_enabled(false);
  Step();
  EXPECT_TRUE(service().debugLabels().empty());
}

}  // namespace
}  // namespace ui_test
