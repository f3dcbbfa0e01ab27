/*
 * Evaluates the tyre friction curve and registers the curve's and the spring's fields for
 * reflection.
 */
#include "engine/physics/wheel_types.h"

#include <cmath>

#include "engine/core/type_registry.h"

namespace engine {

// The sign of the slip is dropped. With extremum (0.4, 1), asymptote (0.8, 0.5) and stiffness 2, a
// slip of -0.6 lies halfway between them: 0.75, times 2, gives 1.5.
float WheelFrictionCurve::Evaluate(float slip) const {
  const float s = std::fabs(slip);
  float value;
  if (s <= extremumSlip) {
    // With extremumSlip at 0, a slip of 0 lands here and would divide zero by zero.
    value = extremumSlip > 0.0f ? extremumValue * s / extremumSlip : extremumValue;
  } else if (s < asymptoteSlip) {
    const float t = (s - extremumSlip) / (asymptoteSlip - extremumSlip);
    value = extremumValue + (asymptoteValue - extremumValue) * t;
  } else {
    value = asymptoteValue;
  }
  return value * stiffness;
}

void WheelFrictionCurve::Reflect(TypeBuilder<WheelFrictionCurve>& t) {
  t.Field("extremumSlip", &WheelFrictionCurve::extremumSlip);
  t.Field("extremumValue", &WheelFrictionCurve::extremumValue);
  t.Field("asymptoteSlip", &WheelFrictionCurve::asymptoteSlip);
  t.Field("asymptoteValue", &WheelFrictionCurve::asymptoteValue);
  t.Field("stiffness", &WheelFrictionCurve::stiffness);
}

void JointSpring::Reflect(TypeBuilder<JointSpring>& t) {
  t.Field("spring", &JointSpring::spring);
  t.Field("damper", &JointSpring::damper);
  t.Field("targetPosition", &JointSpring::targetPosition);
}

}  // namespace engine
