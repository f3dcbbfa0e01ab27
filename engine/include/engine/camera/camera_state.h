#pragma once
// What a virtual camera hands the rig driver each frame: a pose and a lens.
#include "engine/core/type_builder_fwd.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

struct LensSettings {
  float fieldOfView = 60.0f;     // vertical, degrees
  float nearClipPlane = 0.3f;    // metres
  float farClipPlane = 1000.0f;  // metres

  static void Reflect(TypeBuilder<LensSettings>& t);
};

struct CameraState {
  Vector3 position;
  Quaternion rotation;
  LensSettings lens;

  // From `a` to `b` by `t` in 0..1: position and lens linearly, rotation along the shorter arc.
  static CameraState Lerp(const CameraState& a, const CameraState& b, float t);
};

}  // namespace engine
