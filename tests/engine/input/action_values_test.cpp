// Device writes to action values: composites, processors, conflict resolution, frame edges.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "input_test_support.h"

using namespace input_test;
using engine::Vector2;
using engine::input::DeviceKind;
using engine::input::InputAction;

namespace {

// Builds the asset text with a "Play" and a "Keys" map. Each composite is directly followed by its
// parts. That order matters: Movement has two composites with the same part names, and a part
// names just its action. A final true on an action asks for the initial state check, which Jump,
// Brake and Tab go without. "Positive" and "negative" differ in case on purpose of the
// case-insensitivity check.
std::string PlayAsset() {
  const std::string play = Map(
      "Play",
      Join({Action("Movement", "Value", "Vector2", "", true), Action("Look", "Value", "Vector2", "", true),
            Action("Scroll", "Value", "Axis", "Clamp(min=-1,max=1)", true), Action("RawScroll", "Value", "Axis", "", true),
            Action("Rot", "Value", "Axis", "Normalize(min=-1,max=1)", true), Action("Jump", "Button"),
            Action("Brake", "Button")}),
      Join({Composite("Movement", "WASD", "2DVector"), Part("Movement", "up", "<Keyboard>/w"),
            Part("Movement", "down", "<Keyboard>/s"), Part("Movement", "left", "<Keyboard>/a"),
            Part("Movement", "right", "<Keyboard>/d"), Composite("Movement", "Gamepad", "2DVector"),
            Part("Movement", "up", "<Gamepad>/rightTrigger"), Part("Movement", "down", "<Gamepad>/leftTrigger"),
            Part("Movement", "left", "<Gamepad>/leftStick/left"), Part("Movement", "right", "<Gamepad>/leftStick/right"),
            Single("Look", "<Mouse>/delta"), Composite("Look", "Gamepad", "2DVector(mode=2)"),
            Part("Look", "up", "<Gamepad>/rightStick/up"), Part("Look", "down", "<Gamepad>/rightStick/down"),
            Part("Look", "left", "<Gamepad>/rightStick/left"), Part("Look", "right", "<Gamepad>/rightStick/right"),
            Single("Scroll", "<Mouse>/scroll/y"), Composite("Scroll", "1D Axis", "1DAxis"),
            Part("Scroll", "Positive", "<Gamepad>/dpad/up"), Part("Scroll", "Negative", "<Gamepad>/dpad/down"),
            Single("RawScroll", "<Mouse>/scroll/y"), Composite("Rot", "1D Axis", "1DAxis"),
            Part("Rot", "negative", "<Keyboard>/q"), Part("Rot", "Positive", "<Keyboard>/e"),
            Single("Jump", "<Keyboard>/space"), Single("Jump", "<Gamepad>/buttonSouth", "Pad"),
            Single("Brake", "<Keyboard>/ctrl")}));
  // Shift and Tab differ in the initial state check, which lets one test compare a key held before
  // enabling with and without it.
  const std::string keys = Map("Keys",
                               Join({Action("Shift", "Button", "", "", true), Action("Tab", "Button"),
                                     Action("Wheel", "PassThrough", "Vector2")}),
                               Join({Single("Shift", "<Keyboard>/shift"), Single("Tab", "<Keyboard>/tab"),
                                     Single("Wheel", "<Mouse>/scroll")}));
  return Asset({play, keys});
}

// One value to write to a device. The vector flag picks the overload, because a y of 0 cannot tell
// a plain number from a vector that happens to be horizontal.
struct Write {
  const char* path;
  float x;
  float y = 0.0f;
  bool vector = false;
};

// The writes of a case land in one frame, and then a single action is read. Axis actions put their
// number in expected.x and leave y at 0.
struct ValueCase {
  const char* label;
  std::vector<Write> writes;
  const char* action;
  Vector2 expected;
};

// Loads the asset anew for each test, so enabled maps, masks and callbacks do not carry over to
// the next one.
class ActionValues : public InputFixture {
 protected:
  ActionValues() : asset(Load(PlayAsset())) {}
  // Takes the result's value without a check, so pass only names that PlayAsset defines.
  InputAction& A(const char* name) { return *asset->RequireAction(name).value(); }
  // Shared ownership lets a test keep the asset alive beyond an input system that used it.
  std::shared_ptr<engine::input::InputActionAsset> asset;
};

constexpr float kDiagonal = 0.70710677f;  // 1 / sqrt(2) in single precision

}  // namespace

// The cases run one after another on the same devices, so each has to leave them at rest. As an
// example, w and d add up to (1, 1), whose length is 1.414, and scaling that to length 1 gives
// 0.7071 on both axes. Movement treats its controls as on or off, while Look, with mode=2, passes
// the stick's magnitude through.
TEST_F(ActionValues, DeviceWritesGiveActionValues) {
  const std::vector<ValueCase> cases = {
      {"w", {{"<Keyboard>/w", 1}}, "Movement", {0, 1}},
      {"w and d make a unit diagonal", {{"<Keyboard>/w", 1}, {"<Keyboard>/d", 1}}, "Movement", {kDiagonal, kDiagonal}},
      {"s and a", {{"<Keyboard>/s", 1}, {"<Keyboard>/a", 1}}, "Movement", {-kDiagonal, -kDiagonal}},
      {"w and s cancel", {{"<Keyboard>/w", 1}, {"<Keyboard>/s", 1}}, "Movement", {0, 0}},
      {"trigger below the press point is not pressed", {{"<Gamepad>/rightTrigger", 0.3f}}, "Movement", {0, 0}},
      {"trigger beyond the press point reads full throttle", {{"<Gamepad>/rightTrigger", 0.8f}}, "Movement", {0, 1}},
      {"stick steering is digital", {{"<Gamepad>/leftStick/x", -0.6f}}, "Movement", {-1, 0}},
      {"small stick steering is nothing", {{"<Gamepad>/leftStick/x", 0.4f}}, "Movement", {0, 0}},
      {"throttle and steering on the pad", {{"<Gamepad>/leftTrigger", 1}, {"<Gamepad>/leftStick/x", 1}}, "Movement",
       {kDiagonal, -kDiagonal}},
      {"mouse delta", {{"<Mouse>/delta", 3, -2, true}}, "Look", {3, -2}},
      {"right stick keeps its magnitude", {{"<Gamepad>/rightStick", 0.5f, -0.25f, true}}, "Look", {0.5f, -0.25f}},
      {"the most actuated control wins", {{"<Mouse>/delta", 0.1f, 0, true}, {"<Gamepad>/rightStick/x", 0.9f}}, "Look",
       {0.9f, 0}},
      {"scroll up clamps to 1", {{"<Mouse>/scroll/y", 3}}, "Scroll", {1, 0}},
      {"scroll down clamps to -1", {{"<Mouse>/scroll/y", -2}}, "Scroll", {-1, 0}},
      {"small scroll passes", {{"<Mouse>/scroll/y", 0.5f}}, "Scroll", {0.5f, 0}},
      {"dpad up scrolls in", {{"<Gamepad>/dpad/up", 1}}, "Scroll", {1, 0}},
      {"dpad down scrolls out", {{"<Gamepad>/dpad/down", 1}}, "Scroll", {-1, 0}},
      {"unclamped scroll", {{"<Mouse>/scroll/y", 3}}, "RawScroll", {3, 0}},
      {"1D axis negative (part names without case)", {{"<Keyboard>/q", 1}}, "Rot", {-1, 0}},
      {"1D axis positive", {{"<Keyboard>/e", 1}}, "Rot", {1, 0}},
      {"1D axis both sides", {{"<Keyboard>/q", 1}, {"<Keyboard>/e", 1}}, "Rot", {0, 0}},
  };
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(c.label);
    for (const Write& w : c.writes) {
      // A write that is refused ends the test here, so that a mistyped path is not mistaken for an
      // action that gives zero.
      ASSERT_TRUE(w.vector ? input.SetValue(w.path, Vector2{w.x, w.y}) : input.SetValue(w.path, w.x));
    }
    input.Update();
    const InputAction& action = A(c.action);
    // Reads each action by its declared type and puts a plain number into x, so both kinds share
    // the comparison below.
    const Vector2 v = action.expectedControlType() == "Vector2" ? action.ReadVector2() : Vector2{action.ReadFloat(), 0};
    EXPECT_FLOAT_EQ(v.x, c.expected.x);
    EXPECT_FLOAT_EQ(v.y, c.expected.y);
    // Back to rest for the next case.
    for (const Write& w : c.writes) {
      w.vector ? input.SetValue(w.path, Vector2{}) : input.SetValue(w.path, 0.0f);
    }
    input.Update();
    // Catches a value that failed to return to rest at the case that left it, before it could
    // upset the next one.
    EXPECT_EQ(A(c.action).ReadVector2(), Vector2{});
  }
  EXPECT_TRUE(errors.empty());
}

TEST_F(ActionValues, PressedAndReleasedCountSinceThePreviousSample) {
  InputAction& jump = A("Jump");
  input.Press("<Keyboard>/space");
  EXPECT_FALSE(jump.IsPressed()) << "queued writes wait for the sample";
  input.Update();
  EXPECT_TRUE(jump.WasPressedThisFrame());
  EXPECT_TRUE(jump.IsPressed());
  // An update without new writes still begins a new frame: the press edge is gone while the held
  // state stays.
  input.Update();
  EXPECT_FALSE(jump.WasPressedThisFrame());
  EXPECT_TRUE(jump.IsPressed());
  input.Release("<Keyboard>/space");
  input.Update();
  EXPECT_TRUE(jump.WasReleasedThisFrame());
  EXPECT_FALSE(jump.IsPressed());
  // A tap inside one frame is both pressed and released in that frame.
  input.Press("<Keyboard>/space");
  input.Release("<Keyboard>/space");
  // The key ends the frame as it began, so comparing the two ends would miss the tap. Both edges
  // show because the queued writes are taken one by one.
  input.Update();
  EXPECT_TRUE(jump.WasPressedThisFrame());
  EXPECT_TRUE(jump.WasReleasedThisFrame());
  EXPECT_FALSE(jump.IsPressed());
}

TEST_F(ActionValues, DevicesTellAPressOfThisFrameWithoutAnyAction) {
  engine::input::InputDevice& pad = *input.FirstOf(engine::input::DeviceKind::Gamepad);
  input.Press("<Gamepad>/buttonSouth");
  // Writing the x axis also drives the half-axis control "leftStick/right" beneath it, and 0.7 is
  // past the press point.
  input.SetValue("<Gamepad>/leftStick/x", 0.7f);
  input.Update();
  EXPECT_TRUE(pad.WasPressedThisFrame("buttonSouth"));
  EXPECT_TRUE(pad.WasPressedThisFrame("leftStick/right"));
  EXPECT_FALSE(pad.WasPressedThisFrame("dpad/up"));
  input.Update();  // still held: not pressed again
  EXPECT_FALSE(pad.WasPressedThisFrame("buttonSouth"));
  EXPECT_TRUE(pad.IsHeld("buttonSouth"));
  input.Release("<Gamepad>/buttonSouth");
  input.Press("<Gamepad>/dpad/up");
  // One button goes up and another goes down in the same frame, and each keeps its own edge.
  input.Update();
  EXPECT_FALSE(pad.WasPressedThisFrame("buttonSouth"));
  EXPECT_TRUE(pad.WasPressedThisFrame("dpad/up"));
  // An unknown control name reads as not pressed.
  EXPECT_FALSE(pad.WasPressedThisFrame("no such control"));
}

TEST_F(ActionValues, SidelessModifiersAndHalfAxesWriteTheControlsUnderThem) {
  // Brake is bound to "ctrl" without a side, so either of the two keys must press it.
  input.Press("<Keyboard>/rightCtrl");
  input.Press("<Gamepad>/leftStick/left");
  input.Update();
  EXPECT_TRUE(A("Brake").IsPressed());
  EXPECT_EQ(A("Movement").ReadVector2(), (Vector2{-1, 0}));
  // Pressing the half-axis "left" writes its axis, at full deflection and with the sign of that
  // side.
  EXPECT_FLOAT_EQ(input.FirstOf(DeviceKind::Gamepad)->ReadFloat("leftStick/x"), -1.0f);
  // Pressing and releasing the same half-axis in one frame leaves the stick centred.
  input.Release("<Gamepad>/leftStick/left");
  input.Press("<Gamepad>/leftStick/right");
  input.Release("<Gamepad>/leftStick/right");
  input.Update();
  EXPECT_EQ(A("Movement").ReadVector2(), Vector2{});
  // Releasing "ctrl" releases both ctrl keys.
  input.Press("<Keyboard>/leftCtrl");
  input.Update();
  // Right ctrl has been down since the start of the test, so this one release has to clear two
  // keys before Brake lets go.
  input.Release("<Keyboard>/ctrl");
  input.Update();
  EXPECT_FALSE(A("Brake").IsPressed());
}

TEST_F(ActionValues, DeltaAmountsAddUpWithinAFrameAndResetAfter) {
  // Twice, with idle frames between: an amount after frames of none still resets.
  for (int round = 0; round < 2; ++round) {
    input.SetValue("<Mouse>/delta", Vector2{1, 0});
    // Amounts queued in one frame are summed and do not replace each other: 1 + 2 is 3 and 0 + 0.5
    // is 0.5. Keeping just the last would lose part of the movement.
    input.SetValue("<Mouse>/delta", Vector2{2, 0.5f});
    input.Update();
    EXPECT_EQ(A("Look").ReadVector2(), (Vector2{3, 0.5f}));
    input.Update();
    EXPECT_EQ(A("Look").ReadVector2(), Vector2{});
    input.Update();
    input.Update();
  }
}

TEST_F(ActionValues, ActiveControlNamesTheDeviceThatDrives) {
  InputAction& look = A("Look");
  // With no control actuated, no device is active, so callers must expect a null pointer here.
  EXPECT_EQ(look.activeDevice(), nullptr);
  input.SetValue("<Mouse>/delta", Vector2{4, 0});
  input.Update();
  ASSERT_NE(look.activeDevice(), nullptr);
  EXPECT_EQ(look.activeDevice()->kind(), DeviceKind::Mouse);
  input.SetValue("<Gamepad>/rightStick/y", 0.7f);
  // The mouse delta falls back to zero in this update, which leaves the stick as the one control
  // that drives Look.
  input.Update();
  ASSERT_NE(look.activeDevice(), nullptr);
  EXPECT_EQ(look.activeDevice()->kind(), DeviceKind::Gamepad);
  // The write went to the y axis, but the active control is the one that the binding names, and a
  // positive y is "up".
  EXPECT_EQ(look.activeControl().device->ControlPath(look.activeControl().control), "<Gamepad>/rightStick/up");
}

TEST_F(ActionValues, InitialStateCheckSeesAKeyHeldBeforeEnable) {
  auto& keys = *asset->RequireActionMap("Keys").value();
  // The map is disabled before the keys go down, so their presses happen while nothing is
  // listening.
  keys.Disable();
  input.Press("<Keyboard>/shift");
  input.Press("<Keyboard>/tab");
  input.Update();
  EXPECT_FALSE(A("Shift").IsPressed()) << "a disabled map reports nothing";
  keys.Enable();
  // No update has run since Enable, so enabling itself must look at the held keys. It also counts
  // as a press of this frame.
  EXPECT_TRUE(A("Shift").IsPressed());
  EXPECT_TRUE(A("Shift").WasPressedThisFrame());
  EXPECT_FALSE(A("Tab").IsPressed()) << "without the check a held key waits for its next press";
  input.Update();
  EXPECT_TRUE(A("Shift").IsPressed());
  EXPECT_FALSE(A("Shift").WasPressedThisFrame());
  input.Release("<Keyboard>/tab");
  // Tab was held all along, so it needs a release before it can give a fresh press. Both fit into
  // one frame.
  input.Press("<Keyboard>/tab");
  input.Update();
  EXPECT_TRUE(A("Tab").WasPressedThisFrame());
}

TEST_F(ActionValues, DisabledMapReportsNothingAndEnablingTwiceKeepsState) {
  auto& play = *asset->RequireActionMap("Play").value();
  input.Press("<Keyboard>/w");
  input.Press("<Keyboard>/space");
  input.Update();
  ASSERT_TRUE(A("Jump").IsPressed());
  play.Enable();  // already enabled: nothing changes
  EXPECT_TRUE(A("Jump").IsPressed());
  // The press edge is the telling part: starting the map afresh would have dropped it, as Jump has
  // no initial state check.
  EXPECT_TRUE(A("Jump").WasPressedThisFrame());

  play.Disable();
  EXPECT_FALSE(A("Jump").IsPressed());
  EXPECT_FALSE(A("Jump").WasPressedThisFrame());
  EXPECT_EQ(A("Movement").ReadVector2(), Vector2{});
  EXPECT_EQ(A("Movement").activeDevice(), nullptr);
  // A whole new press while the map is disabled leaves no trace, neither now nor after enabling.
  input.Release("<Keyboard>/space");
  input.Press("<Keyboard>/space");
  input.Update();
  EXPECT_FALSE(A("Jump").WasPressedThisFrame());

  play.Enable();
  // Both w and space are held at this point. Movement picks its key up at once, while Jump waits
  // for its next press.
  EXPECT_EQ(A("Movement").ReadVector2(), (Vector2{0, 1})) << "initial state check";
  EXPECT_FALSE(A("Jump").IsPressed()) << "no initial state check";
}

TEST_F(ActionValues, CallbacksFollowTheButtonPhases) {
  std::vector<std::string> seen;
  InputAction& jump = A("Jump");
  auto record = [&](const engine::input::CallbackContext& c) {
    const char* phase = c.started() ? "started" : c.performed() ? "performed" : "canceled";
    // A context may come without a valid control, so it is tested before its device is used. The
    // cancel shows this: once the key is up nothing drives the action, and "-" is recorded.
    seen.push_back(std::string(phase) + " " + (c.control.valid() ? c.control.device->ControlPath(c.control.control) : "-"));
  };
  jump.started.Add(record);
  jump.performed.Add(record);
  jump.canceled.Add(record);
  input.Press("<Keyboard>/space");
  input.Update();
  input.Release("<Keyboard>/space");
  input.Update();
  // One press gives two callbacks within the same update, started before performed.
  EXPECT_EQ(seen, (std::vector<std::string>{"started <Keyboard>/space", "performed <Keyboard>/space", "canceled -"}));
}

TEST_F(ActionValues, PassThroughReportsEveryChange) {
  std::vector<Vector2> values;
  A("Wheel").performed.Add([&](const engine::input::CallbackContext& c) { values.push_back(c.ReadVector2()); });
  input.SetValue("<Mouse>/scroll", Vector2{0, 2});
  input.Update();
  // Nothing is written here, yet the scroll amount drops back to zero, and a pass-through action
  // reports that change as well. Hence the {0, 0} after {0, 2}.
  input.Update();
  EXPECT_EQ(values, (std::vector<Vector2>{{0, 2}, {0, 0}}));
}

TEST_F(ActionValues, BindingMaskLimitsTheBindingsUsed) {
  // Of Jump's two bindings just the gamepad one carries the group "Pad", so space stops working
  // and the south button goes on.
  asset->set_bindingMask(engine::input::InputBindingMask::ByGroup("Pad"));
  input.Press("<Keyboard>/space");
  input.Update();
  EXPECT_FALSE(A("Jump").IsPressed());
  input.Press("<Gamepad>/buttonSouth");
  input.Update();
  EXPECT_TRUE(A("Jump").IsPressed());
  InputAction* owner = nullptr;
  engine::input::InputBindingMask byPath;
  byPath.path = "<Gamepad>/buttonSouth";
  // FindBinding returns the index of the binding and hands back the action it belongs to through
  // owner.
  EXPECT_GE(asset->FindBinding(byPath, owner), 0);
  EXPECT_EQ(owner, &A("Jump"));
}

TEST_F(ActionValues, RemovingADeviceReleasesWhatItHeld) {
  std::vector<std::string> changes;
  input.onDeviceChange.Add([&](engine::input::InputDevice& d, engine::input::InputDeviceChange change) {
    changes.push_back(d.name() + (change == engine::input::InputDeviceChange::Added ? " added" : " removed"));
  });
  engine::input::InputDevice& second = input.AddDevice(DeviceKind::Gamepad, "Pad2");
  EXPECT_EQ(input.DevicesOf(DeviceKind::Gamepad).size(), 2u);
  // Written through the device itself, because "<Gamepad>" in a path names a kind of device and
  // two pads are connected now.
  second.QueueValue(second.layout().FindControl("buttonSouth"), 1.0f);
  input.Update();
  ASSERT_TRUE(A("Jump").IsPressed());
  input.RemoveDevice(second);
  // No update runs between the removal and these checks: removing the device releases its controls
  // at once, and the action sees a proper release edge.
  EXPECT_FALSE(A("Jump").IsPressed());
  EXPECT_TRUE(A("Jump").WasReleasedThisFrame());
  EXPECT_EQ(input.DevicesOf(DeviceKind::Gamepad).size(), 1u);
  EXPECT_EQ(changes, (std::vector<std::string>{"Pad2 added", "Pad2 removed"}));
}

TEST_F(ActionValues, VirtualWritesWithBadPathsFailWithAnError) {
  // Five ways to fail, one error each: an unknown control, a kind that is not connected, a path
  // without angle brackets, a vector for a button, and a plain number for a vector control.
  EXPECT_FALSE(input.Press("<Keyboard>/nokey"));
  EXPECT_FALSE(input.Press("<Joystick>/trigger"));
  EXPECT_FALSE(input.Press("Keyboard/w"));
  EXPECT_FALSE(input.SetValue("<Keyboard>/w", Vector2{1, 1}));
  EXPECT_FALSE(input.SetValue("<Mouse>/delta", 1.0f));
  EXPECT_EQ(errors.size(), 5u);
  // A system without devices needs its own handler, as the fixture's error list belongs to its own
  // input. The message repeats the kind and the full path.
  engine::input::InputSystem empty;
  std::vector<std::string> emptyErrors;
  empty.set_errorHandler([&](std::string_view t) { emptyErrors.emplace_back(t); });
  EXPECT_FALSE(empty.Press("<Keyboard>/w"));
  ASSERT_EQ(emptyErrors.size(), 1u);
  EXPECT_EQ(emptyErrors[0], "Input: no Keyboard is connected for \"<Keyboard>/w\"");
}

TEST_F(ActionValues, AssetOutlivingItsSystemGoesQuiet) {
  // Both kept and the fixture's member own the asset, so A() still reads the same object after the
  // other system is destroyed.
  auto kept = asset;
  {
    engine::input::InputSystem other;
    other.AddVirtualDevices();
    other.AddAsset(kept);  // moves from `input` to `other`, disabled on the way
    EXPECT_FALSE(kept->FindActionMap("Play")->enabled());
    // Moving to another system left the maps disabled, so they have to be enabled again before the
    // key can count.
    kept->Enable();
    other.Press("<Keyboard>/space");
    other.Update();
    EXPECT_TRUE(A("Jump").IsPressed());
  }
  // The system clears the asset's pointer to it when it goes, and the pressed state and enabled
  // maps go too. Otherwise the asset would point at a destroyed object.
  EXPECT_EQ(kept->system(), nullptr);
  EXPECT_FALSE(A("Jump").IsPressed());
  EXPECT_FALSE(kept->FindActionMap("Play")->enabled());
}

// Writes by path find the device connected at the time of each write, however often the same
// path was named before.
TEST_F(InputFixture, APathNamedBeforeReachesTheDeviceConnectedNow) {
  // Repeats the path so that a lookup remembered from an earlier write would be in use by the time
  // the keyboard is removed.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(input.Press("<Keyboard>/space"));
  input.RemoveDevice(*input.FirstOf(DeviceKind::Keyboard));
  EXPECT_FALSE(input.Press("<Keyboard>/space"));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("no Keyboard is connected"), std::string::npos) << errors[0];
  engine::input::InputDevice& fresh = input.AddDevice(DeviceKind::Keyboard, "Second");
  // The path is the same as before, but it must now lead to the new keyboard, whatever name that
  // was added under.
  ASSERT_TRUE(input.Press("<Keyboard>/space"));
  input.Update();
  EXPECT_TRUE(fresh.IsHeld("space"));
  // With a keyboard connected, an unknown key still fails and reports, which brings the errors to
  // two.
  EXPECT_FALSE(input.Press("<Keyboard>/noSuchKey"));
  EXPECT_EQ(errors.size(), 2u);
}
