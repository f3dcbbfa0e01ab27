#pragma once
// The player camera with a second, first-person view: a virtual camera on a pivot at the
// rider's head. The live view is the virtual camera with the higher priority. In first person
// the look input turns the pivot (pitch and yaw within their limits, the pivot shifted by the
// shoulder offset turned with the yaw) and the zoom rests; switching back to third person
// carries the pitch over. CamControllerTenLevels and FpsCamera are its two forms.
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "player/camera/base_camera_controller.h"
#include "player/camera/camera_mode.h"

class TwoViewCameraController : public BaseCameraController {
 public:
  engine::Ref<engine::VirtualCamera> firstPersonCamera;
  engine::Ref<engine::Transform> firstPersonPivot;  // at the rider's head
  engine::Vector3 shoulderOffset{0.3f, 0.0f, 0.0f};  // metres, turned with the first-person yaw
  engine::Vector3 pivotOriginLocalPos;              // the pivot's authored local position, taken at start
  float fpsTopClamp = 80.0f;
  float fpsBottomClamp = -80.0f;
  float fpsYawLimit = 90.0f;
  int activePriority = 20;
  int inactivePriority = 5;
  ECameraMode currentMode = ECameraMode::ThirdPerson;
  float fpsLocalPitch = 0.0f;
  float fpsLocalYaw = 0.0f;

  ECameraMode CurrentMode() const { return currentMode; }

  // Look = MouseDelta, zoom = MouseScroll (map Global); ToggleCamera pressed this frame switches
  // the view.
  void ProcessInputs(engine::Vector2& look, float& zoom) override;
  void ApplyCamRotation() override;

  void SetCameraMode(ECameraMode mode);
  void ToggleCamera();
  void ActivateFirstPerson();
  void ActivateThirdPerson();
  void ApplyFirstPersonRotation(float x, float y, float z);
  void ApplyThirdPersonRotation(float x, float y, float z);

  static void Reflect(engine::TypeBuilder<TwoViewCameraController>& t);

 protected:
  // Remembers the pivot's authored local position.
  void TakePivotOrigin();
};
