/*
 * Writes both sides independently each frame; when no sample can be taken, the animator parameters
 * are left untouched.
 */
#include "player/presentation/wc_anim_controller_ten_levels.h"

#include "engine/core/type_registry.h"

void WcAnimControllerTenLevels::Update() {
  WheelAnimationSample s;
  if (TakeSample(s)) WriteIndependent(s);
}

void WcAnimControllerTenLevels::Reflect(engine::TypeBuilder<WcAnimControllerTenLevels>& t) {
  ReflectWheelAnimation(t);
}
