/*
 * Builds the fixed description of each supported device: which raw value slots it stores and which
 * named controls read from them. A slot holds one number, while a control is a view over one or
 * more slots, so several controls can share the same data. The Make functions drive a
 * LayoutBuilder that appends slots first and then the controls that refer to them by index.
 * DeviceLayout::For hands out the finished layouts, and FindControl turns a path into the index
 * that actions keep.
 */
#include "engine/input/control_layout.h"

#include <array>
#include <utility>

namespace engine::input {

namespace {

// Folds ASCII letters without consulting the locale, so 'Q' becomes 'q' and other bytes pass
// through unchanged.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Helpers that add the usual control shapes to a layout.
class LayoutBuilder {
 public:
  explicit LayoutBuilder(DeviceLayout& layout) : l_(layout) {}

  // Gives the button a slot of its own that does not accumulate. The result is the control's
  // index, not the slot's, and callers keep it to build combined controls or aliases.
  int Button(const std::string& path, ControlType type = ControlType::Button) {
    const int slot = l_.AddSlot(false);
    return l_.AddControl(ControlDef{path, type, ControlDef::Read::Slot, slot, -1, 1.0f, {slot}});
  }

  // A two-axis control with x and y sub-controls and, for sticks, four half-axes.
  int Vector(const std::string& path, bool accumulates, bool halfAxes) {
    const int sx = l_.AddSlot(accumulates);
    const int sy = l_.AddSlot(accumulates);
    return VectorOverSlots(path, sx, sy, halfAxes);
  }

  // The axes are added before the whole because the two-axis control refers to them by control
  // index, not by slot. Its slot list names both slots, so a change on either axis can be traced
  // back to it.
  int VectorOverSlots(const std::string& path, int sx, int sy, bool halfAxes) {
    const int cx = l_.AddControl(ControlDef{path + "/x", ControlType::Axis, ControlDef::Read::Slot, sx, -1, 1.0f, {sx}});
    const int cy = l_.AddControl(ControlDef{path + "/y", ControlType::Axis, ControlDef::Read::Slot, sy, -1, 1.0f, {sy}});
    // The half-axes add no storage: up and down read the y slot with signs 1 and -1, right and
    // left do the same with the x slot.
    if (halfAxes) {
      HalfAxis(path + "/up", sy, 1.0f);
      HalfAxis(path + "/down", sy, -1.0f);
      HalfAxis(path + "/left", sx, -1.0f);
      HalfAxis(path + "/right", sx, 1.0f);
    }
    return l_.AddControl(ControlDef{path, ControlType::Vector2, ControlDef::Read::Vector2, cx, cy, 1.0f, {sx, sy}});
  }

  void HalfAxis(const std::string& path, int slot, float sign) {
    l_.AddControl(ControlDef{path, ControlType::Button, ControlDef::Read::HalfAxis, slot, -1, sign, {slot}});
  }

  // A d-pad: four buttons, x and y axes from their differences, and the two-axis whole.
  void Dpad(const std::string& path) {
    const int up = l_.AddSlot(false);
    const int down = l_.AddSlot(false);
    const int left = l_.AddSlot(false);
    const int right = l_.AddSlot(false);
    l_.AddControl(ControlDef{path + "/up", ControlType::Button, ControlDef::Read::Slot, up, -1, 1.0f, {up}});
    l_.AddControl(ControlDef{path + "/down", ControlType::Button, ControlDef::Read::Slot, down, -1, 1.0f, {down}});
    l_.AddControl(ControlDef{path + "/left", ControlType::Button, ControlDef::Read::Slot, left, -1, 1.0f, {left}});
    l_.AddControl(ControlDef{path + "/right", ControlType::Button, ControlDef::Read::Slot, right, -1, 1.0f, {right}});
    // The positive side comes first in each difference, so right minus left gives x and up minus
    // down gives y. Opposite buttons held together cancel out.
    const int cx = l_.AddControl(
        ControlDef{path + "/x", ControlType::Axis, ControlDef::Read::Difference, right, left, 1.0f, {right, left}});
    const int cy = l_.AddControl(
        ControlDef{path + "/y", ControlType::Axis, ControlDef::Read::Difference, up, down, 1.0f, {up, down}});
    // Reads through the x and y controls but lists all four button slots, since those are what
    // actually change.
    l_.AddControl(ControlDef{path, ControlType::Vector2, ControlDef::Read::Vector2, cx, cy, 1.0f, {up, down, left, right}});
  }

  // Takes the slot out of each given control, so both must be plain slot controls such as those
  // Button returns. Either key alone is enough to actuate the result, and releasing one while the
  // other is held leaves it actuated.
  void EitherOf(const std::string& path, int leftControl, int rightControl) {
    const int a = l_.control(leftControl).a;
    const int b = l_.control(rightControl).a;
    l_.AddControl(ControlDef{path, ControlType::Button, ControlDef::Read::MaxOf, a, b, 1.0f, {a, b}});
  }

  // Another name for an existing control (the touchscreen's primary touch).
  void Alias(const std::string& path, int control) {
    // Copies the definition before adding it back, because appending can reallocate the list it
    // came from. The alias shares the original's slots, so both read the same data.
    ControlDef def = l_.control(control);
    def.path = path;
    l_.AddControl(std::move(def));
  }

 private:
  DeviceLayout& l_;
};

DeviceLayout MakeKeyboard() {
  DeviceLayout layout(DeviceKind::Keyboard);
  LayoutBuilder b(layout);
  for (char c = 'a'; c <= 'z'; ++c) b.Button(std::string(1, c));
  for (char c = '0'; c <= '9'; ++c) b.Button(std::string(1, c));
  for (int i = 1; i <= 12; ++i) b.Button("f" + std::to_string(i));
  for (const char* key : {"space", "enter", "escape", "tab", "backspace", "backquote", "quote", "semicolon", "comma",
                          "period", "slash", "backslash", "leftBracket", "rightBracket", "minus", "equals", "delete",
                          "insert", "home", "end", "pageUp", "pageDown", "upArrow", "downArrow", "leftArrow",
                          "rightArrow", "capsLock", "leftMeta", "rightMeta", "numpadEnter"}) {
    b.Button(key);
  }
  // These indices are kept because the side-independent modifiers below are built from them.
  const int leftShift = b.Button("leftShift");
  const int rightShift = b.Button("rightShift");
  const int leftCtrl = b.Button("leftCtrl");
  const int rightCtrl = b.Button("rightCtrl");
  const int leftAlt = b.Button("leftAlt");
  const int rightAlt = b.Button("rightAlt");
  b.EitherOf("shift", leftShift, rightShift);
  b.EitherOf("ctrl", leftCtrl, rightCtrl);
  b.EitherOf("alt", leftAlt, rightAlt);
  return layout;
}

DeviceLayout MakeMouse() {
  DeviceLayout layout(DeviceKind::Mouse);
  LayoutBuilder b(layout);
  b.Vector("position", false, false);  // pixels from the window's bottom-left corner
  b.Vector("delta", true, false);      // pixels moved this frame
  b.Vector("scroll", true, false);     // wheel detents turned this frame (y up is positive)
  b.Button("leftButton");
  b.Button("rightButton");
  b.Button("middleButton");
  b.Button("forwardButton");
  b.Button("backButton");
  return layout;
}

DeviceLayout MakeGamepad() {
  DeviceLayout layout(DeviceKind::Gamepad);
  LayoutBuilder b(layout);
  b.Vector("leftStick", false, true);   // each axis in [-1, 1]
  b.Vector("rightStick", false, true);
  b.Button("leftTrigger");  // analog, [0, 1]
  b.Button("rightTrigger");
  b.Dpad("dpad");
  for (const char* button : {"buttonSouth", "buttonEast", "buttonWest", "buttonNorth", "leftShoulder",
                             "rightShoulder", "start", "select", "leftStickPress", "rightStickPress"}) {
    b.Button(button);
  }
  return layout;
}

constexpr int kTouchCount = 10;

DeviceLayout MakeTouchscreen() {
  DeviceLayout layout(DeviceKind::Touchscreen);
  LayoutBuilder b(layout);
  std::array<int, 3> primary{};
  // Each touch takes five slots (press, position x and y, delta x and y) and seven controls, as
  // both vectors add two axes and a whole. Only delta accumulates; press and position do not.
  for (int i = 0; i < kTouchCount; ++i) {
    const std::string touch = "touch" + std::to_string(i);
    const int press = b.Button(touch + "/press");
    const int position = b.Vector(touch + "/position", false, false);
    const int delta = b.Vector(touch + "/delta", true, false);
    if (i == 0) primary = {press, position, delta};
  }
  // The device-level press, position and delta are those of the primary (first) touch.
  b.Alias("press", primary[0]);
  b.Alias("position", primary[1]);
  // Aliasing the vector does not create paths for its axes, so they are aliased separately, using
  // the axis indices stored in the vector.
  b.Alias("position/x", layout.control(primary[1]).a);
  b.Alias("position/y", layout.control(primary[1]).b);
  b.Alias("delta", primary[2]);
  b.Alias("delta/x", layout.control(primary[2]).a);
  b.Alias("delta/y", layout.control(primary[2]).b);
  return layout;
}

}  // namespace

const char* DeviceKindName(DeviceKind kind) {
  switch (kind) {
    case DeviceKind::Keyboard: return "Keyboard";
    case DeviceKind::Mouse: return "Mouse";
    case DeviceKind::Gamepad: return "Gamepad";
    case DeviceKind::Touchscreen: return "Touchscreen";
  }
  return "?";
}

// Tries the names DeviceKindName returns, so the two cannot drift apart, but a new kind must also
// be added to this list.
std::optional<DeviceKind> DeviceKindFromName(std::string_view name) {
  for (DeviceKind kind : {DeviceKind::Keyboard, DeviceKind::Mouse, DeviceKind::Gamepad, DeviceKind::Touchscreen}) {
    if (EqualsIgnoreCase(name, DeviceKindName(kind))) return kind;
  }
  return std::nullopt;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

// The first call builds all four layouts, whichever kind is asked for, and later calls reuse them.
// The references last until program exit, and an unknown kind falls back to the keyboard.
const DeviceLayout& DeviceLayout::For(DeviceKind kind) {
  static const DeviceLayout keyboard = MakeKeyboard();
  static const DeviceLayout mouse = MakeMouse();
  static const DeviceLayout gamepad = MakeGamepad();
  static const DeviceLayout touchscreen = MakeTouchscreen();
  switch (kind) {
    case DeviceKind::Keyboard: return keyboard;
    case DeviceKind::Mouse: return mouse;
    case DeviceKind::Gamepad: return gamepad;
    case DeviceKind::Touchscreen: return touchscreen;
  }
  return keyboard;
}

// A linear search that ignores case; the first match wins and -1 means there is no such control.
int DeviceLayout::FindControl(std::string_view path) const {
  for (std::size_t i = 0; i < controls_.size(); ++i) {
    if (EqualsIgnoreCase(controls_[i].path, path)) return static_cast<int>(i);
  }
  return -1;
}

// An accumulating slot is recorded both as a flag and in a separate index list, which must stay in
// step.
int DeviceLayout::AddSlot(bool accumulates) {
  slotAccumulates_.push_back(accumulates);
  const int slot = static_cast<int>(slotAccumulates_.size()) - 1;
  if (accumulates) accumulatingSlots_.push_back(slot);
  return slot;
}

// Controls are only appended, so an index handed out earlier keeps its meaning.
int DeviceLayout::AddControl(ControlDef def) {
  controls_.push_back(std::move(def));
  return static_cast<int>(controls_.size()) - 1;
}

}  // namespace engine::input
