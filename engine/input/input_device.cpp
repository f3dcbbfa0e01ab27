/*
 * Turns a flat array of float slots into named controls and back. Reads go through the layout's
 * ControlDef, which derives a control from one or two slots or, for a vector, from two other
 * controls. Writes do not touch the current state: QueueValue splits a value into slot writes and
 * hands them to the input system, which applies them in its next Update. The current and previous
 * samples are read by the same code, so a press is found by comparing the two.
 */
#include "engine/input/input_device.h"

#include <algorithm>

#include "engine/input/input_system.h"

namespace engine::input {

// pending_ and previous_ are copies of state_, and state_ is sized from layout_, so the members
// must be declared in that order.
InputDevice::InputDevice(InputSystem& system, DeviceKind kind, std::string name, int id)
    : system_(&system),
      kind_(kind),
      name_(std::move(name)),
      id_(id),
      layout_(&DeviceLayout::For(kind)),
      state_(static_cast<std::size_t>(layout_->slotCount()), 0.0f),
      pending_(state_),
      previous_(state_) {}

float InputDevice::ReadFloatFrom(const std::vector<float>& slots, int control) const {
  const ControlDef& c = layout_->control(control);
  const auto slot = [&slots](int index) { return slots[static_cast<std::size_t>(index)]; };
  switch (c.read) {
    case ControlDef::Read::Slot: return slot(c.a);
    // With the slot at -0.6, the half with sign -1 reads 0.6 and the half with sign 1 reads 0.
    case ControlDef::Read::HalfAxis: return std::max(0.0f, c.sign * slot(c.a));
    case ControlDef::Read::MaxOf: return std::max(slot(c.a), slot(c.b));
    case ControlDef::Read::Difference: return slot(c.a) - slot(c.b);
    case ControlDef::Read::Vector2: return ReadVector2From(slots, control).magnitude();
  }
  return 0.0f;
}

Vector2 InputDevice::ReadVector2From(const std::vector<float>& slots, int control) const {
  const ControlDef& c = layout_->control(control);
  // For a vector, a and b are control indices, not slot indices, so each axis is read by its own
  // rule.
  if (c.read == ControlDef::Read::Vector2) return {ReadFloatFrom(slots, c.a), ReadFloatFrom(slots, c.b)};
  return {ReadFloatFrom(slots, control), 0.0f};
}

float InputDevice::MagnitudeFrom(const std::vector<float>& slots, int control) const {
  const ControlDef& c = layout_->control(control);
  if (c.read == ControlDef::Read::Vector2) return ReadVector2From(slots, control).magnitude();
  // A raw slot or a difference can be negative, and the sign must not count against a press point.
  return Mathf::Abs(ReadFloatFrom(slots, control));
}

float InputDevice::ReadFloat(int control) const { return ReadFloatFrom(state_, control); }

Vector2 InputDevice::ReadVector2(int control) const { return ReadVector2From(state_, control); }

float InputDevice::Magnitude(int control) const { return MagnitudeFrom(state_, control); }

bool InputDevice::WasPressedThisFrame(std::string_view path, float pressPoint) const {
  const int control = layout_->FindControl(path);
  // With a press point of 0.5, a step from 0.3 to 0.7 is a press, while 0.6 to 0.7 is not.
  return control >= 0 && MagnitudeFrom(state_, control) >= pressPoint && MagnitudeFrom(previous_, control) < pressPoint;
}

float InputDevice::ReadFloat(std::string_view path) const {
  const int control = layout_->FindControl(path);
  return control >= 0 ? ReadFloat(control) : 0.0f;
}

Vector2 InputDevice::ReadVector2(std::string_view path) const {
  const int control = layout_->FindControl(path);
  return control >= 0 ? ReadVector2(control) : Vector2{};
}

bool InputDevice::IsHeld(std::string_view path, float pressPoint) const {
  const int control = layout_->FindControl(path);
  return control >= 0 && Magnitude(control) >= pressPoint;
}

std::string InputDevice::ControlPath(int control) const {
  return std::string("<") + DeviceKindName(kind_) + ">/" + layout_->control(control).path;
}

bool InputDevice::QueueValue(int control, float value) {
  const ControlDef& c = layout_->control(control);
  switch (c.read) {
    case ControlDef::Read::Slot:
      system_->QueueSlot(*this, c.a, value);
      return true;
    // The release test reads the pending slot, so writes queued earlier in the frame count: with
    // -1 pending, releasing the half with sign 1 gives 1 * -1 and queues nothing.
    case ControlDef::Read::HalfAxis:
      // Releasing one direction leaves the axis alone when it points the other way.
      if (value > 0.0f) {
        system_->QueueSlot(*this, c.a, c.sign * value);
      } else if (c.sign * PendingSlot(c.a) > 0.0f) {
        system_->QueueSlot(*this, c.a, 0.0f);
      }
      return true;
    case ControlDef::Read::MaxOf:
      // Pressing the side-less key presses its left key; releasing it releases both.
      system_->QueueSlot(*this, c.a, value);
      if (value == 0.0f) system_->QueueSlot(*this, c.b, 0.0f);
      return true;
    // A value of -0.4 queues 0 for a and 0.4 for b, so reading a - b gives -0.4 back.
    case ControlDef::Read::Difference:
      system_->QueueSlot(*this, c.a, std::max(0.0f, value));
      system_->QueueSlot(*this, c.b, std::max(0.0f, -value));
      return true;
    case ControlDef::Read::Vector2:
      return false;
  }
  return false;
}

// A control that takes one value accepts a vector whose y is 0 and uses x.
bool InputDevice::QueueValue(int control, Vector2 value) {
  const ControlDef& c = layout_->control(control);
  if (c.read != ControlDef::Read::Vector2) {
    if (value.y != 0.0f) return false;
    return QueueValue(control, value.x);
  }
  return QueueValue(c.a, value.x) && QueueValue(c.b, value.y);
}

}  // namespace engine::input
