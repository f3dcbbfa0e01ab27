#pragma once
// The driving setup of one direction (forward or reverse). Speed limits in km/h, slopes in
// degrees, torques in newton-metres at the wheel.
#include "engine/core/type_builder_fwd.h"

struct WcSpeedSetup {
  float maxSpeedLimit = 10.0f;  // km/h
  float maxSlope = 25.0f;       // degrees; the torque reaches minTorque at this climb
  float maxTorque = 1000.0f;
  float minTorque = 500.0f;
  bool slopeTorqueAdjust = true;

  WcSpeedSetup() = default;
  WcSpeedSetup(float maxSpeedLimit_, float maxSlope_, float maxTorque_, float minTorque_, bool slopeTorqueAdjust_)
      : maxSpeedLimit(maxSpeedLimit_),
        maxSlope(maxSlope_),
        maxTorque(maxTorque_),
        minTorque(minTorque_),
        slopeTorqueAdjust(slopeTorqueAdjust_) {}

  static void Reflect(engine::TypeBuilder<WcSpeedSetup>& t);
};
