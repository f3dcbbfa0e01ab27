/*
 * Turns SDL events into queued values on the input system's keyboard, mouse, gamepad and
 * touchscreen devices. The constructor looks up the control indices once, so that Handle needs
 * only table lookups for each event. Gamepads come and go with their SDL events and are kept in
 * pads_ by joystick instance, while fingers are given touch slots that they hold until lifted.
 * SDL's y axis points down and the engine's points up, so positions, deltas and vertical sticks
 * are flipped on the way through.
 */
#include "sdl_input.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/sdl/sdl_library.h"

namespace engine::window {

using sdl::Sdl;

namespace {

// Physical keys and the keyboard layout's control names.
constexpr std::pair<SDL_Scancode, const char*> kKeys[] = {
    {SDL_SCANCODE_SPACE, "space"},         {SDL_SCANCODE_RETURN, "enter"},
    {SDL_SCANCODE_ESCAPE, "escape"},       {SDL_SCANCODE_TAB, "tab"},
    {SDL_SCANCODE_BACKSPACE, "backspace"}, {SDL_SCANCODE_GRAVE, "backquote"},
    {SDL_SCANCODE_APOSTROPHE, "quote"},    {SDL_SCANCODE_SEMICOLON, "semicolon"},
    {SDL_SCANCODE_COMMA, "comma"},         {SDL_SCANCODE_PERIOD, "period"},
    {SDL_SCANCODE_SLASH, "slash"},         {SDL_SCANCODE_BACKSLASH, "backslash"},
    {SDL_SCANCODE_LEFTBRACKET, "leftBracket"}, {SDL_SCANCODE_RIGHTBRACKET, "rightBracket"},
    {SDL_SCANCODE_MINUS, "minus"},         {SDL_SCANCODE_EQUALS, "equals"},
    {SDL_SCANCODE_DELETE, "delete"},       {SDL_SCANCODE_INSERT, "insert"},
    {SDL_SCANCODE_HOME, "home"},           {SDL_SCANCODE_END, "end"},
    {SDL_SCANCODE_PAGEUP, "pageUp"},       {SDL_SCANCODE_PAGEDOWN, "pageDown"},
    {SDL_SCANCODE_UP, "upArrow"},          {SDL_SCANCODE_DOWN, "downArrow"},
    {SDL_SCANCODE_LEFT, "leftArrow"},      {SDL_SCANCODE_RIGHT, "rightArrow"},
    {SDL_SCANCODE_CAPSLOCK, "capsLock"},   {SDL_SCANCODE_LGUI, "leftMeta"},
    {SDL_SCANCODE_RGUI, "rightMeta"},      {SDL_SCANCODE_KP_ENTER, "numpadEnter"},
    {SDL_SCANCODE_LSHIFT, "leftShift"},    {SDL_SCANCODE_RSHIFT, "rightShift"},
    {SDL_SCANCODE_LCTRL, "leftCtrl"},      {SDL_SCANCODE_RCTRL, "rightCtrl"},
    {SDL_SCANCODE_LALT, "leftAlt"},        {SDL_SCANCODE_RALT, "rightAlt"},
};

// Buttons that are not listed keep the index -1 set in the constructor, and Queue drops their
// events.
constexpr std::pair<SDL_GameControllerButton, const char*> kPadButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, "buttonSouth"},           {SDL_CONTROLLER_BUTTON_B, "buttonEast"},
    {SDL_CONTROLLER_BUTTON_X, "buttonWest"},            {SDL_CONTROLLER_BUTTON_Y, "buttonNorth"},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "leftShoulder"}, {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "rightShoulder"},
    {SDL_CONTROLLER_BUTTON_START, "start"},             {SDL_CONTROLLER_BUTTON_BACK, "select"},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, "leftStickPress"}, {SDL_CONTROLLER_BUTTON_RIGHTSTICK, "rightStickPress"},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, "dpad/up"},         {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "dpad/down"},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "dpad/left"},     {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "dpad/right"},
};

// Triggers share the axis table with the sticks; SDL reports them from 0 to 32767, so they arrive
// as 0..1.
constexpr std::pair<SDL_GameControllerAxis, const char*> kPadAxes[] = {
    {SDL_CONTROLLER_AXIS_LEFTX, "leftStick/x"},         {SDL_CONTROLLER_AXIS_LEFTY, "leftStick/y"},
    {SDL_CONTROLLER_AXIS_RIGHTX, "rightStick/x"},       {SDL_CONTROLLER_AXIS_RIGHTY, "rightStick/y"},
    {SDL_CONTROLLER_AXIS_TRIGGERLEFT, "leftTrigger"},   {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, "rightTrigger"},
};

int Find(input::DeviceKind kind, const std::string& path) { return input::DeviceLayout::For(kind).FindControl(path); }

// SDL's axis range (-32768..32767) as -1..1; vertical stick axes grow downward in SDL.
float AxisValue(SDL_GameControllerAxis axis, Sint16 raw) {
  // Dividing by 32767 makes full deflection exactly 1. The lowest raw value, -32768, would come
  // out slightly below -1, hence the clamp.
  const float v = std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
  if (axis == SDL_CONTROLLER_AXIS_LEFTY || axis == SDL_CONTROLLER_AXIS_RIGHTY) return -v;
  return v;
}

}  // namespace

SdlInput::SdlInput(input::InputSystem& system) : system_(system) {
  using input::DeviceKind;
  keyboard_ = &system_.AddDevice(DeviceKind::Keyboard, "Keyboard");
  mouse_ = &system_.AddDevice(DeviceKind::Mouse, "Mouse");
  // Starts every scancode as unmapped, so a key without a control is ignored instead of reaching a
  // wrong one.
  keyControls_.assign(SDL_NUM_SCANCODES, -1);
  for (int i = 0; i < 26; ++i) {
    // SDL numbers the letter scancodes consecutively from A to Z, so i = 2 maps SDL_SCANCODE_C to
    // "c". The digits 1 to 9 and the keys F1 to F12 below rely on the same kind of run.
    keyControls_[static_cast<size_t>(SDL_SCANCODE_A + i)] = Find(DeviceKind::Keyboard, std::string(1, static_cast<char>('a' + i)));
  }
  for (int i = 0; i < 9; ++i) {
    keyControls_[static_cast<size_t>(SDL_SCANCODE_1 + i)] = Find(DeviceKind::Keyboard, std::string(1, static_cast<char>('1' + i)));
  }
  // SDL places 0 after 9, following the keyboard row, so it does not fit the loop above.
  keyControls_[SDL_SCANCODE_0] = Find(DeviceKind::Keyboard, "0");
  for (int i = 0; i < 12; ++i) {
    keyControls_[static_cast<size_t>(SDL_SCANCODE_F1 + i)] = Find(DeviceKind::Keyboard, "f" + std::to_string(i + 1));
  }
  for (const auto& [code, name] : kKeys) keyControls_[static_cast<size_t>(code)] = Find(DeviceKind::Keyboard, name);

  mousePosition_ = Find(DeviceKind::Mouse, "position");
  mouseDelta_ = Find(DeviceKind::Mouse, "delta");
  mouseScroll_ = Find(DeviceKind::Mouse, "scroll");
  // The order follows SDL's button numbers less one, which puts the middle button before the
  // right. Handle indexes with that number, so reordering this list would swap buttons.
  const char* buttons[5] = {"leftButton", "middleButton", "rightButton", "backButton", "forwardButton"};
  for (int i = 0; i < 5; ++i) mouseButtons_[i] = Find(DeviceKind::Mouse, buttons[i]);

  // Must come before the tables are applied, as it overwrites the whole array.
  std::fill(std::begin(padAxes_), std::end(padAxes_), -1);
  std::fill(std::begin(padButtons_), std::end(padButtons_), -1);
  for (const auto& [axis, name] : kPadAxes) padAxes_[axis] = Find(DeviceKind::Gamepad, name);
  for (const auto& [button, name] : kPadButtons) padButtons_[button] = Find(DeviceKind::Gamepad, name);
  for (int i = 0; i < static_cast<int>(touchControls_.size()); ++i) {
    const std::string touch = "touch" + std::to_string(i);
    // Slot i of touches_ uses the controls of "touch" + i, so both arrays are indexed by the same
    // slot number.
    touchControls_[static_cast<size_t>(i)] = {Find(DeviceKind::Touchscreen, touch + "/press"),
                                              Find(DeviceKind::Touchscreen, touch + "/position"),
                                              Find(DeviceKind::Touchscreen, touch + "/delta")};
  }
  // A touchscreen known to SDL at start gets its device now; otherwise the first finger event
  // creates it.
  if (Sdl().GetNumTouchDevices() > 0) EnsureTouchscreen();
}

SdlInput::~SdlInput() {
  // The controller handles were opened in AddController, and those still in pads_ have not been
  // closed by RemoveController.
  for (auto& [id, pad] : pads_) Sdl().GameControllerClose(pad.controller);
}

void SdlInput::Queue(input::InputDevice* device, int control, float value) {
  // A missing device or an unmapped control is dropped here, so callers can pass table entries on
  // without checking them.
  if (device != nullptr && control >= 0) device->QueueValue(control, value);
}

void SdlInput::Queue(input::InputDevice* device, int control, Vector2 value) {
  if (device != nullptr && control >= 0) device->QueueValue(control, value);
}

void SdlInput::AddController(int joystickIndex) {
  if (!Sdl().IsGameController(joystickIndex)) return;
  SDL_GameController* controller = Sdl().GameControllerOpen(joystickIndex);
  if (controller == nullptr) {
    LogWarning(std::string("A game controller could not be opened: ") + Sdl().GetError());
    return;
  }
  // The joystick index is only a position in SDL's current list and can shift as devices come and
  // go. The instance id stays with the controller while it is connected, and later events carry
  // it, so it is the key.
  const SDL_JoystickID instance = Sdl().JoystickInstanceID(Sdl().GameControllerGetJoystick(controller));
  if (pads_.count(instance) != 0) {
    // SDL counts opens of the same controller, so this close only undoes the open above and the
    // first handle stays usable.
    Sdl().GameControllerClose(controller);  // SDL reports a controller again when it is reopened
    return;
  }
  const char* name = Sdl().GameControllerName(controller);
  Pad pad;
  pad.controller = controller;
  // SDL may have no name for a controller and return null, which must not reach a string.
  pad.device = &system_.AddDevice(input::DeviceKind::Gamepad, name != nullptr ? name : "Gamepad");
  pads_[instance] = pad;
}

void SdlInput::RemoveController(SDL_JoystickID instance) {
  const auto it = pads_.find(instance);
  if (it == pads_.end()) return;
  // Copied because erasing the entry destroys it, while the device and the handle are still needed
  // below.
  Pad pad = it->second;
  pads_.erase(it);
  system_.RemoveDevice(*pad.device);
  Sdl().GameControllerClose(pad.controller);
}

input::InputDevice* SdlInput::EnsureTouchscreen() {
  if (touchscreen_ == nullptr) touchscreen_ = &system_.AddDevice(input::DeviceKind::Touchscreen, "Touchscreen");
  return touchscreen_;
}

int SdlInput::TouchSlot(SDL_FingerID finger, bool claim) {
  for (size_t i = 0; i < touches_.size(); ++i) {
    // The down flag is checked too, because a released slot keeps its old finger id until it is
    // claimed again.
    if (touches_[i].down && touches_[i].finger == finger) return static_cast<int>(i);
  }
  // Only a finger going down may claim a slot. Movement or release of a finger that never got one
  // yields -1 and is ignored by Handle.
  if (!claim) return -1;
  for (size_t i = 0; i < touches_.size(); ++i) {
    if (!touches_[i].down) {
      // The lowest free slot is taken and the others stay put: if the finger in slot 0 lifts while
      // slot 1 is held, the next finger gets 0 and the held one remains 1.
      touches_[i] = {finger, true};
      return static_cast<int>(i);
    }
  }
  return -1;  // an eleventh finger is not tracked
}

void SdlInput::Handle(const SDL_Event& e, int width, int height) {
  const float h = static_cast<float>(height);
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Key repeats are skipped, since the control is already down and a held key should not look
      // like new presses.
      if (e.key.repeat != 0) break;
      const auto code = static_cast<size_t>(e.key.keysym.scancode);
      if (code < keyControls_.size()) Queue(keyboard_, keyControls_[code], e.type == SDL_KEYDOWN ? 1.0f : 0.0f);
      break;
    }
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;  // the touch itself is reported as a touch
      // Flipped to a bottom-left origin: in a window 600 high, SDL's y 100 becomes 500. Movement
      // has no origin, so the delta below only changes sign.
      Queue(mouse_, mousePosition_, Vector2(static_cast<float>(e.motion.x), h - static_cast<float>(e.motion.y)));
      Queue(mouse_, mouseDelta_, Vector2(static_cast<float>(e.motion.xrel), -static_cast<float>(e.motion.yrel)));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      // The position is queued before the button, so the press applies where the event happened
      // even if no motion event came first.
      Queue(mouse_, mousePosition_, Vector2(static_cast<float>(e.button.x), h - static_cast<float>(e.button.y)));
      const int index = e.button.button - 1;  // SDL numbers buttons from 1: left, middle, right, x1, x2
      if (index >= 0 && index < 5) Queue(mouse_, mouseButtons_[index], e.type == SDL_MOUSEBUTTONDOWN ? 1.0f : 0.0f);
      break;
    }
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      // SDL negates the wheel values when the direction is flipped; multiplying by -1 undoes that,
      // so scrolling has the same sign under either setting.
      const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      Queue(mouse_, mouseScroll_, Vector2(e.wheel.preciseX * flip, e.wheel.preciseY * flip));
      break;
    }
    // Here "which" is a joystick index, whereas in the removal, axis and button events it is an
    // instance id.
    case SDL_CONTROLLERDEVICEADDED: AddController(e.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: RemoveController(e.cdevice.which); break;
    case SDL_CONTROLLERAXISMOTION: {
      const auto it = pads_.find(e.caxis.which);
      // Events for a pad that is not open are ignored, and the range check keeps the index inside
      // the axis table.
      if (it == pads_.end() || e.caxis.axis >= SDL_CONTROLLER_AXIS_MAX) break;
      const auto axis = static_cast<SDL_GameControllerAxis>(e.caxis.axis);
      Queue(it->second.device, padAxes_[axis], AxisValue(axis, e.caxis.value));
      break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const auto it = pads_.find(e.cbutton.which);
      if (it == pads_.end() || e.cbutton.button >= SDL_CONTROLLER_BUTTON_MAX) break;
      Queue(it->second.device, padButtons_[e.cbutton.button], e.type == SDL_CONTROLLERBUTTONDOWN ? 1.0f : 0.0f);
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      input::InputDevice* screen = EnsureTouchscreen();
      // Only a finger going down claims a slot; motion and release look up the one it already
      // holds.
      const int slot = TouchSlot(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      if (slot < 0) break;
      const TouchControls& c = touchControls_[static_cast<size_t>(slot)];
      // SDL gives 0..1 from the top-left corner.
      const Vector2 position(e.tfinger.x * static_cast<float>(width), h - e.tfinger.y * h);
      // Queued before the press, so a touch begins at its own position and not at the slot's
      // previous one. In an 800 x 600 window, SDL's (0.25, 0.25) becomes (200, 450).
      Queue(screen, c.position, position);
      if (e.type == SDL_FINGERMOTION) {
        Queue(screen, c.delta, Vector2(e.tfinger.dx * static_cast<float>(width), -e.tfinger.dy * h));
      }
      if (e.type != SDL_FINGERMOTION) Queue(screen, c.press, e.type == SDL_FINGERDOWN ? 1.0f : 0.0f);
      // Freed only after the release has been queued on the slot's controls; from here on another
      // finger may claim it.
      if (e.type == SDL_FINGERUP) touches_[static_cast<size_t>(slot)].down = false;
      break;
    }
    default: break;
  }
}

}  // namespace engine::window
