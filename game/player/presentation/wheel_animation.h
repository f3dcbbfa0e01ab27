#pragma once
// The rider's arm and wheel animation, read from the chair each frame: the rear wheels' speeds
// (km/h, absolute), the speed limit of the direction driven (km/h), the grounded state, which
// side turns, and each side's animation speed. WheelAnimationBehaviour holds what the two
// animation components share: their authored parameter names and speed range, their parts and
// this frame's values.
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"

class BaseWheelchairController;

// The chair's state one frame of the animation reads.
struct WheelAnimationValues {
  float wheelSpeedRR = 0.0f;  // km/h, absolute
  float wheelSpeedRL = 0.0f;
  float speedLimit = 0.0f;  // km/h
  bool isGrounded = false;
  bool rightMoving = false;
  bool leftMoving = false;
};

struct WheelAnimationSample : WheelAnimationValues {
  // minAnimSpeed + share of the limit x (maxAnimSpeed - minAnimSpeed), whether the side moves or not.
  float rightSpeed = 0.0f;
  float leftSpeed = 0.0f;

  // A wheel moves when the chair is grounded and it turns faster than 0.1 km/h; the share of
  // the limit is clamped to 0..1 (0 for a limit of 0 or less).
  static WheelAnimationSample Take(const BaseWheelchairController& controller, float minAnimSpeed, float maxAnimSpeed);
};

// This frame's values are the WheelAnimationValues members.
template <class Controller>
class WheelAnimationBehaviour : public engine::Behaviour, public WheelAnimationValues {
 public:
  float minAnimSpeed = 0.5f;
  float maxAnimSpeed = 2.0f;
  std::string leftBoolParameter = "LeftMoving";
  std::string rightBoolParameter = "RightMoving";
  std::string leftSpeedParameter = "LeftSpeed";
  std::string rightSpeedParameter = "RightSpeed";
  engine::Ref<Controller> wcController;
  engine::Ref<engine::Animator> animator;  // the rider's skeletal animator

  void Awake() override {
    if (wcController && animator) return;
    engine::LogError(engine::Format("{0} em {1}: wcController ou animator não referenciado; as rodas não animam.",
                                    typeName(), gameObject().name()),
                     this);
  }

 protected:
  // This frame's values, kept in the fields too; false (nothing to animate) without the parts.
  bool TakeSample(WheelAnimationSample& s) {
    if (!wcController || !animator) return false;
    s = WheelAnimationSample::Take(*wcController, minAnimSpeed, maxAnimSpeed);
    static_cast<WheelAnimationValues&>(*this) = s;
    return true;
  }
  // Both bools, and each side's speed (1 while that side stands).
  void WriteIndependent(const WheelAnimationSample& s) {
    WriteBools(s);
    animator->SetFloat(rightSpeedParameter, s.rightMoving ? s.rightSpeed : 1.0f);
    animator->SetFloat(leftSpeedParameter, s.leftMoving ? s.leftSpeed : 1.0f);
  }
  void WriteBools(const WheelAnimationSample& s) {
    animator->SetBool(rightBoolParameter, s.rightMoving);
    animator->SetBool(leftBoolParameter, s.leftMoving);
  }

  template <class T>
  static void ReflectWheelAnimation(engine::TypeBuilder<T>& t) {
    t.template Base<engine::Behaviour>();
    t.Field("minAnimSpeed", &WheelAnimationBehaviour::minAnimSpeed);
    t.Field("maxAnimSpeed", &WheelAnimationBehaviour::maxAnimSpeed);
    t.Field("leftBoolParameter", &WheelAnimationBehaviour::leftBoolParameter);
    t.Field("rightBoolParameter", &WheelAnimationBehaviour::rightBoolParameter);
    t.Field("leftSpeedParameter", &WheelAnimationBehaviour::leftSpeedParameter);
    t.Field("rightSpeedParameter", &WheelAnimationBehaviour::rightSpeedParameter);
    t.Field("wcController", &WheelAnimationBehaviour::wcController);
    t.Field("animator", &WheelAnimationBehaviour::animator);
  }
};
