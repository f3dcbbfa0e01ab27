#pragma once
// One input device: this frame's state of every control of its kind. The state changes only
// when the input system samples (the first step of a frame); writes made between samples,
// by a backend or through the virtual-device calls, wait in the system's queue until then.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/control_layout.h"
#include "engine/math/vector2.h"

namespace engine::input {

class InputSystem;

enum class InputDeviceChange { Added, Removed };

class InputDevice {
 public:
  InputDevice(InputSystem& system, DeviceKind kind, std::string name, int id);
  InputDevice(const InputDevice&) = delete;
  InputDevice& operator=(const InputDevice&) = delete;

  DeviceKind kind() const { return kind_; }
  const std::string& name() const { return name_; }
  // Unique within the system, increasing in the order devices were added.
  int deviceId() const { return id_; }
  const DeviceLayout& layout() const { return *layout_; }
  InputSystem& system() const { return *system_; }

  // This frame's state. Button controls read 0..1, axes -1..1 (sticks) or any amount (delta).
  float ReadFloat(int control) const;
  Vector2 ReadVector2(int control) const;
  // How far the control is actuated: |value| or the length of a two-axis value.
  float Magnitude(int control) const;
  float ReadSlot(int slot) const { return state_[static_cast<std::size_t>(slot)]; }
  // Grows with every write to the state: equal counts read the same state.
  std::uint64_t stateWrites() const { return stateWrites_; }
  // By path below the device ("w", "leftStick/x"); an unknown path reads 0.
  float ReadFloat(std::string_view path) const;
  Vector2 ReadVector2(std::string_view path) const;
  bool IsHeld(std::string_view path, float pressPoint = 0.5f) const;
  // Held now and not at the previous sample: pressed this frame (a device added this frame
  // counts as released before).
  bool WasPressedThisFrame(std::string_view path, float pressPoint = 0.5f) const;
  // The full path of a control: "<Gamepad>/leftStick/x".
  std::string ControlPath(int control) const;

  // Queues a new value for a control; it becomes the state at the next sample. Writing a
  // half-axis or a side-less key writes the controls under it ("shift" writes the left shift,
  // "leftStick/left" writes a negative x). Returns false for a two-axis value on a one-axis
  // control. Delta and scroll amounts written in one frame add up.
  bool QueueValue(int control, float value);
  bool QueueValue(int control, Vector2 value);

 private:
  friend class InputSystem;
  void SetSlot(int slot, float value) {
    state_[static_cast<std::size_t>(slot)] = value;
    ++stateWrites_;
  }
  float ReadFloatFrom(const std::vector<float>& slots, int control) const;
  Vector2 ReadVector2From(const std::vector<float>& slots, int control) const;
  float MagnitudeFrom(const std::vector<float>& slots, int control) const;
  // The state becomes the previous sample's, before a new sample changes it.
  void KeepPreviousSample() { previous_ = state_; }
  // The value a slot will hold once the queue is applied (for non-accumulating slots).
  float PendingSlot(int slot) const { return pending_[static_cast<std::size_t>(slot)]; }
  void SetPendingSlot(int slot, float value) { pending_[static_cast<std::size_t>(slot)] = value; }

  InputSystem* system_;
  DeviceKind kind_;
  std::string name_;
  int id_;
  const DeviceLayout* layout_;
  std::vector<float> state_;
  std::vector<float> pending_;
  std::vector<float> previous_;  // the state of the sample before this frame's
  std::uint64_t stateWrites_ = 0;
  // stateWrites_ when every accumulating slot was last seen at 0 (none: the maximum).
  std::uint64_t accumulatingZeroAt_ = UINT64_MAX;
};

}  // namespace engine::input
