/*
 * Holds the stepping arithmetic shared by the platforms that swing or slide between two ends.
 */
#include "levelobjects/platforms/ping_pong.h"

#include <limits>

namespace LevelObjects {

float StepOver(float span, float seconds, float dt) {
  // Written as a negation so that NaN also takes this branch.
  if (!(seconds > 0.0f)) return std::numeric_limits<float>::infinity();
  return span / seconds * dt;
}

bool PingPong(float& value, bool& forward, float low, float high, float step) {
  if (forward) {
    value += step;
    if (value >= high) {
      // The overshoot is dropped: 4.9 plus 0.2 with an end of 5 gives 5, not 4.9.
      value = high;
      forward = false;
      return true;
    }
    return false;
  }
  value -= step;
  if (value <= low) {
    value = low;
    forward = true;
    return true;
  }
  return false;
}

}  // namespace LevelObjects
