#pragma once
// The input system: owns the devices and the action assets and turns queued device writes
// into this frame's device and action states, once per frame (Update, the first step of the
// frame). Readers in between see one consistent state, so "pressed this frame" means pressed
// since the previous Update.
//
// The virtual-device calls (Press, Release, SetValue by full control path) are how tests, the
// input replay and the autopilot drive the game: they press the same controls a player would.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/callback_list.h"
#include "engine/input/control_layout.h"
#include "engine/input/input_action_asset.h"
#include "engine/input/input_device.h"
#include "engine/math/vector2.h"

namespace engine::input {

struct InputSettings {
  // A button is pressed at this actuation and released below pressPoint * releaseFactor, so a
  // trigger resting near the press point does not flicker.
  float defaultPressPoint = 0.5f;
  float releaseFactor = 0.75f;
};

class InputSystem {
 public:
  InputSystem();
  ~InputSystem();
  InputSystem(const InputSystem&) = delete;
  InputSystem& operator=(const InputSystem&) = delete;

  InputSettings& settings() { return settings_; }
  const InputSettings& settings() const { return settings_; }

  // Devices. Adding or removing one raises the device-change notification (a removed device is
  // still readable inside the notification).
  InputDevice& AddDevice(DeviceKind kind, std::string name = "");
  void RemoveDevice(InputDevice& device);
  const std::vector<InputDevice*>& devices() const { return deviceViews_; }
  std::vector<InputDevice*> DevicesOf(DeviceKind kind) const;
  // The first device of the kind, or null.
  InputDevice* FirstOf(DeviceKind kind) const;
  InputDevice* FindDevice(int deviceId) const;
  // One keyboard, mouse, gamepad and touchscreen, for headless runs and tests; a kind that
  // already has a device (a window's real keyboard and mouse) gets none.
  void AddVirtualDevices();
  CallbackList<InputDevice&, InputDeviceChange> onDeviceChange;

  // Assets.
  // Parses an asset (InputActionAsset::FromJson) and adds it.
  Result<std::shared_ptr<InputActionAsset>> LoadAsset(std::string_view json, std::string_view sourceName = "");
  void AddAsset(const std::shared_ptr<InputActionAsset>& asset);
  // Disables the asset and stops feeding it.
  void RemoveAsset(InputActionAsset& asset);
  const std::vector<std::shared_ptr<InputActionAsset>>& assets() const { return assets_; }

  // Samples: applies the queued writes in order, updating the actions after each, and starts
  // a new input frame.
  void Update();
  // Number of Update calls so far.
  std::uint64_t updateCount() const { return updateCount_; }

  // Virtual device: full paths "<Keyboard>/w", "<Gamepad>/leftStick/x", "<Mouse>/scroll/y".
  // The first connected device of the kind takes the write. A path that names no control, or
  // a kind with no device connected, reports an error and returns false.
  bool Press(std::string_view path);
  bool Release(std::string_view path);
  bool SetValue(std::string_view path, float value);
  bool SetValue(std::string_view path, Vector2 value);

  // Where errors of the virtual-device calls go; by default the engine log.
  void set_errorHandler(std::function<void(std::string_view)> handler) { errorHandler_ = std::move(handler); }

  // Used by devices.
  void QueueSlot(InputDevice& device, int slot, float value);
  void ReportError(std::string_view text) const;

 private:
  struct QueuedWrite {
    int deviceId;
    int slot;
    float value;
  };
  bool ResolvePath(std::string_view path, InputDevice*& device, int& control);
  // A path's device kind and control depend on its text alone (the layouts never change), so
  // the paths named last are kept with their answer: drivers name the same few every frame.
  struct KnownPath {
    std::array<char, 40> text{};
    std::size_t size = 0;  // 0: empty entry
    DeviceKind kind = DeviceKind::Keyboard;
    int control = -1;
  };
  std::array<KnownPath, 8> knownPaths_{};
  std::size_t nextKnownPath_ = 0;
  void ApplySlot(InputDevice& device, int slot, float value);
  void ResolveAssets();

  InputSettings settings_;
  std::vector<std::unique_ptr<InputDevice>> devices_;
  std::vector<InputDevice*> deviceViews_;
  std::vector<std::shared_ptr<InputActionAsset>> assets_;
  std::vector<QueuedWrite> queue_;
  // Scratch of Update and ApplySlot, kept so a frame allocates nothing.
  std::vector<QueuedWrite> applying_;
  std::vector<int> deviceIds_;
  std::vector<std::shared_ptr<InputActionAsset>> applyingAssets_;
  // Accumulating slots written in the current sample, as (device id, slot).
  std::vector<std::pair<int, int>> accumulated_;
  std::uint64_t updateCount_ = 0;
  std::uint64_t removals_ = 0;  // devices removed so far: until it grows, every device is there
  int nextDeviceId_ = 1;
  std::function<void(std::string_view)> errorHandler_;
};

// Splits "<Kind>/control/path"; false when the text has no "<...>/" prefix.
bool SplitControlPath(std::string_view path, std::string_view& kindName, std::string_view& controlPath);

}  // namespace engine::input
