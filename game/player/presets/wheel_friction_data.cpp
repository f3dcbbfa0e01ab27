#include "player/presets/wheel_friction_data.h"

engine::WheelFrictionCurve WheelFrictionData::GetForwardFrictionCurve() const {
  return {forwardExtremumSlip, forwardExtremumValue, forwardAsymptoteSlip, forwardAsymptoteValue, forwardStiffness};
}

engine::WheelFrictionCurve WheelFrictionData::GetSidewaysFrictionCurve() const {
  return {sidewaysExtremumSlip, sidewaysExtremumValue, sidewaysAsymptoteSlip, sidewaysAsymptoteValue,
          sidewaysStiffness};
}

void WheelFrictionData::OnValidate() {
  forwardFrictionCurve = {{0.0f, 0.0f},
                          {forwardExtremumSlip, forwardExtremumValue},
                          {forwardAsymptoteSlip, forwardAsymptoteValue},
                          {1.0f, 0.0f}};
  sidewaysFrictionCurve = {{0.0f, 0.0f},
                           {sidewaysExtremumSlip, sidewaysExtremumValue},
                           {sidewaysAsymptoteSlip, sidewaysAsymptoteValue},
                           {1.0f, 0.0f}};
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
