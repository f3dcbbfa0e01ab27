/*
 * Scalar helpers for comparing, rounding, wrapping and easing floats. The angle functions work in
 * degrees and build on DeltaAngle, which in turn builds on Repeat. SmoothDamp carries its state
 * between calls in the caller's velocity.
 */
#include "engine/math/mathf.h"

#include <algorithm>

namespace engine::Mathf {

bool Approximately(float a, float b) {
  // The tolerance is a millionth of the larger magnitude, with a small fixed floor for values near
  // zero. Near 1000 it is about 0.001.
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

float Round(float v) { return std::nearbyint(v); }  // the default FP mode rounds half to even

int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }

float Repeat(float t, float length) {
  if (length == 0.0f) return 0.0f;
  // floor makes negative input wrap upward: Repeat(-30, 360) is -30 + 360 = 330. The clamp catches
  // rounding just outside the range.
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  // For PingPong(5, 3), t is 5 within a period of 6, giving 3 - |5 - 3| = 1.
  return length - std::fabs(t - length);
}

float DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  // Picks the shorter way round: from 350 to 10, Repeat gives 20; from 10 to 350 it gives 340,
  // which becomes -20.
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
  const float delta = DeltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) return target;
  return MoveTowards(current, current + delta, maxDelta);
}

float LerpAngle(float a, float b, float t) {
  return a + DeltaAngle(a, b) * Clamp01(t);
}

float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  const float originalTarget = target;
  const float maxChange = maxSpeed * smoothTime;
  change = Clamp(change, -maxChange, maxChange);
  target = current - change;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // Never overshoot the original target.
  if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
    output = originalTarget;
    velocity = deltaTime > 0.0f ? (output - originalTarget) / deltaTime : 0.0f;
  }
  return output;
}

}  // namespace engine::Mathf
