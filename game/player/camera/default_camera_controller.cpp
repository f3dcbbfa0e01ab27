/*
 * Fills the base camera's input hook with the shared look and scroll readings; the rest is
 * inherited.
 */
#include "player/camera/default_camera_controller.h"

#include "engine/core/type_registry.h"

void DefaultCameraController::ProcessInputs(engine::Vector2& look, float& zoom) { ReadLookAndZoom(look, zoom); }

void DefaultCameraController::Reflect(engine::TypeBuilder<DefaultCameraController>& t) {
  t.Base<BaseCameraController>();
}
