/*
 * Holds tyre friction as plain numbers and derives two things from them. The getters pack the
 * numbers into the curve structure of the physics wheels, on demand and without caching.
 * OnValidate draws the same points into preview curves, which have to be rebuilt after an edit to
 * match the numbers again.
 */
#include "player/presets/wheel_friction_data.h"

#include "engine/core/type_registry.h"

// The values are matched by position: extremum slip and value, asymptote slip and value,
// stiffness. All are floats, so a swapped pair would still compile.
engine::WheelFrictionCurve WheelFrictionData::GetForwardFrictionCurve() const {
  return {forwardExtremumSlip, forwardExtremumValue, forwardAsymptoteSlip, forwardAsymptoteValue, forwardStiffness};
}

engine::WheelFrictionCurve WheelFrictionData::GetSidewaysFrictionCurve() const {
  return {sidewaysExtremumSlip, sidewaysExtremumValue, sidewaysAsymptoteSlip, sidewaysAsymptoteValue,
          sidewaysStiffness};
}

namespace {
// The preview keys (0, 0), extremum, asymptote, (1, 0); a key whose slip another key already
// holds is left out.
engine::AnimationCurve PreviewCurve(float extremumSlip, float extremumValue, float asymptoteSlip, float asymptoteValue) {
  engine::AnimationCurve curve;
  // The order of the calls decides which key wins when slips coincide. With an asymptote slip of
  // 1, the asymptote's value stays and the closing (1, 0) is left out.
  curve.AddKey(0.0f, 0.0f);
  curve.AddKey(extremumSlip, extremumValue);
  curve.AddKey(asymptoteSlip, asymptoteValue);
  curve.AddKey(1.0f, 0.0f);
  return curve;
}
}  // namespace

// Stiffness isn't part of the previews: with the defaults the forward preview peaks at 1, whatever
// the stiffness of 3 does to the wheel.
void WheelFrictionData::OnValidate() {
  forwardFrictionCurve =
      PreviewCurve(forwardExtremumSlip, forwardExtremumValue, forwardAsymptoteSlip, forwardAsymptoteValue);
  sidewaysFrictionCurve =
      PreviewCurve(sidewaysExtremumSlip, sidewaysExtremumValue, sidewaysAsymptoteSlip, sidewaysAsymptoteValue);
}

void WheelFrictionData::Reflect(engine::TypeBuilder<WheelFrictionData>& t) {
  t.Field("forwardExtremumSlip", &WheelFrictionData::forwardExtremumSlip);
  t.Field("forwardExtremumValue", &WheelFrictionData::forwardExtremumValue);
  t.Field("forwardAsymptoteSlip", &WheelFrictionData::forwardAsymptoteSlip);
  t.Field("forwardAsymptoteValue", &WheelFrictionData::forwardAsymptoteValue);
  t.Field("forwardStiffness", &WheelFrictionData::forwardStiffness);
  t.Field("forwardFrictionCurve", &WheelFrictionData::forwardFrictionCurve);
  t.Field("sidewaysExtremumSlip", &WheelFrictionData::sidewaysExtremumSlip);
  t.Field("sidewaysExtremumValue", &WheelFrictionData::sidewaysExtremumValue);
  t.Field("sidewaysAsymptoteSlip", &WheelFrictionData::sidewaysAsymptoteSlip);
  t.Field("sidewaysAsymptoteValue", &WheelFrictionData::sidewaysAsymptoteValue);
  t.Field("sidewaysStiffness", &WheelFrictionData::sidewaysStiffness);
  t.Field("sidewaysFrictionCurve", &WheelFrictionData::sidewaysFrictionCurve);
}
