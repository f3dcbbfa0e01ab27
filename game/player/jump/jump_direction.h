#pragma once
// The launch direction of a jump, from the throttle v and the jump's direction shares d
// (x: forward or backward share; y: up share in the local-axis mode). Not normalised.
#include "engine/core/transform.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

// False (and `out` untouched) when the throttle asks for a backward jump and those are off.
inline bool JumpLaunchDirection(const engine::Transform& chair, float v, engine::Vector2 d, bool localUpAxis,
                                bool jumpBack, engine::Vector3& out) {
  if (v == 0.0f) {
    out = engine::Vector3::up();
  } else if (v > 0.0f) {
    if (localUpAxis) {
      out = chair.TransformDirection({0.0f, d.y, d.x});
    } else {
      out = chair.forward() * d.x;
      out.y = 1.0f;
    }
  } else {
    if (!jumpBack) return false;
    out = -chair.forward() * d.x;
    out.y = 1.0f;
  }
  return true;
}
