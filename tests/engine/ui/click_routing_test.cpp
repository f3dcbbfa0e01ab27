// Pointer events through the event system: ray casts in draw order, click routing up the
// hierarchy, release elsewhere, overlays, masks, and what ray casts skip.
#include <gtest/gtest.h>

#include "ui_test_support.h"

namespace ui_test {
namespace {

// Records the pointer events its object receives.
class PointerRecorder : public Behaviour,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerEnterHandler,
                        public IPointerExitHandler {
 public:
  // Kept in order of arrival, so a test can check the sequence of events as well as which ones
  // came.
  std::vector<std::string> events;
  void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
  void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
  void OnPointerEnter(PointerEventData&) override { events.push_back("enter"); }
  void OnPointerExit(PointerEventData&) override { events.push_back("exit"); }
};

// One canvas with a single button, Play, whose listener counts clicks. The button covers x 100 to
// 300 and y 100 to 180, so a point such as (150, 140) is inside it and (600, 600) is not.
class ClickRoutingTest : public UiTest {
 protected:
  // Members are initialised in the order they are declared, so `canvas` has to stay declared
  // before `button`, which is built on it.
  ClickRoutingTest() : canvas(MakeCanvas()), button(MakeButton("Play", canvas, {100, 100, 200, 80})) {
    button.onClick.AddListener([this] { ++clicks; });
  }
  Canvas& canvas;
  Button& button;
  int clicks = 0;
};

TEST_F(ClickRoutingTest, ALabelOverAButtonPassesTheClickUpToTheButton) {
  Label& label = MakeLabel("Text", button, {0, 0, 200, 80}, "Play");
  // The label covers the whole button and takes ray casts, so the pointer hits the label first.
  // Without this the click could reach the button directly and the test would show nothing about
  // routing.
  ASSERT_TRUE(label.raycastTarget());
  EXPECT_TRUE(ui().Click("Canvas/Play/Text").ok());
  EXPECT_EQ(clicks, 1);
}

TEST_F(ClickRoutingTest, AReleaseAwayFromTheButtonIsNoClick) {
  EXPECT_TRUE(ui().DragBetween({150, 140}, {600, 600}, 3).ok());
  EXPECT_EQ(clicks, 0);
  // Pressed elsewhere and released over it: no click either.
  EXPECT_TRUE(ui().DragBetween({600, 600}, {150, 140}, 3).ok());
  EXPECT_EQ(clicks, 0);
  // A plain click still counts, so the zeros above come from where the pointer went down and up
  // and not from a dead button.
  EXPECT_TRUE(ui().Click("Play").ok());
  EXPECT_EQ(clicks, 1);
}

TEST_F(ClickRoutingTest, PointerUpGoesToTheObjectThatTookTheDown) {
  // The recorder sits on the button's own object, next to the Button, and both receive the pointer
  // events.
  auto& pressed = button.gameObject().AddComponent<PointerRecorder>();
  Button& other = MakeButton("Other", canvas, {500, 100, 200, 80});
  auto& elsewhere = other.gameObject().AddComponent<PointerRecorder>();
  EXPECT_TRUE(ui().DragBetween({150, 140}, {600, 140}, 2).ok());
  // The pointer leaves the button before it is released, so "exit" comes before "up". The up still
  // goes to the object that was pressed; the one under the pointer at release sees only "enter".
  EXPECT_EQ(pressed.events, (std::vector<std::string>{"enter", "down", "exit", "up"}));
  EXPECT_EQ(elsewhere.events, (std::vector<std::string>{"enter"}));
}

TEST_F(ClickRoutingTest, AnOverlayCanvasAboveTakesTheClick) {
  Canvas& overlay = MakeCanvas("Overlay", 10);
  // Covers the whole screen, Play included, on a canvas with a higher sorting order.
  Button& shade = MakeButton("Shade", overlay, {0, 0, 1920, 1080});
  int shadeClicks = 0;
  shade.onClick.AddListener([&] { ++shadeClicks; });
  // The click is still sent although the driver reports a failure: the shade on top receives it,
  // which is why its counter reads 1 below.
  const Status covered = ui().Click("Play");
  EXPECT_FALSE(covered.ok());
  EXPECT_NE(covered.message().find("covered by 'Overlay/Shade'"), std::string::npos) << covered.message();
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(shadeClicks, 1);
  // A canvas drawn below does not cover it.
  overlay.set_sortingOrder(-1);
  EXPECT_TRUE(ui().Click("Play").ok());
  EXPECT_EQ(clicks, 1);
}

TEST_F(ClickRoutingTest, AMaskClipsWhatItHoldsForPointersToo) {
  RectTransform& viewport = MakeRect("Viewport", canvas, {1000, 100, 200, 200});
  viewport.gameObject().AddComponent<RectMask2D>();
  // The row's position is relative to the viewport, so on screen it spans y 250 to 350, while the
  // mask ends at 300.
  Button& row = MakeButton("Row", viewport, {0, 150, 200, 100});  // its top half sticks out of the mask
  int rowClicks = 0;
  row.onClick.AddListener([&] { ++rowClicks; });
  // y 320 lies within the row but outside the mask. A click that hits nothing is still ok for
  // ClickAt, so only the counter tells the two cases apart.
  EXPECT_TRUE(ui().ClickAt({1100, 320}).ok());  // above the mask: nothing there
  EXPECT_EQ(rowClicks, 0);
  EXPECT_TRUE(ui().ClickAt({1100, 270}).ok());  // inside both
  EXPECT_EQ(rowClicks, 1);
  const Image* image = row.gameObject().GetComponent<Image>();
  EXPECT_TRUE(image->isClipped());
  // The clip rectangle is the mask's full area, not its overlap with the row.
  EXPECT_EQ(image->clipRect(), (Rect{1000, 100, 200, 200}));
}

TEST_F(ClickRoutingTest, RayCastsSkipWhatCannotTakePointers) {
  // Has the same rectangle as Play and is made later on the same canvas, so it covers Play until a
  // case takes it out of the ray cast.
  Button& top = MakeButton("Top", canvas, {100, 100, 200, 80});  // drawn over Play
  struct Case {
    const char* what;
    std::function<void()> apply;
    std::function<void()> undo;
  };
  Image& image = *top.gameObject().GetComponent<Image>();
  const Case cases[] = {
      {"not a raycast target", [&] { image.set_raycastTarget(false); }, [&] { image.set_raycastTarget(true); }},
      {"disabled graphic", [&] { image.set_enabled(false); }, [&] { image.set_enabled(true); }},
      {"inactive object", [&] { top.gameObject().SetActive(false); }, [&] { top.gameObject().SetActive(true); }},
  };
  for (const Case& c : cases) {
    // The counter belongs to the fixture and would carry over from the case before.
    clicks = 0;
    c.apply();
    EXPECT_TRUE(ui().Click("Play").ok()) << c.what;
    EXPECT_EQ(clicks, 1) << c.what;
    c.undo();
    // Covered again after the undo, so the click above got through because of this case's change,
    // and the next case starts from the same state.
    EXPECT_FALSE(ui().Click("Play").ok()) << c.what << " (undone: covered again)";
  }
}

TEST_F(ClickRoutingTest, ANotInteractableButtonTakesThePointerButDoesNothing) {
  button.set_interactable(false);
  // The status tells that the pointer reached the button, not that the button acted on it.
  EXPECT_TRUE(ui().Click("Play").ok());
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(button.currentState(), SelectionState::Disabled);
}

TEST_F(ClickRoutingTest, ClicksArriveWhileGameTimeStandsStill) {
  Time::SetTimeScale(0.0f);
  EXPECT_TRUE(ui().Click("Play").ok());
  EXPECT_EQ(clicks, 1);
}

TEST_F(ClickRoutingTest, TouchesClickLikeTheMouse) {
  auto& input = input::InputOf(runtime());
  // Frames with no finger on the screen come first and between the taps: each tap is still seen.
  for (int tap = 1; tap <= 2; ++tap) {
    Step(3);
    ASSERT_TRUE(input.SetValue("<Touchscreen>/touch0/position", Vector2{150, 140}));
    ASSERT_TRUE(input.Press("<Touchscreen>/touch0/press"));
    // Press and release need a frame each, so that the event system sees the finger down before it
    // sees it lifted.
    Step();
    ASSERT_TRUE(input.Release("<Touchscreen>/touch0/press"));
    Step();
    // Clicks add up over the taps, so a lost or doubled tap fails at once.
    EXPECT_EQ(clicks, tap);
  }
}

// The driver finds a widget by the end of its path at a name's start, as the path string reads,
// names holding '/' and empty names too.
TEST_F(UiTest, FindsAWidgetByTheEndOfItsPath) {
  GameObject& root = CreateGameObject("Menu");
  GameObject& panel = CreateGameObject("Panel/Left");
  panel.transform().SetParent(&root.transform(), false);
  GameObject& blank = CreateGameObject("");
  blank.transform().SetParent(&panel.transform(), false);
  GameObject& play = CreateGameObject("Play");
  play.transform().SetParent(&blank.transform(), false);
  // The double slash comes from the object with the empty name between the panel and Play.
  ASSERT_EQ(UiDriver::PathOf(play), "Menu/Panel/Left//Play");
  // A tail has to begin where a name can begin in the path string. "/Play" fits, starting at the
  // empty name, but "//Play" would start right after the "t" of "Left". "Left//Play" fits too,
  // since a '/' stands before it, though that slash is part of a name; "Left" alone finds nothing.
  // "Panel/Left/" ends with the empty name and so finds the blank object.
  const struct {
    const char* tail;
    GameObject* found;
  } cases[] = {
      {"Menu/Panel/Left//Play", &play}, {"Left//Play", &play}, {"/Play", &play}, {"//Play", nullptr},
      {"Panel/Left/", &blank},          {"Menu/Panel/Left", &panel}, {"Left", nullptr},
      {"eft//Play", nullptr},           {"X/Menu/Panel/Left//Play", nullptr}, {"Menu/Panel", nullptr},
      {"u/Panel/Left", nullptr},        {"Panel/Left//Pla", nullptr}, {"/Left//Play", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tail);
    const Result<GameObject*> found = ui().Find(c.tail);
    // A failed search turns into null here, so hits and misses are compared in the same way.
    EXPECT_EQ(found.value_or(nullptr), c.found);
  }
}

}  // namespace
}  // namespace ui_test
