/*
 * Blends two camera states into one and lists the lens fields for the type registry.
 */
#include "engine/camera/camera_state.h"

#include "engine/core/type_registry.h"
#include "engine/math/mathf.h"

namespace engine {

void LensSettings::Reflect(TypeBuilder<LensSettings>& t) {
  t.Field("fieldOfView", &LensSettings::fieldOfView);
  t.Field("nearClipPlane", &LensSettings::nearClipPlane);
  t.Field("farClipPlane", &LensSettings::farClipPlane);
}

CameraState CameraState::Lerp(const CameraState& a, const CameraState& b, float t) {
  // Clamping first keeps the result between its two ends: t = 1.5 gives b's values and t = -1
  // gives a's, so neither the rotation nor a lens plane is extrapolated.
  t = Mathf::Clamp01(t);
  CameraState out;
  out.position = Vector3::Lerp(a.position, b.position, t);
  out.rotation = Quaternion::Slerp(a.rotation, b.rotation, t);
  out.lens.fieldOfView = Mathf::Lerp(a.lens.fieldOfView, b.lens.fieldOfView, t);
  out.lens.nearClipPlane = Mathf::Lerp(a.lens.nearClipPlane, b.lens.nearClipPlane, t);
  out.lens.farClipPlane = Mathf::Lerp(a.lens.farClipPlane, b.lens.farClipPlane, t);
  return out;
}

}  // namespace engine
