/*
 * Works out where a virtual camera's shot is each time the camera is updated, and registers the
 * camera with the rig while it is enabled. An update takes the position from an active follow
 * body, or else from the camera's own transform, then turns the shot towards lookAt. It keeps two
 * results, one from the transforms' own poses and one from their drawn poses, and the accessors
 * fall back to the transform while a result is not available.
 */
#include "engine/camera/virtual_camera.h"

#include "camera_rig_service.h"
#include "engine/camera/third_person_follow.h"
#include "engine/core/drawn_poses.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "engine/math/quaternion.h"

namespace engine {

namespace {
CameraState StateAt(const Pose& pose, const LensSettings& lens) { return {pose.position, pose.rotation, lens}; }

// The rotation that faces `target` from `from`, or `current` when they meet.
Quaternion Facing(Vector3 from, Vector3 target, Quaternion current) {
  const Vector3 toTarget = target - from;
  // The limit is on the squared length, so points closer than 0.0001 units count as meeting and
  // give no usable direction.
  return toTarget.sqrMagnitude() > 1e-8f ? Quaternion::LookRotation(toTarget, Vector3::up()) : current;
}
}  // namespace

CameraState VirtualCamera::state() const {
  if (updated_) return state_;
  return StateAt({transform().position(), transform().rotation()}, lens);
}

CameraState VirtualCamera::drawnState() const {
  if (drawnUpdated_) return drawnState_;
  return StateAt(DrawnPoses::Current().PoseOf(transform()), lens);
}

bool VirtualCamera::IsLive() const {
  const CameraRigService* rig = Runtime::Get().FindService<CameraRigService>();
  // Without a rig service there are no drivers, so no camera is live.
  return rig != nullptr && rig->IsLive(*this);
}

void VirtualCamera::UpdateCameraState(float deltaTime, bool cut, bool drawShot) {
  state_.lens = lens;
  drawnState_.lens = lens;
  bool placed = false;
  // Kept like the rig driver's camera: the first body stays the first until it is destroyed.
  if (body_.get() == nullptr) body_ = GetComponent<ThirdPersonFollow>();
  ThirdPersonFollow* body = body_.get();
  // A body that is disabled or has nothing to follow is skipped, and the camera's own transform
  // supplies the shot.
  if (body != nullptr && body->isActiveAndEnabled() && follow) {
    body->PlaceCamera(*follow, deltaTime, cut, state_.position, state_.rotation);
    if (drawShot) body->PlaceDrawnCamera(*follow, deltaTime, cut, drawnState_.position, drawnState_.rotation);
    placed = true;
  } else {
    state_.position = transform().position();
    state_.rotation = transform().rotation();
    if (drawShot) {
      const Pose at = DrawnPoses::Current().PoseOf(transform());
      drawnState_.position = at.position;
      drawnState_.rotation = at.rotation;
    }
  }
  if (lookAt) {
    // Runs after the position is final, because the direction depends on it. The rotation found
    // here replaces the one from the body, whose offsets have already been applied.
    const Vector3 toTarget = lookAt->position() - state_.position;
    if (toTarget.sqrMagnitude() > 1e-8f) {
      state_.rotation = Quaternion::LookRotation(toTarget, Vector3::up());
      placed = true;
    }
    if (drawShot) {
      drawnState_.rotation =
          Facing(drawnState_.position, DrawnPoses::Current().PoseOf(*lookAt).position, drawnState_.rotation);
    }
  }
  // The camera's own object shows where the shot is, for tools and renderers that look at it.
  if (placed) transform().SetPositionAndRotation(state_.position, state_.rotation);
  // From here on state() returns the stored shot, not the live transform.
  updated_ = true;
  // Follows the latest update only: after one without drawShot, drawnState() reads the transform's
  // drawn pose instead of an outdated shot.
  drawnUpdated_ = drawShot;
}

// The serial comes from the rig on every enable, so enabling a camera again gives it a new place
// in the activation order.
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
