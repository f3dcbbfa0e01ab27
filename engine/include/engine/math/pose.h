#pragma once
// A rigid placement in our frame (Y up, Z forward, X right, left-handed): where an origin is
// and how it is turned.
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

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

  // From `a` to `b` by `t` in 0..1: the position along the line, the rotation along the shorter arc.
  static Pose Lerp(const Pose& a, const Pose& b, float t) {
    return {Vector3::Lerp(a.position, b.position, t), Quaternion::Slerp(a.rotation, b.rotation, t)};
  }
};

}  // namespace engine
