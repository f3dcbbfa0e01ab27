#pragma once
// One tyre friction setting for all four wheels: the forward and sideways friction curves of
// the wheel colliders. Slips are the wheel model's slip units, values multiples of the load.
#include "engine/animation/animation_curve.h"
#include "engine/core/data_asset.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/physics/wheel_types.h"

class WheelFrictionData : public engine::DataAsset {
 public:
  float forwardExtremumSlip = 0.3f;
  float forwardExtremumValue = 1.0f;
  float forwardAsymptoteSlip = 0.8f;
  float forwardAsymptoteValue = 0.5f;
  float forwardStiffness = 3.0f;
  // Preview of the forward curve for authors: time = slip, value = friction. Nothing at run time
  // reads it.
  engine::AnimationCurve forwardFrictionCurve;

  float sidewaysExtremumSlip = 0.15f;
  float sidewaysExtremumValue = 1.0f;
  float sidewaysAsymptoteSlip = 0.5f;
  float sidewaysAsymptoteValue = 0.75f;
  float sidewaysStiffness = 3.0f;
  engine::AnimationCurve sidewaysFrictionCurve;

  engine::WheelFrictionCurve GetForwardFrictionCurve() const;
  engine::WheelFrictionCurve GetSidewaysFrictionCurve() const;
  // Rebuilds both previews with the keys (0, 0), extremum, asymptote, (1, 0); for editing tools.
  void OnValidate();

  static void Reflect(engine::TypeBuilder<WheelFrictionData>& t);
};
