/*
 * Each frame takes one sample of the chair and stops if there is none. The sample then goes either
 * to the inherited per-side writer or to the linked branch here.
 */
#include "player/presentation/base_player_anim_controller.h"

#include <algorithm>

#include "engine/core/type_registry.h"

void BasePlayerAnimController::Update() {
  WheelAnimationSample s;
  if (!TakeSample(s)) return;
  if (independentAnim) {
    WriteIndependent(s);
    return;
  }
  WriteBools(s);
  // With right at 1.4 and left at 0.9, both parameters get 1.4, so the arms stay in step.
  if (s.rightMoving || s.leftMoving) {
    const float both = std::max(s.rightSpeed, s.leftSpeed);
    animator->SetFloat(rightSpeedParameter, both);
    animator->SetFloat(leftSpeedParameter, both);
  }
}

void BasePlayerAnimController::Reflect(engine::TypeBuilder<BasePlayerAnimController>& t) {
  ReflectWheelAnimation(t);
  t.Field("independentAnim", &BasePlayerAnimController::independentAnim);
}

void DefaultPlayerAnimController::Reflect(engine::TypeBuilder<DefaultPlayerAnimController>& t) {
  t.Base<BasePlayerAnimController>();
}
