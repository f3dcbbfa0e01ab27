// The content file of the game's input set: its maps, actions and bindings in order, and the
// generated accessors built from it.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/input/input_action_asset.h"
#include "input/EntradasGlobais.h"
#include "input/InputContent.h"

using engine::input::InputActionAsset;

namespace {

// Reads the real content file and checks it from three sides. The first test flattens the parsed
// asset into text lines and compares them with the two tables here; the second compares it with
// the generated name lists, entry by entry; the third edits the file's text and expects the
// generated class to refuse it. The content folder has to be set before anything is read. Both
// results are unwrapped directly, so these tests need a readable and well-formed file.
std::shared_ptr<InputActionAsset> ContentAsset() {
  InputContent::SetContentFolder(WHEELCHAIR_SOURCE_CONTENT_DIR);
  const std::string path = InputContent::EntradasGlobaisPath().string();
  return InputActionAsset::FromJson(InputContent::ReadEntradasGlobais().value(), path).value();
}

// "Map Action Type Expected Processors Initial" per action, in asset order.
const char* const kActions[] = {
    "Global Movement Value Vector2 - on",
    "Global Jump Button - - off",
    "Global Brake Button - - off",
    "Global SwitchCamera Button - - off",
    "Global MouseDelta Value Vector2 - on",
    "Global TouchDelta Value Vector2 - on",
    "Global MouseScroll Value Axis Clamp(min=-1,max=1) on",
    "Global UpDownTest Value Axis Normalize(min=-1,max=1) on",
    "Global BoostSpeed Button - - off",
    "Global Interact Button - - off",
    "Global DEBUG_TestMode Button - - off",
    "Global DEBUG_Rot Value Axis Normalize(min=-1,max=1) on",
    "Global Esc Button - - off",
    "Global MouseLeft Button - - off",
    "Global MouseRight Button - - off",
    "Global ToggleCamera Button - - off",
    "WheelchairFreeMove TurnOff Button - - off",
    "WheelchairFreeMove Boost Button - - off",
    "Action Atirar Button - - off",
    "Action Mirar Button - - off",
    "Pickable Arrows Value Vector2 - on",
    "Pickable MouseScroll Value Axis - on",
    "Pickable KeyF Button - - off",
    "Pickable KeyR Button - - off",
    "Pickable KeyQ Button - - off",
    "Pickable KeyShift Button - - on",
    "Pickable KeyAlt Button - - off",
    "Pickable KeyCtrl Button - - off",
    "Pickable ScrollMouse Value Vector2 NormalizeVector2 on",
    "Pickable UpDownMouseButtons Value Axis Normalize(min=-1,max=1) on",
    "Pickable MiddleMouseButton Button - - off",
    "Pickable QandE Button - - off",
    "UI Mouse0 Button - - off",
    "UI Mouse1 Button - - off",
    "UI TeclaLeftShift Button - - off",
    "UI TeclaLeftCtrl Button Button - off",
    "UI Tab Button - - off",
    "UI TeclaR Button - - off",
    "UI Esc Button - - off",
    "UI ScrollWheel PassThrough Vector2 - off",
};

// "Map#n Action kind name path" per binding, in asset order ("-" for no name).
const char* const kBindings[] = {
    "Global#1 Movement composite WASD 2DVector",
    "Global#2 Movement part up <Keyboard>/w",
    "Global#3 Movement part down <Keyboard>/s",
    "Global#4 Movement part left <Keyboard>/a",
    "Global#5 Movement part right <Keyboard>/d",
    "Global#6 Movement composite Gamepad 2DVector",
    "Global#7 Movement part up <Gamepad>/rightTrigger",
    "Global#8 Movement part down <Gamepad>/leftTrigger",
    "Global#9 Movement part left <Gamepad>/leftStick/left",
    "Global#10 Movement part right <Gamepad>/leftStick/right",
    "Global#11 Jump single - <Keyboard>/space",
    "Global#12 Jump single - <Gamepad>/buttonSouth",
    "Global#13 UpDownTest composite 1D Axis 1DAxis",
    "Global#14 UpDownTest part Negative <Mouse>/rightButton",
    "Global#15 UpDownTest part Positive <Mouse>/leftButton",
    "Global#16 DEBUG_Rot composite 1D Axis 1DAxis",
    "Global#17 DEBUG_Rot part Negative <Keyboard>/q",
    "Global#18 DEBUG_Rot part Positive <Keyboard>/e",
    "Global#19 Brake single - <Keyboard>/ctrl",
    "Global#20 Brake single - <Gamepad>/buttonWest",
    "Global#21 SwitchCamera single - <Keyboard>/c",
    "Global#22 SwitchCamera single - <Gamepad>/rightStickPress",
    "Global#23 MouseDelta single - <Mouse>/delta",
    "Global#24 MouseDelta composite Gamepad 2DVector(mode=2)",
    "Global#25 MouseDelta part up <Gamepad>/rightStick/up",
    "Global#26 MouseDelta part down <Gamepad>/rightStick/down",
    "Global#27 MouseDelta part left <Gamepad>/rightStick/left",
    "Global#28 MouseDelta part right <Gamepad>/rightStick/right",
    "Global#29 MouseScroll single - <Mouse>/scroll/y",
    "Global#30 MouseScroll composite 1D Axis 1DAxis",
    "Global#31 MouseScroll part Positive <Gamepad>/dpad/up",
    "Global#32 MouseScroll part Negative <Gamepad>/dpad/down",
    "Global#33 DEBUG_TestMode single - <Keyboard>/tab",
    "Global#34 BoostSpeed single - <Keyboard>/shift",
    "Global#35 Interact single - <Keyboard>/e",
    "Global#36 TouchDelta single - <Touchscreen>/delta",
    "Global#37 Esc single - <Keyboard>/escape",
    "Global#38 Esc single - <Gamepad>/start",
    "Global#39 MouseLeft single - <Mouse>/leftButton",
    "Global#40 MouseRight single - <Mouse>/rightButton",
    "Global#41 ToggleCamera single - <Keyboard>/c",
    "Global#42 ToggleCamera single - <Gamepad>/select",
    "WheelchairFreeMove#1 TurnOff single - <Keyboard>/v",
    "WheelchairFreeMove#2 Boost single - <Keyboard>/shift",
    "Action#1 Atirar single - <Mouse>/leftButton",
    "Action#2 Mirar single - <Mouse>/rightButton",
    "Pickable#1 KeyF single - <Keyboard>/f",
    "Pickable#2 KeyAlt single - <Keyboard>/alt",
    "Pickable#3 KeyCtrl single - <Keyboard>/ctrl",
    "Pickable#4 ScrollMouse single - <Mouse>/delta",
    "Pickable#5 Arrows composite Setas 2DVector",
    "Pickable#6 Arrows part up <Keyboard>/upArrow",
    "Pickable#7 Arrows part down <Keyboard>/downArrow",
    "Pickable#8 Arrows part left <Keyboard>/leftArrow",
    "Pickable#9 Arrows part right <Keyboard>/rightArrow",
    "Pickable#10 MouseScroll single - <Mouse>/scroll/y",
    "Pickable#11 MouseScroll composite 1D Axis 1DAxis",
    "Pickable#12 MouseScroll part Positive <Gamepad>/dpad/up",
    "Pickable#13 MouseScroll part Negative <Gamepad>/dpad/down",
    "Pickable#14 KeyShift single - <Keyboard>/shift",
    "Pickable#15 MiddleMouseButton single - <Mouse>/middleButton",
    "Pickable#16 UpDownMouseButtons composite 1D Axis 1DAxis",
    "Pickable#17 UpDownMouseButtons part Negative <Mouse>/rightButton",
    "Pickable#18 UpDownMouseButtons part Positive <Mouse>/leftButton",
    "Pickable#19 KeyR single - <Keyboard>/r",
    "Pickable#20 KeyQ single - <Keyboard>/q",
    "Pickable#21 QandE composite 1D Axis 1DAxis",
    "Pickable#22 QandE part negative <Keyboard>/q",
    "Pickable#23 QandE part positive <Keyboard>/e",
    "UI#1 Mouse0 single - <Mouse>/leftButton",
    "UI#2 Mouse0 single - <Gamepad>/buttonSouth",
    "UI#3 Mouse1 single - <Mouse>/rightButton",
    "UI#4 TeclaLeftShift single - <Keyboard>/leftShift",
    "UI#5 TeclaLeftCtrl single - <Keyboard>/leftCtrl",
    "UI#6 Tab single - <Keyboard>/tab",
    "UI#7 TeclaR single - <Keyboard>/r",
    "UI#8 Esc single - <Keyboard>/escape",
    "UI#9 Esc single - <Gamepad>/start",
    "UI#10 ScrollWheel single - <Mouse>/scroll",
};

// Stands in for an empty field so that each line keeps the same number of words, as in "Global
// Jump Button - - off", where control type and processors are both empty.
std::string Or(const std::string& s) { return s.empty() ? "-" : s; }

}  // namespace

// The totals in the name are the sums of the per-map counts: 16 + 2 + 2 + 12 + 8 = 40 actions and
// 42 + 2 + 2 + 23 + 10 = 79 bindings. A change to the asset means updating these counts and the
// tables together.
TEST(EntradasGlobaisAsset, HasFiveMapsFortyActionsAndSeventyNineBindingsInOrder) {
  const auto asset = ContentAsset();
  EXPECT_EQ(asset->name(), "EntradasGlobais");
  EXPECT_EQ(asset->version(), 1);
  EXPECT_TRUE(asset->controlSchemes().empty());

  // One "name actions bindings" text per map, so a mismatch shows which map gained or lost
  // something before the long lists are compared.
  std::vector<std::string> counts;
  for (const auto* map : asset->actionMaps()) {
    counts.push_back(map->name() + " " + std::to_string(map->actions().size()) + " " +
                     std::to_string(map->bindings().size()));
  }
  EXPECT_EQ(counts, (std::vector<std::string>{"Global 16 42", "WheelchairFreeMove 2 2", "Action 2 2", "Pickable 12 23",
                                              "UI 8 10"}));

  std::vector<std::string> actions;
  for (const auto* action : asset->actions()) {
    // Builds the line in the table's field order. The scroll action, for example, becomes "Global
    // MouseScroll Value Axis Clamp(min=-1,max=1) on", the last word being its initial state check.
    actions.push_back(action->actionMap().name() + " " + action->name() + " " +
                      engine::input::InputActionTypeName(action->type()) + " " + Or(action->expectedControlType()) +
                      " " + Or(action->processors()) + " " + (action->initialStateCheck() ? "on" : "off"));
  }
  // Comparing whole vectors catches a missing, extra or reordered action as well as a changed one.
  EXPECT_EQ(actions, std::vector<std::string>(std::begin(kActions), std::end(kActions)));

  std::vector<std::string> bindings;
  int grouped = 0;
  // Gathers the ids of maps, bindings and actions in one list, 5 + 79 + 40 = 124 in all, so a
  // clash between two different kinds is found too.
  std::vector<std::string> ids;
  for (const auto* map : asset->actionMaps()) {
    // Restarts for each map, so numbering is local: Pickable#1 follows Action#2. Inserting a
    // binding shifts the numbers only within its own map.
    int n = 0;
    ids.push_back(map->id());
    for (const auto& b : map->bindings()) {
      // A composite is a header line and its parts are lines of their own. WASD gives one
      // composite line with path 2DVector, followed by four part lines for up, down, left and
      // right.
      const char* kind = b.isComposite ? "composite" : b.isPartOfComposite ? "part" : "single";
      bindings.push_back(map->name() + "#" + std::to_string(++n) + " " + b.action + " " + kind + " " + Or(b.name) +
                         " " + b.path);
      // No binding carries interactions or processors of its own. Clamping and normalizing sit on
      // the actions, and a composite's parameters are part of its path, as in "2DVector(mode=2)".
      EXPECT_TRUE(b.interactions.empty() && b.processors.empty());
      if (!b.groups.empty()) ++grouped;
      ids.push_back(b.id);
    }
    for (const auto* action : map->actions()) ids.push_back(action->id());
  }
  EXPECT_EQ(bindings, std::vector<std::string>(std::begin(kBindings), std::end(kBindings)));
  EXPECT_EQ(grouped, 1);
  // Together with the count of one, this pins the only grouped binding to the last in the asset
  // and shows that the others have no group. The leading semicolon is part of the stored text.
  EXPECT_EQ(asset->bindings()[asset->bindings().size() - 1]->groups, ";Keyboard&Mouse");

  // Every id is a unique GUID-form text.
  std::sort(ids.begin(), ids.end());
  // adjacent_find compares neighbours only, so the check depends on the sort. From here on the ids
  // are no longer in asset order.
  EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
  // 36 characters are 32 hexadecimal digits and four hyphens; only the length is tested.
  for (const std::string& id : ids) EXPECT_EQ(id.size(), 36u) << id;
}

TEST(EntradasGlobaisAsset, GeneratedAccessorsMatchTheAsset) {
  const auto asset = ContentAsset();
  // Stops the test when the sizes differ, since the loop indexes both lists by the same position
  // and would run past the shorter one.
  ASSERT_EQ(asset->actionMaps().size(), EntradasGlobais::kMapNames.size());
  for (std::size_t i = 0; i < EntradasGlobais::kMapNames.size(); ++i) {
    EXPECT_EQ(asset->actionMaps()[i]->name(), EntradasGlobais::kMapNames[i]);
  }
  ASSERT_EQ(asset->actions().size(), EntradasGlobais::kGeneratedActions.size())
      << "run tools/input/generate_input_accessors.py after changing the asset";
  for (std::size_t i = 0; i < asset->actions().size(); ++i) {
    // The map is compared along with the action because action names repeat: MouseScroll is in
    // both Global and Pickable, and Esc in both Global and UI.
    EXPECT_EQ(asset->actions()[i]->actionMap().name(), EntradasGlobais::kGeneratedActions[i].map);
    EXPECT_EQ(asset->actions()[i]->name(), EntradasGlobais::kGeneratedActions[i].action);
  }
}

TEST(EntradasGlobaisAsset, AMissingActionFailsConstructionAndLeavesNoAssetBehind) {
  // Set here again because this test does not go through ContentAsset and may run alone.
  InputContent::SetContentFolder(WHEELCHAIR_SOURCE_CONTENT_DIR);
  std::string text = InputContent::ReadEntradasGlobais().value();
  // The closing quote matters: without it the search would also match BoostSpeed, which belongs to
  // another map. The pattern also relies on the file having one space after the colon.
  const std::string boost = R"("name": "Boost")";
  // Ends the test if the text is not found; replace would throw on a position of npos.
  ASSERT_NE(text.find(boost), std::string::npos);
  text.replace(text.find(boost), boost.size(), R"("name": "Boots")");
  // The binding of the renamed action must follow it, or the asset itself is refused first.
  const std::string binding = R"("action": "Boost")";
  ASSERT_NE(text.find(binding), std::string::npos);
  text.replace(text.find(binding), binding.size(), R"("action": "Boots")");

  // Declared before the set, so it is destroyed after it and outlives the object that was given a
  // reference to it.
  engine::input::InputSystem system;
  // The edited text is still a consistent asset, so what fails is the lookup of an action the
  // generated class expects. The failure is reported through status(), and the object can still be
  // queried.
  EntradasGlobais set(system, text, "EntradasGlobais.inputactions.json");
  EXPECT_EQ(set.status().message(), "Cannot find action 'Boost' in map 'WheelchairFreeMove'");
  EXPECT_EQ(set.asset, nullptr);
  // TurnOff is still in the text and comes before Boost in its map, yet its accessor is null: a
  // failed construction exposes no partial result.
  EXPECT_EQ(set.WheelchairFreeMove().TurnOff(), nullptr);
  // The input system must not list the refused asset either.
  EXPECT_TRUE(system.assets().empty());
}
