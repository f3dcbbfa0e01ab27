/*
 * Sets up both views at start and registers a DebugToggle operation that switches between them.
 */
#include "player/camera/fps_camera.h"

#include "engine/core/type_registry.h"

void FpsCamera::Start() {
  BaseStart();
  TakePivotOrigin();
  SetCameraMode(ECameraMode::ThirdPerson);
}

void FpsCamera::Reflect(engine::TypeBuilder<FpsCamera>& t) {
  t.Base<TwoViewCameraController>();
  t.Operation("DebugToggle", &FpsCamera::DebugToggle);
}
