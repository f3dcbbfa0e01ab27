#pragma once
// The controls of each device kind. A device's state is a row of float slots; a control reads
// one or more slots (a stick's "left" half-axis reads the stick's x slot, the side-less "shift"
// reads both shift keys). Control paths are compared without case, as bindings write them.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::input {

enum class DeviceKind { Keyboard, Mouse, Gamepad, Touchscreen };
inline constexpr int kDeviceKindCount = 4;

// "Keyboard", "Mouse", "Gamepad", "Touchscreen": the names bindings use in angle brackets.
const char* DeviceKindName(DeviceKind kind);
std::optional<DeviceKind> DeviceKindFromName(std::string_view name);

enum class ControlType { Button, Axis, Vector2 };

struct ControlDef {
  enum class Read {
    Slot,        // slots[a]
    HalfAxis,    // max(0, sign * slots[a]): one direction of a stick or two-way axis
    MaxOf,       // max(slots[a], slots[b]): a side-less modifier key
    Difference,  // slots[a] - slots[b]: a d-pad axis built from its two buttons
    Vector2,     // (control a, control b): a two-axis control built from two other controls
  };
  std::string path;  // below the device: "w", "leftStick/up", "scroll/y", "touch3/delta"
  ControlType type = ControlType::Button;
  Read read = Read::Slot;
  int a = -1;
  int b = -1;
  float sign = 1.0f;
  std::vector<int> slots;  // every slot the control reads, for change tracking
};

class DeviceLayout {
 public:
  static const DeviceLayout& For(DeviceKind kind);

  DeviceKind kind() const { return kind_; }
  const std::vector<ControlDef>& controls() const { return controls_; }
  const ControlDef& control(int index) const { return controls_[static_cast<std::size_t>(index)]; }
  int slotCount() const { return static_cast<int>(slotAccumulates_.size()); }
  // Delta and scroll slots hold a per-frame amount: writes within one frame add up and the
  // slot reads zero in a frame that got none.
  bool SlotAccumulates(int slot) const { return slotAccumulates_[static_cast<std::size_t>(slot)]; }
  // The accumulating slots, in slot order.
  const std::vector<int>& accumulatingSlots() const { return accumulatingSlots_; }
  // Index of the control with this path (case-insensitive), or -1.
  int FindControl(std::string_view path) const;

  // Building (used by the layout tables).
  explicit DeviceLayout(DeviceKind kind) : kind_(kind) {}
  int AddSlot(bool accumulates);
  int AddControl(ControlDef def);

 private:
  DeviceKind kind_;
  std::vector<ControlDef> controls_;
  std::vector<bool> slotAccumulates_;
  std::vector<int> accumulatingSlots_;
};

// Case-insensitive comparison of ASCII names (paths, part names, processor names).
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace engine::input
