/*
 * Converts the controller's rear wheel speeds and grounded state into a self-contained sample for
 * one frame, without changing the controller.
 */
#include "player/presentation/wheel_animation.h"

#include <cmath>

#include "engine/math/mathf.h"
#include "player/controller/base_wheelchair_controller.h"

namespace {
// km/h a rear wheel must exceed to count as turning.
constexpr float kMovingSpeed = 0.1f;
}  // namespace

WheelAnimationSample WheelAnimationSample::Take(const BaseWheelchairController& controller, float minAnimSpeed,
                                                float maxAnimSpeed) {
  WheelAnimationSample s;
  s.speedLimit = controller.currentSpeedLimit;
  s.isGrounded = controller.isGrounded;
  // The sign is dropped, so rolling backwards animates like rolling forwards.
  s.wheelSpeedRR = std::fabs(controller.GetCurrentSpeedWheelRR());
  s.wheelSpeedRL = std::fabs(controller.GetCurrentSpeedWheelRL());
  // In the air both sides count as standing, however fast the wheels spin.
  s.rightMoving = s.isGrounded && s.wheelSpeedRR > kMovingSpeed;
  s.leftMoving = s.isGrounded && s.wheelSpeedRL > kMovingSpeed;
  // With a range of 0.5 to 2 and a limit of 14, a wheel at 7 km/h gives 1.25. The limit check
  // avoids dividing by zero.
  const auto speed = [&](float wheelSpeed) {
    const float share = s.speedLimit > 0.0f ? engine::Mathf::Clamp01(wheelSpeed / s.speedLimit) : 0.0f;
    return minAnimSpeed + share * (maxAnimSpeed - minAnimSpeed);
  };
  s.rightSpeed = speed(s.wheelSpeedRR);
  s.leftSpeed = speed(s.wheelSpeedRL);
  return s;
}
