#pragma once
// One tagged friction: the ground tag it answers to, the friction for it, and whether ground
// with this setup makes the chair skid sideways.
#include <string>

#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "player/presets/wheel_friction_data.h"

struct WcFricctionSetup {
  std::string tag;
  engine::Ref<WheelFrictionData> data;
  bool movePlayer = false;

  static void Reflect(engine::TypeBuilder<WcFricctionSetup>& t);
};
