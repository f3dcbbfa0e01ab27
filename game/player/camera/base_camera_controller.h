#pragma once
// BaseCameraController: the player camera. Each frame it reads look and zoom input and scales
// the look by the sensitivity of the device that drives it (the game manager's
// ControllerManager; the local factors without a game manager); late in the frame it turns the
// follow target (whose rotation carries the third-person orbit), sets the zoom distance on the
// virtual camera's third-person body and the lens field of view. The rig driver on the main
// camera then moves the camera, after every LateUpdate.
//
// Angles in degrees (a positive pitch looks down), distances in metres, rates per second.
#include "engine/camera/camera.h"
#include "engine/camera/camera_rig_driver.h"
#include "engine/camera/third_person_follow.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

class BasePlayerRef;

namespace engine::input {
class InputAction;
}

class BaseCameraController : public engine::Behaviour {
 public:
  // --- the rig (authoring data)
  engine::Ref<engine::VirtualCamera> virtualCamera;  // the third-person virtual camera
  engine::Ref<engine::Camera> mainCamera;            // the rendering camera the rig drives
  engine::Ref<engine::Transform> currentCamFollow;   // follow target; its rotation carries the orbit
  engine::Ref<engine::Transform> currentCamLookAt;
  engine::Ref<BasePlayerRef> player;
  // Taken at creation: the main camera's rig driver and the virtual camera's body.
  engine::Ref<engine::CameraRigDriver> mainCameraBrain;
  engine::Ref<engine::ThirdPersonFollow> thirdPersonFollow;

  // --- zoom
  float minCamDistance = 3.0f;
  float maxCamDistance = 10.0f;
  float currentCamDistance = 4.2f;
  bool controlDistanceWithInput = true;
  float zoomSensitivity = 1.0f;  // metres per unit of zoom input

  // --- input of this frame
  engine::Vector2 mouseDeltaInput;
  float scrollInput = 0.0f;

  // --- lens, damping, orbit
  engine::Vector3 _originalDamping{0.2f, 0.2f, 1.0f};  // follow damping from the second frame on, seconds
  bool dampingSetted = false;                           // the first late update has passed
  float currentFOV = 60.0f;
  float topClamp = 45.0f;
  float bottomClamp = -30.0f;
  bool enableStartVerticalRot = true;
  float startVerticalRot = -20.0f;
  float startHorizontalRot = 0.0f;
  engine::Quaternion currentCamRot;
  // Look factors without a game manager (and for devices that are neither mouse nor gamepad).
  float localSensivityX = 0.2f;
  float localSensivityY = 0.2f;
  bool setSmooth = false;
  float sensiSmooth = 15.0f;           // per second
  float currentMinAxisLimit = 0.01f;   // squared look length below which look input is ignored
  float targetYaw = 0.0f;
  float targetPitch = 0.0f;
  // Scaled look input of this frame.
  float vertical = 0.0f;
  float horizontal = 0.0f;

  // --- read-only properties
  engine::Transform* CurrentCamFollow() const { return currentCamFollow.get(); }
  engine::Transform* CurrentCamLookAt() const { return currentCamLookAt.get(); }
  BasePlayerRef* PlayerRef() const;
  engine::Camera* MainCamera() const { return mainCamera.get(); }
  engine::VirtualCamera* VirtualCamera() const { return virtualCamera.get(); }
  engine::CameraRigDriver* MainCameraBrain() const { return mainCameraBrain.get(); }
  engine::ThirdPersonFollow* ThirdPersonFollow() const { return thirdPersonFollow.get(); }
  float MinCamDistance() const { return minCamDistance; }
  float MaxCamDistance() const { return maxCamDistance; }
  float ZoomSensitivity() const { return zoomSensitivity; }
  float CurrentCamDistance() const { return currentCamDistance; }
  engine::Vector3 OriginalDamping() const { return _originalDamping; }
  bool DampingSetted() const { return dampingSetted; }
  float CurrentFOV() const { return currentFOV; }
  float TopClamp() const { return topClamp; }
  float BottomClamp() const { return bottomClamp; }
  float StartVerticalRot() const { return startVerticalRot; }
  float StartHorizontalRot() const { return startHorizontalRot; }
  engine::Quaternion CurrentCamRot() const { return currentCamRot; }
  bool SetSmooth() const { return setSmooth; }
  float SensiSmooth() const { return sensiSmooth; }
  float CurrentMinAxisLimit() const { return currentMinAxisLimit; }
  float Vertical() const { return vertical; }
  float Horizontal() const { return horizontal; }
  float TargetYaw() const { return targetYaw; }
  float TargetPitch() const { return targetPitch; }

  // --- hooks
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;

  // This frame's look vector and zoom amount.
  virtual void ProcessInputs(engine::Vector2& look, float& zoom) = 0;
  virtual void ApplyCamRotation();
  // The distance after this frame's zoom: the wanted distance clamped to the zoom range,
  // approached by frame time x 10 of the gap.
  virtual float SetupDistance();
  // `target` when `smooth` is off, else the spherical step from `current` toward it by
  // sensiSmooth x frame time.
  virtual engine::Quaternion SmoothRot(engine::Quaternion current, engine::Quaternion target, bool smooth);
  // Wraps once into -360..360, then clamps to [min, max].
  virtual float ClampAngle(float angle, float min, float max);

  // Sets the distance, clamped to the zoom range.
  void SetDistance(float distance);

  static void Reflect(engine::TypeBuilder<BaseCameraController>& t);

 protected:
  // The base start steps: lens, follow and look-at targets, start rotation, first rotation.
  void BaseStart();
  // Turns the follow target to the orbit's pitch and yaw (pitch clamped to the third-person range).
  void ApplyOrbit();
  // The look action whose active device picks the sensitivity.
  static const engine::input::InputAction* LookAction();
  // This frame's MouseDelta and MouseScroll of map Global (zero before the input set exists).
  static void ReadLookAndZoom(engine::Vector2& look, float& zoom);
  // Whether the rig's parts exist (reported once at creation).
  bool hasRig_ = false;
};
