#pragma once
// ControllerManager: the mouse, gamepad and mobile look sensitivities (inspector range 0 to 1.5).
// It does not persist them: the sensitivity options load their own stored values and push them in.
#include "engine/core/type_builder_fwd.h"

namespace GameManager {

class ControllerManager {
 public:
  float mouseSensitivity = 0.25f;
  float gamepadSensitivity = 0.25f;
  float mobileSensitivity = 0.25f;

  float GetMouseSensitivity() const { return mouseSensitivity; }
  float GetGamepadSensitivity() const { return gamepadSensitivity; }
  float GetMobileSensitivity() const { return mobileSensitivity; }
  // Each stores its argument in the field of its own name and returns it.
  float SetMouseSensitivity(float value) { return mouseSensitivity = value; }
  float SetGamepadSensitivity(float value) { return gamepadSensitivity = value; }
  float SetMobileSensitivity(float value) { return mobileSensitivity = value; }

  static void Reflect(engine::TypeBuilder<ControllerManager>& t);
};

}  // namespace GameManager
