#pragma once
// GamepadCursorUI: a software cursor for gamepads. An image that the left stick moves over the
// screen at `sensitivity` pixels per second at full deflection and whose south button clicks the
// UI element under it through the pointer events, switching with the system mouse cursor by the
// device last used.
//
// Its steps (switch detection, motion, click) run each frame only when `followDevices` is set;
// otherwise the per-frame step keeps the image hidden and the system cursor visible.
#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/math/vector2.h"

namespace engine::input {
class InputDevice;
enum class InputDeviceChange;
}  // namespace engine::input

namespace engine::ui {
class Image;
}

namespace OldUIManager {

class GamepadCursorUI final : public engine::Behaviour {
 public:
  enum class EInputMode : std::int32_t { Mouse = 0, Gamepad = 1 };

  engine::Ref<engine::ui::Image> cursorImage;
  float sensitivity = 1000.0f;   // pixels per second at full stick deflection
  float stickThreshold = 0.1f;   // stick deflection (vector length) that counts as gamepad use
  float mouseThreshold = 5.0f;   // pixels of mouse movement that count as mouse use
  // Authored, not used by code: the scroll action ("Map/Action") and the virtual-mouse component.
  std::string scrollWheelAction;
  engine::Ref<engine::Component> virtualMouseInput;
  EInputMode currentMode = EInputMode::Mouse;
  engine::Vector2 _cursorPosition;
  engine::Vector2 _lastMousePosition;
  // Run the switch detection, the motion and the click every frame.
  bool followDevices = false;

  float GetCursorSensitivity() const { return sensitivity; }
  float SetCursorSensitivity(float value) { return sensitivity = value; }

  void SetInputMode(EInputMode mode);
  void OnDeviceChange(engine::input::InputDevice& device, engine::input::InputDeviceChange change);
  void DetectInputSwitch();
  void UpdateGamepadCursor();
  // Sends enter, down, click, up and exit to the first UI element under `position` (pixels).
  void SendClick(engine::Vector2 position);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  static void Reflect(engine::TypeBuilder<GamepadCursorUI>& t);

 private:
  void ShowImage(bool shown);
  void PlaceImage();

};

}  // namespace OldUIManager
