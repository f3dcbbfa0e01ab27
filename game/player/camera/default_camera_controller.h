#pragma once
// The third-person camera alone: look from MouseDelta, zoom from MouseScroll (map Global).
#include "engine/core/type_builder_fwd.h"
#include "player/camera/base_camera_controller.h"

class DefaultCameraController : public BaseCameraController {
 public:
  void ProcessInputs(engine::Vector2& look, float& zoom) override;

  static void Reflect(engine::TypeBuilder<DefaultCameraController>& t);
};
