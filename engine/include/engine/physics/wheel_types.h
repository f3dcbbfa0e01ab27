#pragma once
// The tuning records of a wheel collider. See wheel_collider.h for the model that reads them.
#include "engine/core/type_builder_fwd.h"

namespace engine {

// Grip of a tyre against slip, as two straight segments: from (0, 0) up to the extremum, then
// down (or up) to the asymptote, flat beyond it. Values are multiples of the wheel's load; the
// whole curve is scaled by `stiffness` (0 gives no grip at all).
struct WheelFrictionCurve {
  float extremumSlip = 0.4f;
  float extremumValue = 1.0f;
  float asymptoteSlip = 0.8f;
  float asymptoteValue = 0.5f;
  float stiffness = 1.0f;

  // Grip coefficient (times the load) at a slip of either sign.
  float Evaluate(float slip) const;
  bool operator==(const WheelFrictionCurve&) const = default;

  static void Reflect(TypeBuilder<WheelFrictionCurve>& t);
};

// Suspension spring: `spring` in newtons per metre, `damper` in newton-seconds per metre,
// `targetPosition` the rest point along the travel (0 fully compressed, 1 fully extended).
struct JointSpring {
  float spring = 0.0f;
  float damper = 0.0f;
  float targetPosition = 0.0f;

  bool operator==(const JointSpring&) const = default;
  static void Reflect(TypeBuilder<JointSpring>& t);
};

}  // namespace engine
