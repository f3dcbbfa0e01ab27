#pragma once
// The rules that end a run or report a hard landing, apart from the components that apply them.
#include "engine/math/vector3.h"

namespace FallRules {

// Tipped over: the rotation about X (pitch) or about Z (roll), as Euler angles in 0..360
// degrees, lies strictly between `maxFallAngle` and 360 - `maxFallAngle`.
inline bool IsTippedBeyond(engine::Vector3 eulerAngles, float maxFallAngle) {
  const auto beyond = [maxFallAngle](float a) { return a > maxFallAngle && a < 360.0f - maxFallAngle; };
  return beyond(eulerAngles.x) || beyond(eulerAngles.z);
}

// Lost below the level's floor: more than 0.1 m under nothing, i.e. below floorHeight + 0.1.
inline bool IsBelowFloor(float worldHeight, float floorHeight) { return worldHeight < floorHeight + 0.1f; }

// The highest point of each airborne phase, measured late in every frame. A flight's peak starts
// at the height of its first airborne frame, so a landing from a low take-off measures the real
// drop (not the drop from height 0). On the first grounded frame after a flight `onLanding`
// runs, while `floorDistance` still holds the flight's peak.
struct FlightPeak {
  bool flying = false;

  // `floorDistance` and `wasGrounded` are the owner's fields.
  template <class OnLanding>
  void Step(bool grounded, float height, float& floorDistance, bool& wasGrounded, OnLanding&& onLanding) {
    if (grounded) {
      if (!wasGrounded && flying) onLanding();
      flying = false;
      floorDistance = 0.0f;
    } else if (!flying) {
      flying = true;
      floorDistance = height;
    } else if (height > floorDistance) {
      floorDistance = height;
    }
    wasGrounded = grounded;
  }
};

}  // namespace FallRules
