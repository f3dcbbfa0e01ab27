// The person's devices through SDL: events pushed into SDL's queue reach the engine's keyboard,
// mouse and game controllers at the next frame's sample, the same as virtual presses do; a
// controller plugged in or out raises the device-change notification.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core.h"
#include "engine/display/display.h"
#include "engine/input/input_service.h"
#include "engine/window/window.h"
#include "runtime_fixture.h"

namespace {

using engine::input::DeviceKind;

// Feeds hand-made SDL events to a hidden 200 by 100 window and reads the outcome from the engine's
// input devices and display service. The input tests share one path: push into SDL's queue, let
// the window pump it, step a frame so the devices sample, then read the controls. The display test
// only pumps, since it reads the size from the service and not from a sampled device. The fixture
// owns the window, so it stays open through the whole test body.
class SdlInputTest : public testing_support::RuntimeTest {
 protected:
  void SetUp() override {
    engine::window::WindowOptions options;
    options.width = 200;
    options.height = 100;
    options.hidden = true;
    auto window = engine::window::Window::Open(runtime(), options);
    // A fatal failure here makes gtest skip the test body, so no test runs with an empty window_.
    ASSERT_TRUE(window.ok()) << window.message();
    window_ = std::move(window).value();
  }
  engine::input::InputSystem& input() { return engine::input::InputOf(runtime()); }
  // Events into the engine, then a frame samples them.
  void PumpAndStep() {
    window_->PumpEvents();
    Step();
  }
  // SDL_PushEvent returns 1 only when the event was queued; 0 means a filter dropped it. The
  // assert leaves this helper alone, so the calling test goes on after a failure.
  static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
  // Only the scancode is filled in and the key symbol stays 0, so a key can be recognised by its
  // position alone.
  static SDL_Event Key(Uint32 type, SDL_Scancode code) {
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = code;
    return e;
  }

  std::unique_ptr<engine::window::Window> window_;
};

TEST_F(SdlInputTest, KeysGoByPositionAndMouseReportsFromTheBottomLeft) {
  engine::input::InputDevice* keyboard = input().FirstOf(DeviceKind::Keyboard);
  engine::input::InputDevice* mouse = input().FirstOf(DeviceKind::Mouse);
  ASSERT_NE(keyboard, nullptr);
  ASSERT_NE(mouse, nullptr);
  Push(Key(SDL_KEYDOWN, SDL_SCANCODE_W));
  Push(Key(SDL_KEYDOWN, SDL_SCANCODE_LSHIFT));
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  // SDL counts y downwards from the top: 10 in a window 100 high reads as 90, and a move of 3 down
  // reads as -3.
  motion.motion.x = 30;
  motion.motion.y = 10;
  motion.motion.xrel = 4;
  motion.motion.yrel = 3;
  Push(motion);
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  // Both the precise and the whole-step field say 1, so the expected scroll is the same whichever
  // is read.
  wheel.wheel.preciseY = 1.0f;
  wheel.wheel.y = 1;
  Push(wheel);
  PumpAndStep();
  EXPECT_EQ(keyboard->ReadFloat("w"), 1.0f);
  EXPECT_TRUE(keyboard->IsHeld("shift"));
  EXPECT_EQ(mouse->ReadVector2("position"), engine::Vector2(30, 100 - 10));
  EXPECT_EQ(mouse->ReadVector2("delta"), engine::Vector2(4, -3));
  EXPECT_EQ(mouse->ReadVector2("scroll").y, 1.0f);

  Push(Key(SDL_KEYUP, SDL_SCANCODE_W));
  PumpAndStep();
  EXPECT_EQ(keyboard->ReadFloat("w"), 0.0f);
  EXPECT_EQ(mouse->ReadVector2("delta"), engine::Vector2(0, 0));  // deltas last one frame
}

TEST_F(SdlInputTest, AControllerPluggedInIsAGamepadUntilItIsUnplugged) {
  std::vector<std::pair<std::string, engine::input::InputDeviceChange>> changes;
  input().onDeviceChange.Add([&](engine::input::InputDevice& d, engine::input::InputDeviceChange c) {
    changes.emplace_back(d.name(), c);
  });
  const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 0);
  ASSERT_GE(index, 0) << SDL_GetError();
  // SDL treats a joystick as a game controller only if it has a mapping. When none fits the
  // virtual device, one is registered under its GUID before the pump, so the engine meets it as a
  // gamepad.
  if (!SDL_IsGameController(index)) {
    char guid[64];
    SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(index), guid, sizeof(guid));
    const std::string mapping = std::string(guid) +
                                ",Test Pad,a:b0,b:b1,x:b2,y:b3,back:b4,start:b6,leftx:a0,lefty:a1,rightx:a2,righty:a3,"
                                "lefttrigger:a4,righttrigger:a5,";
    ASSERT_GE(SDL_GameControllerAddMapping(mapping.c_str()), 0) << SDL_GetError();
  }
  PumpAndStep();
  ASSERT_EQ(input().DevicesOf(DeviceKind::Gamepad).size(), 1u);
  ASSERT_FALSE(changes.empty());
  EXPECT_EQ(changes.back().second, engine::input::InputDeviceChange::Added);
  engine::input::InputDevice* pad = input().FirstOf(DeviceKind::Gamepad);

  // The controller's events, as SDL reports them: the right trigger and the stick pushed up.
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
  SDL_Event trigger{};
  trigger.type = SDL_CONTROLLERAXISMOTION;
  // Controller events carry the instance id; index is the place in SDL's device list, needed again
  // for the detach.
  trigger.caxis.which = id;
  trigger.caxis.axis = SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
  trigger.caxis.value = 32767;
  Push(trigger);
  SDL_Event stick = trigger;
  stick.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
  // SDL's stick is negative when pushed up. Dividing by 32767 would give about 1.00003, which the
  // float comparison rejects, so the end of the range has to read as 1.
  stick.caxis.value = -32768;
  Push(stick);
  SDL_Event south{};
  south.type = SDL_CONTROLLERBUTTONDOWN;
  south.cbutton.which = id;
  south.cbutton.button = SDL_CONTROLLER_BUTTON_A;
  Push(south);
  PumpAndStep();
  EXPECT_FLOAT_EQ(pad->ReadFloat("rightTrigger"), 1.0f);
  EXPECT_FLOAT_EQ(pad->ReadFloat("leftStick/y"), 1.0f);  // up is positive
  EXPECT_EQ(pad->ReadFloat("buttonSouth"), 1.0f);

  ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0);
  PumpAndStep();
  EXPECT_TRUE(input().DevicesOf(DeviceKind::Gamepad).empty());
  EXPECT_EQ(changes.back().second, engine::input::InputDeviceChange::Removed);
}

TEST_F(SdlInputTest, DisplayRequestsReachTheWindow) {
  auto& display = engine::DisplayService::Current();
  EXPECT_EQ(display.width(), 200);
  EXPECT_EQ(display.fullScreenMode(), engine::FullScreenMode::Windowed);
  EXPECT_FALSE(display.resolutions().empty());
  display.SetResolution(320, 160, engine::FullScreenMode::Windowed);
  window_->PumpEvents();
  EXPECT_EQ(display.width(), 320);
  EXPECT_EQ(display.height(), 160);
  // A zero width is refused with false and the earlier 320 stays.
  EXPECT_FALSE(display.SetResolution(0, 100, engine::FullScreenMode::Windowed));
  EXPECT_EQ(display.width(), 320);
}

}  // namespace
