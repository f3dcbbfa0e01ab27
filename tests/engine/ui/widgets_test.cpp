// Sliders, toggles, drop-downs and buttons: the notification rules the screens rely on.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ui_test_support.h"

namespace ui_test {
namespace {

class WidgetsTest : public UiTest {
 protected:
  // Initialised after the base constructor, so the runtime is ready. It has no scaler, so the
  // positions below are screen pixels as well as canvas units.
  Canvas& canvas = MakeCanvas();
};

TEST_F(WidgetsTest, ASliderSetFromCodeNotifiesOnlyWhenTheResultChanges) {
  // The start value is set silently and the set value goes through the notifying setter. The label
  // doubles as the object's name and the failure text.
  struct Case {
    const char* what;
    bool whole;
    float start;
    float set;
    float expected;
    bool notified;
  };
  // The change test runs on the clamped or rounded result, not on the request: 17 becomes 10 and
  // is news to a slider at 0.5, while 11 becomes 10 and is not to one already at 10. Not-a-number
  // needs its own refusal because it compares unequal to everything, itself included, and would
  // otherwise always look like a change.
  const Case cases[] = {
      {"a new value", false, 0.25f, 0.5f, 0.5f, true},
      {"the same value", false, 0.5f, 0.5f, 0.5f, false},
      {"above the range, clamped to a new value", false, 0.5f, 17.0f, 10.0f, true},
      {"above the range, clamped to the value it has", false, 10.0f, 11.0f, 10.0f, false},
      {"below the range", false, 3.0f, -2.0f, 0.0f, true},
      {"rounded to the value it has", true, 4.0f, 4.4f, 4.0f, false},
      {"rounded to a new value", true, 4.0f, 4.6f, 5.0f, true},
      {"a half rounds to the even neighbour", true, 4.0f, 2.5f, 2.0f, true},
      {"not a number is refused", false, 3.0f, std::numeric_limits<float>::quiet_NaN(), 3.0f, false},
  };
  for (const Case& c : cases) {
    Slider& slider = MakeRect(c.what, canvas, {0, 0, 200, 20}).gameObject().AddComponent<Slider>();
    // The range is widened first so that starts such as 3 or 10 fit in it, and the listener comes
    // last so that the set-up is not heard.
    slider.set_maxValue(10.0f);
    slider.set_wholeNumbers(c.whole);
    slider.SetValueWithoutNotify(c.start);
    std::vector<float> heard;
    slider.onValueChanged.AddListener([&](float v) { heard.push_back(v); });
    slider.set_value(c.set);
    EXPECT_EQ(slider.value(), c.expected) << c.what;
    // Comparing the whole list checks the number of calls as well as the value passed.
    EXPECT_EQ(heard, c.notified ? std::vector<float>{c.expected} : std::vector<float>{}) << c.what;
  }
}

TEST_F(WidgetsTest, ASliderRangeChangeReappliesTheValue) {
  Slider& slider = MakeRect("Volume", canvas, {0, 0, 200, 20}).gameObject().AddComponent<Slider>();
  slider.set_maxValue(10.0f);
  slider.SetValueWithoutNotify(8.0f);
  std::vector<float> heard;
  slider.onValueChanged.AddListener([&](float v) { heard.push_back(v); });
  // The lowered maximum pulls the value down to 5, which is a real change and so notifies.
  slider.set_maxValue(5.0f);     // 8 no longer fits
  slider.set_minValue(1.0f);     // 5 still fits: quiet
  slider.set_wholeNumbers(true);  // 5 is whole already: quiet
  // The silent setter adds nothing to the list, and neither does turning whole numbers off, so the
  // 5 above stays its only entry.
  slider.SetValueWithoutNotify(2.5f);
  slider.set_wholeNumbers(false);
  EXPECT_EQ(heard, (std::vector<float>{5.0f}));
}

TEST_F(WidgetsTest, ASliderFollowsThePointerAndDrivesItsFill) {
  RectTransform& root = MakeRect("Volume", canvas, {100, 100, 400, 40});
  root.gameObject().AddComponent<Image>();  // what the pointer hits
  Slider& slider = root.gameObject().AddComponent<Slider>();
  RectTransform& area = MakeRect("Fill Area", root, {0, 0, 400, 40});
  // The area stretches with the slider, so the fill's anchors are shares of the slider's full
  // width.
  area.Stretch();
  RectTransform& fill = MakeRect("Fill", area, {0, 0, 0, 0});
  slider.set_fillRect(&fill);
  slider.set_maxValue(100.0f);
  slider.set_wholeNumbers(true);
  int heard = 0;
  slider.onValueChanged.AddListener([&](float) { ++heard; });
  auto set = ui().SetSlider("Volume", 25.0f);
  ASSERT_TRUE(set.ok()) << set.message();
  EXPECT_EQ(set.value(), 25.0f);
  // 25 of 0 to 100 puts the right anchor at 0.25, and the upper anchor at 1 keeps the fill at full
  // height.
  EXPECT_EQ(fill.anchorMax(), (Vector2{0.25f, 1.0f}));
  // The slider spans x 100 to 500, so the drag starts at 25, the value it already has, and that
  // press is quiet. Four even steps of 75 pixels add 18.75 each: 43.75, 62.5, 81.25 and 100, four
  // different whole values after rounding.
  EXPECT_TRUE(ui().DragBetween({200, 120}, {500, 120}, 4).ok());  // past the end
  EXPECT_EQ(slider.value(), 100.0f);
  EXPECT_EQ(heard, 1 + 4);  // the press, then each drag step (the last lands on 100 and stays)
}

TEST_F(WidgetsTest, AButtonsRemoveAllListenersAlsoDropsAuthoredOnes) {
  Button& button = MakeButton("Play", canvas, {0, 0, 100, 40});
  Toggle& toggle = MakeRect("Sound", canvas, {200, 0, 40, 40}).gameObject().AddComponent<Toggle>();
  // The operation name is arbitrary, since no event fires in this test.
  button.onClick.AddAuthoredListener({Ref<Object>(&toggle), "Anything", {}});
  button.onClick.AddListener([] {});
  toggle.onValueChanged.AddAuthoredListener({Ref<Object>(&button), "Anything", {}});
  toggle.onValueChanged.AddListener([](bool) {});

  // The same call behaves differently by event: a button's click event loses authored and code
  // listeners alike, while the toggle's event loses only those added in code.
  button.onClick.RemoveAllListeners();
  toggle.onValueChanged.RemoveAllListeners();
  EXPECT_TRUE(button.onClick.authoredListeners().empty());
  EXPECT_EQ(button.onClick.listenerCount(), 0u);
  EXPECT_EQ(toggle.onValueChanged.authoredListeners().size(), 1u);  // other events keep theirs
  // The count covers listeners added in code only, so it is 0 although one authored listener
  // remains.
  EXPECT_EQ(toggle.onValueChanged.listenerCount(), 0u);
}

TEST_F(WidgetsTest, AToggleFlipsOnClickAndShowsItsGraphicWhileOn) {
  RectTransform& box = MakeRect("Sound", canvas, {0, 0, 40, 40});
  box.gameObject().AddComponent<Image>();
  Toggle& toggle = box.gameObject().AddComponent<Toggle>();
  Image& check = MakeRect("Check", box, {0, 0, 40, 40}).gameObject().AddComponent<Image>();
  // The check mark covers the whole box and is drawn over it, so it must let the pointer through
  // for the click to hit the box.
  check.set_raycastTarget(false);
  toggle.set_graphic(&check);
  std::vector<bool> heard;
  toggle.onValueChanged.AddListener([&](bool on) { heard.push_back(on); });
  EXPECT_TRUE(ui().Click("Sound").ok());
  // A new toggle starts on, so the first click turns it off. Its graphic is hidden by disabling
  // the component, not the object.
  EXPECT_FALSE(toggle.isOn());
  EXPECT_FALSE(check.enabled());
  // Silent means no notification, but the graphic still follows the state.
  toggle.SetIsOnWithoutNotify(true);
  EXPECT_TRUE(check.enabled());
  // Already on, so nothing is heard and the list keeps the single false from the click.
  toggle.set_isOn(true);
  EXPECT_EQ(heard, (std::vector<bool>{false}));
}

TEST_F(WidgetsTest, ADropdownClearsToZeroQuietlyAndNotifiesRealChanges) {
  Dropdown& dropdown = MakeRect("Difficulty", canvas, {0, 0, 200, 40}).gameObject().AddComponent<Dropdown>();
  Label& caption = MakeLabel("Label", dropdown, {0, 0, 200, 40}, "");
  dropdown.set_captionText(&caption);
  std::vector<int> heard;
  dropdown.onValueChanged.AddListener([&](int v) { heard.push_back(v); });
  dropdown.set_value(1);  // no options: nothing to choose
  dropdown.AddOptions(std::vector<std::string>{"Easy", "Hard", "Legend"});
  // Adding options refreshes the caption from the current value. Had the earlier request for 1
  // been remembered, this would read "Hard".
  EXPECT_EQ(caption.text(), "Easy");
  dropdown.set_value(2);
  dropdown.set_value(9);  // clamped to 2: unchanged
  EXPECT_EQ(caption.text(), "Legend");
  // Drops the value from 2 to 0 and blanks the caption without a notification, so screens can
  // refill a list without hearing a false choice.
  dropdown.ClearOptions();
  EXPECT_EQ(dropdown.value(), 0);
  EXPECT_EQ(caption.text(), "");
  dropdown.AddOptions(std::vector<std::string>{"A", "B"});
  dropdown.set_value(0);
  EXPECT_EQ(heard, (std::vector<int>{2}));
}

// A drop-down with a template: a list under it with one toggle item whose label is the item text.
Dropdown& MakeDropdownWithTemplate(Canvas& canvas) {
  RectTransform& root = MakeRect("Difficulty", canvas, {100, 600, 300, 50});
  root.gameObject().AddComponent<Image>();
  Dropdown& dropdown = root.gameObject().AddComponent<Dropdown>();
  dropdown.set_captionText(&MakeLabel("Label", root, {0, 0, 300, 50}, ""));
  // Hangs below the root: 150 under its bottom edge at 600, so it covers y 450 to 600.
  RectTransform& templ = MakeRect("Template", root, {0, -150, 300, 150});
  RectTransform& content = MakeRect("Content", templ, {0, 0, 300, 150});
  // Replaces the corner placement from MakeRect. Anchors along the parent's top edge with a width
  // delta of 0 give the parent's full width, and the top pivot makes extra height grow downwards.
  // The item below is set up the same way.
  content.set_anchorMin({0, 1});
  content.set_anchorMax({1, 1});
  content.set_pivot({0.5f, 1});
  content.set_anchoredPosition({0, 0});
  content.set_sizeDelta({0, 50});
  RectTransform& item = MakeRect("Item", content, {0, 0, 300, 50});
  item.set_anchorMin({0, 1});
  item.set_anchorMax({1, 1});
  item.set_pivot({0.5f, 1});
  item.set_anchoredPosition({0, 0});
  item.set_sizeDelta({0, 50});
  item.gameObject().AddComponent<Image>();
  item.gameObject().AddComponent<Toggle>();
  dropdown.set_itemText(&MakeLabel("Item Label", item, {0, 0, 300, 50}, ""));
  dropdown.set_template(&templ);
  // The template itself stays inactive, so it is neither drawn nor hit.
  templ.gameObject().SetActive(false);
  return dropdown;
}

TEST_F(WidgetsTest, ADropdownOpensItsListAboveEverythingAndTakesThePick) {
  Dropdown& dropdown = MakeDropdownWithTemplate(canvas);
  dropdown.AddOptions(std::vector<std::string>{"Easy", "Hard", "Legend"});
  std::vector<int> heard;
  dropdown.onValueChanged.AddListener([&](int v) { heard.push_back(v); });
  // With three rows of 50 counted down from 600, option 2 lies at y 450 to 500, right over this
  // button. The pick succeeds only if the list takes the click.
  MakeButton("Below", canvas, {100, 450, 300, 100});  // drawn after the drop-down, under its list

  const Status picked = ui().PickDropdownOption("Difficulty", 2);
  ASSERT_TRUE(picked.ok()) << picked.message();
  EXPECT_EQ(dropdown.value(), 2);
  EXPECT_EQ(ui().Text("Difficulty/Label").value(), "Legend");
  // The drop-down counts as closed at once, even though the list object is removed later.
  EXPECT_FALSE(dropdown.IsExpanded());
  Step();  // the list goes at the end of the frame
  EXPECT_FALSE(ui().Find("Dropdown List").ok());

  // A click outside the open list closes it without a pick.
  EXPECT_TRUE(ui().Click("Difficulty").ok());
  ASSERT_TRUE(dropdown.IsExpanded());
  // Rows are named by zero-based index and option text, so the second option is "Item 1".
  EXPECT_EQ(ui().Text("Item 1: Hard").value(), "Hard");
  EXPECT_TRUE(ui().ClickAt({1500, 900}).ok());
  EXPECT_FALSE(dropdown.IsExpanded());
  // Still one entry: opening the list again and closing it from outside notified nobody.
  EXPECT_EQ(heard, (std::vector<int>{2}));
}

}  // namespace
}  // namespace ui_test
