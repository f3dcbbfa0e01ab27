#include "engine/camera/virtual_camera.h"

#include "camera_rig_service.h"
#include "engine/camera/third_person_follow.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "engine/math/quaternion.h"

namespace engine {

CameraState VirtualCamera::state() const {
  if (updated_) return state_;
  CameraState fresh;
  fresh.position = transform().position();
  fresh.rotation = transform().rotation();
  fresh.lens = lens;
  return fresh;
}

bool VirtualCamera::IsLive() const {
  const CameraRigService* rig = Runtime::Get().FindService<CameraRigService>();
  return rig != nullptr && rig->IsLive(*this);
}

void VirtualCamera::UpdateCameraState(float deltaTime, bool cut) {
  state_.lens = lens;
  bool placed = false;
  ThirdPersonFollow* body = GetComponent<ThirdPersonFollow>();
  if (body != nullptr && body->isActiveAndEnabled() && follow) {
    body->PlaceCamera(*follow, deltaTime, cut, state_.position, state_.rotation);
    placed = true;
  } else {
    state_.position = transform().position();
    state_.rotation = transform().rotation();
  }
  if (lookAt) {
    const Vector3 toTarget = lookAt->position() - state_.position;
    if (toTarget.sqrMagnitude() > 1e-8f) {
      state_.rotation = Quaternion::LookRotation(toTarget, Vector3::up());
      placed = true;
    }
  }
  // The camera's own object shows where the shot is, for tools and renderers that look at it.
  if (placed) transform().SetPositionAndRotation(state_.position, state_.rotation);
  updated_ = true;
}

void VirtualCamera::OnEnable() { activationSerial_ = CameraRigService::Current().Enable(*this); }

void VirtualCamera::OnDisable() {
  if (CameraRigService* rig = Runtime::Get().FindService<CameraRigService>()) rig->Disable(*this);
}

void VirtualCamera::Reflect(TypeBuilder<VirtualCamera>& t) {
  t.Base<Behaviour>();
  t.Field("priority", &VirtualCamera::priority);
  t.Field("follow", &VirtualCamera::follow);
  t.Field("lookAt", &VirtualCamera::lookAt);
  t.Field("lens", &VirtualCamera::lens);
}

}  // namespace engine
