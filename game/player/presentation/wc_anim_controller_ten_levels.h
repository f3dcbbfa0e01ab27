#pragma once
// Drives the rider's arm and wheel animation from the rear wheels' speeds: a bool per side
// (the wheel turns on the ground) and a playback speed per side, from minAnimSpeed at a
// standstill to maxAnimSpeed at the speed limit (1 while that side stands).
#include "engine/core/type_builder_fwd.h"
#include "player/controller/wc_controller_ten_levels.h"
#include "player/presentation/wheel_animation.h"

class WcAnimControllerTenLevels : public WheelAnimationBehaviour<WcControllerTenLevels> {
 public:
  void Update() override;

  static void Reflect(engine::TypeBuilder<WcAnimControllerTenLevels>& t);
};
