#pragma once
// A rigid placement in our frame (Y up, Z forward, X right, left-handed): where a body's
// origin is and how it is turned.
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine::physics {

struct Pose {
  Vector3 position;
  Quaternion rotation;

  Vector3 TransformPoint(Vector3 local) const { return position + rotation * local; }
  Vector3 InverseTransformPoint(Vector3 world) const { return Quaternion::Inverse(rotation) * (world - position); }
  Pose Inverse() const {
    const Quaternion inv = Quaternion::Inverse(rotation);
    return {inv * -position, inv};
  }
  // This pose followed by `local` expressed in it.
  Pose operator*(const Pose& local) const {
    return {position + rotation * local.position, (rotation * local.rotation).normalized()};
  }
  bool operator==(const Pose&) const = default;
};

}  // namespace engine::physics
