#pragma once
// The two views without persistence: the base start, then the pivot's origin, and always the
// third-person view first.
#include "engine/core/type_builder_fwd.h"
#include "player/camera/two_view_camera_controller.h"

class FpsCamera : public TwoViewCameraController {
 public:
  void Start() override;
  // Switches the view (a developer binding).
  void DebugToggle() { ToggleCamera(); }

  static void Reflect(engine::TypeBuilder<FpsCamera>& t);
};
