/*
 * Projects world points into a camera's view, finds the main camera and tells where a camera is
 * drawn from. A drawn shot can differ from the transform: SetDrawnShot stores it with the
 * transform's pose at that moment, and DrawnPose uses it only while that pose is unchanged.
 */
#include "engine/camera/camera.h"

#include <cmath>

#include "camera_rig_service.h"
#include "engine/core/drawn_poses.h"
#include "engine/core/game_object.h"
#include "engine/core/objects.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"

namespace engine {

Camera* Camera::main() {
  for (GameObject* go : FindGameObjectsWithTag("MainCamera")) {
    for (Camera* camera : go->GetComponents<Camera>()) {
      if (camera->isActiveAndEnabled()) return camera;
    }
  }
  return nullptr;
}

Vector3 Camera::WorldToViewportPoint(Vector3 worldPoint) const {
  const Vector3 local = Quaternion::Inverse(transform().rotation()) * (worldPoint - transform().position());
  // The field of view is vertical; aspect widens it for x. At 90 degrees and aspect 2, local (10,
  // 5, 10) gives x = y = 0.5, hence viewport (0.75, 0.75).
  const float tanHalf = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
  if (std::fabs(local.z) < 1e-6f || tanHalf <= 0.0f || aspect <= 0.0f) return {0.5f, 0.5f, local.z};
  const float x = local.x / (local.z * tanHalf * aspect);
  const float y = local.y / (local.z * tanHalf);
  return {0.5f + 0.5f * x, 0.5f + 0.5f * y, local.z};
}

bool Camera::IsInView(Vector3 worldPoint) const {
  const Vector3 v = WorldToViewportPoint(worldPoint);
  // The depth test matters: behind the camera the division by a negative z mirrors x and y, which
  // can still land in range.
  return v.z >= nearClipPlane && v.z <= farClipPlane && v.x >= 0.0f && v.x <= 1.0f && v.y >= 0.0f && v.y <= 1.0f;
}

Pose Camera::DrawnPose() const {
  const Pose at{transform().position(), transform().rotation()};
  if (hasShot_ && at == shotPlacedAt_) return shot_;
  return DrawnPoses::Current().PoseOf(transform());
}

void Camera::WantDrawnShots(Runtime& runtime) { runtime.Service<CameraRigService>().WantDrawnShots(); }

void Camera::SetDrawnShot(const Pose& drawn) {
  hasShot_ = true;
  // Place the transform first, or DrawnPose will discard the shot.
  shotPlacedAt_ = {transform().position(), transform().rotation()};
  shot_ = drawn;
}

void Camera::Reflect(TypeBuilder<Camera>& t) {
  t.Base<Behaviour>();
  t.Field("fieldOfView", &Camera::fieldOfView);
  t.Field("nearClipPlane", &Camera::nearClipPlane);
  t.Field("farClipPlane", &Camera::farClipPlane);
  t.Field("aspect", &Camera::aspect);
  t.Field("allowDynamicResolution", &Camera::allowDynamicResolution);
  t.Field("renderPostProcessing", &Camera::renderPostProcessing);
}

}  // namespace engine
