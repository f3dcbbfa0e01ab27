/*
 * Turns look and zoom input into an orbiting third-person view by rotating a follow target and
 * writing distance and field of view to the virtual camera. Awake collects the rig parts and sets
 * hasRig_, which BaseStart, Update and LateUpdate check before they touch those parts. Update
 * stores the scaled look in horizontal and vertical; LateUpdate adds it to targetYaw and
 * targetPitch and writes the result to the rig. A derived class supplies the raw input through
 * ProcessInputs and can replace ApplyCamRotation to steer another view.
 */
#include "player/camera/base_camera_controller.h"

#include "core/manager/modular_game_manager.h"
#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/type_registry.h"
#include "engine/input/input_action.h"
#include "engine/input/input_device.h"
#include "engine/math/mathf.h"
#include "input/InputGetKeys.h"
#include "player/base_player_ref.h"

BasePlayerRef* BaseCameraController::PlayerRef() const { return player.get(); }

const engine::input::InputAction* BaseCameraController::LookAction() { return InputGetKeys::Global().MouseDelta(); }

void BaseCameraController::ReadLookAndZoom(engine::Vector2& look, float& zoom) {
  const engine::input::InputAction* lookAction = LookAction();
  const engine::input::InputAction* zoomAction = InputGetKeys::Global().MouseScroll();
  look = lookAction != nullptr ? lookAction->ReadVector2() : engine::Vector2{};
  zoom = zoomAction != nullptr ? zoomAction->ReadFloat() : 0.0f;
}

void BaseCameraController::Awake() {
  if (engine::Camera* camera = mainCamera.get()) mainCameraBrain = camera->GetComponent<engine::CameraRigDriver>();
  if (engine::VirtualCamera* vcam = virtualCamera.get()) thirdPersonFollow = vcam->GetComponent<engine::ThirdPersonFollow>();
  // thirdPersonFollow is found through virtualCamera, so this test covers that reference as well.
  // currentCamLookAt is left out, so a missing look-at target does not stop the camera.
  hasRig_ = mainCameraBrain && thirdPersonFollow && currentCamFollow;
  if (!hasRig_) {
    engine::LogError(engine::Format("{0} em {1}: mainCamera com seu driver, virtualCamera com o corpo de terceira pessoa "
                                    "ou currentCamFollow não referenciado; a câmera fica parada.",
                                    typeName(), gameObject().name()),
                     this);
    return;
  }
  // The driver has to run late because LateUpdate turns the follow target; an earlier pass would
  // show the previous frame's orbit.
  mainCameraBrain->updateMethod = engine::RigUpdateMethod::LateUpdate;
}

void BaseCameraController::Start() { BaseStart(); }

void BaseCameraController::BaseStart() {
  if (!hasRig_) return;
  virtualCamera->lens.fieldOfView = currentFOV;
  virtualCamera->follow = currentCamFollow;
  virtualCamera->lookAt = currentCamLookAt;
  // The start angles travel through the look fields, so ApplyCamRotation adds them as if they were
  // input. With the defaults, vertical -20 has a squared length of 400, far above the 0.01 limit,
  // and moves targetPitch from 0 to +20.
  if (enableStartVerticalRot) {
    vertical = startVerticalRot;
    horizontal = startHorizontalRot;
  }
  ApplyCamRotation();
}

void BaseCameraController::Update() {
  if (!hasRig_) return;
  ProcessInputs(mouseDeltaInput, scrollInput);
  float factorX = localSensivityX;
  float factorY = localSensivityY;
  if (GameManager::ModularGameManager* gm = GameManager::ModularGameManager::instance.get()) {
    const GameManager::ControllerManager& sensitivities = gm->ControllerManager();
    const engine::input::InputAction* look = LookAction();
    const engine::input::InputDevice* device = look != nullptr ? look->activeDevice() : nullptr;
    if (device != nullptr && device->kind() == engine::input::DeviceKind::Mouse) {
      factorX = factorY = sensitivities.mouseSensitivity;
    } else if (device != nullptr && device->kind() == engine::input::DeviceKind::Gamepad) {
      // A held stick keeps reporting its deflection, so its turn is scaled by frame time to stay
      // even across frame rates. A sensitivity of 1 at 0.02 s gives a factor of 10.
      factorX = factorY = sensitivities.gamepadSensitivity * 500.0f * engine::Time::deltaTime();
    }
    // Tested last so that touch replaces both the look read by ProcessInputs and the factor picked
    // by device.
    if (gm->CurrentPlatform() == GameManager::EPlatform::Mobile) {
      const engine::input::InputAction* touch = InputGetKeys::Global().TouchDelta();
      mouseDeltaInput = touch != nullptr ? touch->ReadVector2() : engine::Vector2{};
      engine::Log(engine::Format("Mobile Input: ({0:F2}, {1:F2})", mouseDeltaInput.x, mouseDeltaInput.y));
      factorX = factorY = sensitivities.mobileSensitivity;
    }
  }
  // Assigned rather than added, so a frame without look leaves zero here and the start angles from
  // BaseStart are not applied a second time.
  horizontal = factorX * mouseDeltaInput.x;
  vertical = factorY * mouseDeltaInput.y;
}

void BaseCameraController::LateUpdate() {
  if (!hasRig_) return;
  // Runs before the distance is written, since the zoom step inside it may change
  // currentCamDistance.
  ApplyCamRotation();
  thirdPersonFollow->cameraDistance = currentCamDistance;
  virtualCamera->lens.fieldOfView = currentFOV;
  // The first frame keeps the rig's own damping, so the camera lands on the chair at once.
  if (dampingSetted) thirdPersonFollow->damping = _originalDamping;
  dampingSetted = true;
}

void BaseCameraController::ApplyCamRotation() {
  // The limit applies to the scaled look: at a factor of 0.2, a delta of 0.4 gives 0.0064 and is
  // dropped, while a delta of 1 gives 0.04 and turns the camera.
  if (horizontal * horizontal + vertical * vertical >= currentMinAxisLimit) {
    targetYaw += horizontal;
    targetPitch -= vertical;
  }
  // Called without look input too, so that smoothing keeps closing on the target angles.
  ApplyOrbit();
  if (controlDistanceWithInput) currentCamDistance = SetupDistance();
}

void BaseCameraController::ApplyOrbit() {
  // The clamped value is stored back, so input pushed past a limit does not pile up and reversing
  // the look responds at once.
  targetPitch = ClampAngle(targetPitch, bottomClamp, topClamp);
  engine::Transform& follow = *currentCamFollow;
  currentCamRot = SmoothRot(follow.rotation(), engine::Quaternion::Euler(targetPitch, targetYaw, 0.0f), setSmooth);
  follow.SetRotation(currentCamRot);
}

float BaseCameraController::SetupDistance() {
  // The wanted distance is worked out anew from the current one, so without scroll the zoom rests,
  // unless the distance lies outside the range and is eased back in. From 4.2 m, a scroll of 1
  // wants 3.2 m, and a 0.02 s frame covers 0.2 of the gap, giving 4.0 m.
  const float wanted =
      engine::Mathf::Clamp(currentCamDistance - scrollInput * zoomSensitivity, minCamDistance, maxCamDistance);
  return currentCamDistance + (wanted - currentCamDistance) * engine::Mathf::Clamp01(engine::Time::deltaTime() * 10.0f);
}

engine::Quaternion BaseCameraController::SmoothRot(engine::Quaternion current, engine::Quaternion target, bool smooth) {
  if (!smooth) return target;
  // At the default 15 per second, a 0.02 s frame covers 0.3 of the remaining turn.
  return engine::Quaternion::Slerp(current, target, sensiSmooth * engine::Time::deltaTime());
}

float BaseCameraController::ClampAngle(float angle, float min, float max) {
  // One turn at most is removed: 370 becomes 10, and -400 becomes -40 before the clamp. An angle
  // such as 270 is not remapped to -90; with limits of -30 and 45 it ends at 45.
  if (angle < -360.0f) angle += 360.0f;
  if (angle > 360.0f) angle -= 360.0f;
  return engine::Mathf::Clamp(angle, min, max);
}

void BaseCameraController::SetDistance(float distance) {
  currentCamDistance = engine::Mathf::Clamp(distance, minCamDistance, maxCamDistance);
}

// Registers the authored references and tuning values. The parts Awake looks up and running state
// such as targetYaw and horizontal stay out.
void BaseCameraController::Reflect(engine::TypeBuilder<BaseCameraController>& t) {
  t.Base<engine::Behaviour>();
  t.Field("virtualCamera", &BaseCameraController::virtualCamera);
  t.Field("mainCamera", &BaseCameraController::mainCamera);
  t.Field("currentCamFollow", &BaseCameraController::currentCamFollow);
  t.Field("currentCamLookAt", &BaseCameraController::currentCamLookAt);
  t.Field("player", &BaseCameraController::player);
  t.Field("minCamDistance", &BaseCameraController::minCamDistance);
  t.Field("maxCamDistance", &BaseCameraController::maxCamDistance);
  t.Field("currentCamDistance", &BaseCameraController::currentCamDistance);
  t.Field("controlDistanceWithInput", &BaseCameraController::controlDistanceWithInput);
  t.Field("zoomSensitivity", &BaseCameraController::zoomSensitivity);
  t.Field("_originalDamping", &BaseCameraController::_originalDamping);
  t.Field("currentFOV", &BaseCameraController::currentFOV);
  t.Field("topClamp", &BaseCameraController::topClamp);
  t.Field("bottomClamp", &BaseCameraController::bottomClamp);
  t.Field("enableStartVerticalRot", &BaseCameraController::enableStartVerticalRot);
  t.Field("startVerticalRot", &BaseCameraController::startVerticalRot);
  t.Field("startHorizontalRot", &BaseCameraController::startHorizontalRot);
  t.Field("localSensivityX", &BaseCameraController::localSensivityX);
  t.Field("localSensivityY", &BaseCameraController::localSensivityY);
  t.Field("setSmooth", &BaseCameraController::setSmooth);
  t.Field("sensiSmooth", &BaseCameraController::sensiSmooth);
  t.Field("currentMinAxisLimit", &BaseCameraController::currentMinAxisLimit);
}
