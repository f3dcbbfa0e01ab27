#pragma once
// The friction assets a preset hands to the player's friction component: the default and
// steep-ground friction, the slope (degrees) above which the steep one may take over, and the
// data of the three tagged setups.
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "player/presets/wheel_friction_data.h"

struct WheelsFricctionAndSpringData {
  engine::Ref<WheelFrictionData> defaultFriction;
  engine::Ref<WheelFrictionData> hightSlopesFricction;
  float slope = 45.0f;  // degrees
  engine::Ref<WheelFrictionData> noFricction;
  engine::Ref<WheelFrictionData> lowFricction;
  engine::Ref<WheelFrictionData> hightFricction;

  static void Reflect(engine::TypeBuilder<WheelsFricctionAndSpringData>& t);
};
