#pragma once
// The generic wheel animation, for any wheelchair controller. With `independentAnim` each side
// animates on its own, as the ten-levels form does; without it, while either side moves both
// speed parameters take the faster side's value, and while neither moves they keep theirs.
#include "engine/core/type_builder_fwd.h"
#include "player/controller/base_wheelchair_controller.h"
#include "player/presentation/wheel_animation.h"

class BasePlayerAnimController : public WheelAnimationBehaviour<BaseWheelchairController> {
 public:
  bool independentAnim = true;

  float MinAnimSpeed() const { return minAnimSpeed; }
  float MaxAnimSpeed() const { return maxAnimSpeed; }
  const std::string& LeftBoolParameter() const { return leftBoolParameter; }
  const std::string& RightBoolParameter() const { return rightBoolParameter; }
  const std::string& LeftSpeedParameter() const { return leftSpeedParameter; }
  const std::string& RightSpeedParameter() const { return rightSpeedParameter; }
  float WheelSpeedRR() const { return wheelSpeedRR; }
  float WheelSpeedRL() const { return wheelSpeedRL; }
  float SpeedLimit() const { return speedLimit; }
  bool IsGrounded() const { return isGrounded; }
  bool RightMoving() const { return rightMoving; }
  bool LeftMoving() const { return leftMoving; }
  engine::Animator* Animator() const { return animator.get(); }

  void Update() override;

  static void Reflect(engine::TypeBuilder<BasePlayerAnimController>& t);
};

class DefaultPlayerAnimController : public BasePlayerAnimController {
 public:
  static void Reflect(engine::TypeBuilder<DefaultPlayerAnimController>& t);
};
