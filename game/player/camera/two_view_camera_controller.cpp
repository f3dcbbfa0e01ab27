/*
 * Switches between two virtual cameras by swapping their priorities and sends the scaled look to
 * whichever view currentMode names. Input is read in Update, where a toggle may change the mode;
 * the base LateUpdate then calls ApplyCamRotation, so the same frame's look already moves the new
 * view. Each view keeps its own angles, and pitch is handed over at the switch.
 */
#include "player/camera/two_view_camera_controller.h"

#include "engine/core/time.h"
#include "engine/core/type_registry.h"
#include "engine/input/input_action.h"
#include "engine/math/mathf.h"
#include "input/InputGetKeys.h"

void TwoViewCameraController::ProcessInputs(engine::Vector2& look, float& zoom) {
  ReadLookAndZoom(look, zoom);
  const engine::input::InputAction* toggle = InputGetKeys::Global().ToggleCamera();
  if (toggle != nullptr && toggle->WasPressedThisFrame()) ToggleCamera();
}

void TwoViewCameraController::ToggleCamera() {
  SetCameraMode(currentMode == ECameraMode::FirstPerson ? ECameraMode::ThirdPerson : ECameraMode::FirstPerson);
}

void TwoViewCameraController::SetCameraMode(ECameraMode mode) {
  currentMode = mode;
  if (mode == ECameraMode::FirstPerson) {
    ActivateFirstPerson();
  } else {
    ActivateThirdPerson();
  }
}

void TwoViewCameraController::ActivateFirstPerson() {
  if (virtualCamera) virtualCamera->priority = inactivePriority;
  if (firstPersonCamera) firstPersonCamera->priority = activePriority;
  // First person begins straight ahead of the pivot's parent, keeping the third-person pitch as
  // far as its own limits allow.
  fpsLocalYaw = 0.0f;
  fpsLocalPitch = engine::Mathf::Clamp(targetPitch, fpsBottomClamp, fpsTopClamp);
}

void TwoViewCameraController::ActivateThirdPerson() {
  if (virtualCamera) virtualCamera->priority = activePriority;
  if (firstPersonCamera) firstPersonCamera->priority = inactivePriority;
  // The ranges differ, so a first-person pitch of 70 comes back as 45 under the default limits.
  // targetYaw is untouched, and the orbit resumes at its earlier heading.
  targetPitch = engine::Mathf::Clamp(fpsLocalPitch, bottomClamp, topClamp);
  if (firstPersonPivot) firstPersonPivot->SetLocalRotation(engine::Quaternion::identity());
}

void TwoViewCameraController::ApplyCamRotation() {
  if (currentMode == ECameraMode::FirstPerson) {
    // Vertical is negated here because the rotation methods add their arguments, while the base
    // class subtracts it.
    ApplyFirstPersonRotation(horizontal, -vertical, 0.0f);
    return;
  }
  ApplyThirdPersonRotation(horizontal, -vertical, 0.0f);
  if (controlDistanceWithInput) currentCamDistance = SetupDistance();
}

void TwoViewCameraController::ApplyThirdPersonRotation(float x, float y, float z) {
  if (x * x + y * y + z * z >= currentMinAxisLimit) {
    targetYaw += x;
    targetPitch += y;
  }
  ApplyOrbit();
}

void TwoViewCameraController::ApplyFirstPersonRotation(float x, float y, float z) {
  engine::Transform* pivot = firstPersonPivot.get();
  if (pivot == nullptr) return;
  if (x * x + y * y + z * z >= currentMinAxisLimit) {
    fpsLocalYaw += x;
    fpsLocalPitch += y;
  }
  // Clamping the stored angles keeps look input from building up beyond the limits.
  fpsLocalPitch = engine::Mathf::Clamp(fpsLocalPitch, fpsBottomClamp, fpsTopClamp);
  fpsLocalYaw = engine::Mathf::Clamp(fpsLocalYaw, -fpsYawLimit, fpsYawLimit);
  const engine::Quaternion target = engine::Quaternion::Euler(fpsLocalPitch, fpsLocalYaw, 0.0f);
  pivot->SetLocalRotation(setSmooth ? engine::Quaternion::Slerp(pivot->localRotation(), target,
                                                                 sensiSmooth * engine::Time::deltaTime())
                                    : target);
  // Built from the recorded origin, not the pivot's present position, so the offset never
  // accumulates. At yaw 0 with the default offset, the pivot sits 0.3 m along local x from its
  // origin.
  pivot->SetLocalPosition(pivotOriginLocalPos +
                          engine::Quaternion::AngleAxis(fpsLocalYaw, engine::Vector3::up()) * shoulderOffset);
  // Keeps currentCamRot following the live view, as ApplyOrbit does in third person.
  currentCamRot = pivot->rotation();
}

void TwoViewCameraController::TakePivotOrigin() {
  if (firstPersonPivot) pivotOriginLocalPos = firstPersonPivot->localPosition();
}

void TwoViewCameraController::Reflect(engine::TypeBuilder<TwoViewCameraController>& t) {
  t.Base<BaseCameraController>();
  t.Field("firstPersonCamera", &TwoViewCameraController::firstPersonCamera);
  t.Field("firstPersonPivot", &TwoViewCameraController::firstPersonPivot);
  t.Field("shoulderOffset", &TwoViewCameraController::shoulderOffset);
  t.Field("fpsTopClamp", &TwoViewCameraController::fpsTopClamp);
  t.Field("fpsBottomClamp", &TwoViewCameraController::fpsBottomClamp);
  t.Field("fpsYawLimit", &TwoViewCameraController::fpsYawLimit);
  t.Field("activePriority", &TwoViewCameraController::activePriority);
  t.Field("inactivePriority", &TwoViewCameraController::inactivePriority);
  t.Operation("ToggleCamera", &TwoViewCameraController::ToggleCamera);
}
