// What the player's controls do through the game's input set, every map enabled.
#include <gtest/gtest.h>

#include <vector>

#include "input_game_fixture.h"

using engine::Vector2;
using engine::input::DeviceKind;

namespace {

// Drives the game's input set through virtual devices. Each table row writes raw control values,
// runs one frame and compares the value and held state of the named actions, then writes zeros and
// runs another frame so that the next row starts from rest. The whole table shares one set and one
// runtime, which is why that reset matters. A second test follows which device an action reports
// when the mouse and then the gamepad feed it.
struct Write {
  const char* path;
  float x;
  float y = 0.0f;
  // Picks the SetValue overload: true sends x and y together as a Vector2, false sends x alone as
  // a float and y is ignored.
  bool vector = false;
};

// Expectations: the action's value, and whether it is held.
struct Expect {
  const char* action;
  // Buttons and axes are read through ReadVector2 too, so their scalar sits in x and y must be 0:
  // a wheel value of 3 is expected as {3, 0}.
  Vector2 value;
  bool held;
};

struct Case {
  const char* label;
  std::vector<Write> writes;
  std::vector<Expect> expects;
};

// Each component of (1, 1) after normalising: 1 / 1.4142 = 0.7071.
constexpr float kDiagonal = 0.70710677f;

}  // namespace

TEST_F(InputGameTest, ControlsDriveTheirActions) {
  const std::vector<Case> cases = {
      {"c drives both camera actions", {{"<Keyboard>/c", 1}},
       {{"Global/SwitchCamera", {1, 0}, true}, {"Global/ToggleCamera", {1, 0}, true}}},
      {"shift is bound three times", {{"<Keyboard>/rightShift", 1}},
       {{"Global/BoostSpeed", {1, 0}, true}, {"WheelchairFreeMove/Boost", {1, 0}, true},
        {"Pickable/KeyShift", {1, 0}, true}, {"UI/TeclaLeftShift", {0, 0}, false}}},
      {"either ctrl brakes; left ctrl alone is the UI's", {{"<Keyboard>/rightCtrl", 1}},
       {{"Global/Brake", {1, 0}, true}, {"Pickable/KeyCtrl", {1, 0}, true}, {"UI/TeclaLeftCtrl", {0, 0}, false}}},
      {"left ctrl", {{"<Keyboard>/leftCtrl", 1}}, {{"Global/Brake", {1, 0}, true}, {"UI/TeclaLeftCtrl", {1, 0}, true}}},
      {"escape in both maps", {{"<Keyboard>/escape", 1}}, {{"Global/Esc", {1, 0}, true}, {"UI/Esc", {1, 0}, true}}},
      {"diagonal WASD is normalised", {{"<Keyboard>/w", 1}, {"<Keyboard>/d", 1}},
       {{"Global/Movement", {kDiagonal, kDiagonal}, true}}},
      {"right trigger is full throttle", {{"<Gamepad>/rightTrigger", 0.6f}}, {{"Global/Movement", {0, 1}, true}}},
      {"left trigger backs up", {{"<Gamepad>/leftTrigger", 1}}, {{"Global/Movement", {0, -1}, true}}},
      {"the left stick steers digitally, horizontal only",
       {{"<Gamepad>/leftStick", 0.7f, 0.9f, true}}, {{"Global/Movement", {1, 0}, true}}},
      {"the right stick looks with its magnitude", {{"<Gamepad>/rightStick", -0.25f, 0.5f, true}},
       {{"Global/MouseDelta", {-0.25f, 0.5f}, true}}},
      {"d-pad up and down change the camera distance", {{"<Gamepad>/dpad/up", 1}},
       {{"Global/MouseScroll", {1, 0}, true}, {"Pickable/MouseScroll", {1, 0}, true}}},
      {"d-pad down", {{"<Gamepad>/dpad/down", 1}}, {{"Global/MouseScroll", {-1, 0}, true}}},
      {"the south button jumps and is Mouse0", {{"<Gamepad>/buttonSouth", 1}},
       {{"Global/Jump", {1, 0}, true}, {"UI/Mouse0", {1, 0}, true}}},
      {"west brakes, select toggles the camera", {{"<Gamepad>/buttonWest", 1}, {"<Gamepad>/select", 1}},
       {{"Global/Brake", {1, 0}, true}, {"Global/ToggleCamera", {1, 0}, true}}},
      {"the wheel is clamped in Global only", {{"<Mouse>/scroll/y", 3}},
       {{"Global/MouseScroll", {1, 0}, true}, {"Pickable/MouseScroll", {3, 0}, true}}},
      {"the wheel down", {{"<Mouse>/scroll/y", -2}},
       {{"Global/MouseScroll", {-1, 0}, true}, {"Pickable/MouseScroll", {-2, 0}, true}}},
      {"the touch drag", {{"<Touchscreen>/delta", 5, -3, true}}, {{"Global/TouchDelta", {5, -3}, true}}},
      {"mouse buttons on the debug axis", {{"<Mouse>/leftButton", 1}},
       {{"Global/UpDownTest", {1, 0}, true}, {"Pickable/UpDownMouseButtons", {1, 0}, true},
        {"Global/MouseLeft", {1, 0}, true}, {"Action/Atirar", {1, 0}, true}}},
      {"q and e", {{"<Keyboard>/q", 1}},
       {{"Global/DEBUG_Rot", {-1, 0}, true}, {"Pickable/QandE", {-1, 0}, true}, {"Pickable/KeyQ", {1, 0}, true}}},
      {"arrows", {{"<Keyboard>/upArrow", 1}, {"<Keyboard>/leftArrow", 1}},
       {{"Pickable/Arrows", {-kDiagonal, kDiagonal}, true}}},
      {"mouse delta normalised in Pickable", {{"<Mouse>/delta", 3, 4, true}},
       {{"Global/MouseDelta", {3, 4}, true}, {"Pickable/ScrollMouse", {0.6f, 0.8f}, true}}},
  };
  // The maps are enabled before the first write because an action enabled while its control is
  // already down reads as pressed only if it has the initial-state check.
  Set();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    for (const Write& w : c.writes) {
      // A false return ends the whole test, not just this row.
      ASSERT_TRUE(w.vector ? input().SetValue(w.path, Vector2{w.x, w.y}) : input().SetValue(w.path, w.x));
    }
    // All writes of a row land before this single frame, so w and d are seen together and not one
    // after the other.
    Step();
    for (const Expect& e : c.expects) {
      SCOPED_TRACE(e.action);
      const auto& action = A(e.action);
      EXPECT_FLOAT_EQ(action.ReadVector2().x, e.value.x);
      EXPECT_FLOAT_EQ(action.ReadVector2().y, e.value.y);
      EXPECT_EQ(action.IsPressed(), e.held);
    }
    // Zeroes each path with the overload that set it. Without this the left trigger would still be
    // feeding Global/Movement when the left stick's row runs.
    for (const Write& w : c.writes) w.vector ? input().SetValue(w.path, Vector2{}) : input().SetValue(w.path, 0.0f);
    Step();
  }
}

TEST_F(InputGameTest, LookSensitivityFollowsTheDeviceOfTheActiveControl) {
  Set();
  input().SetValue("<Mouse>/delta", Vector2{2, 0});
  Step();
  // Stops the test before the next line would dereference a null device.
  ASSERT_NE(InputGetKeys::Global().MouseDelta()->activeDevice(), nullptr);
  EXPECT_EQ(InputGetKeys::Global().MouseDelta()->activeDevice()->kind(), DeviceKind::Mouse);
  // The same action now gets its value from one axis of the stick, and must report the gamepad
  // without being reset or re-enabled in between.
  input().SetValue("<Gamepad>/rightStick/x", 0.8f);
  Step();
  EXPECT_EQ(InputGetKeys::Global().MouseDelta()->activeDevice()->kind(), DeviceKind::Gamepad);
}
