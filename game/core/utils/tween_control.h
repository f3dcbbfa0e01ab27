#pragma once
// The few tween-library calls the core makes, in one place.
#include <functional>

#include "engine/tween/tween.h"

namespace GameManager {

// Kills every running tween and pending delayed call without completing them.
void KillAllTweens();
// Runs `callback` once after `seconds` of real time (it also runs while the time scale is 0).
// Killing the handle cancels it; so does KillAllTweens.
engine::Tween RealTimeDelayedCall(float seconds, std::function<void()> callback);
// Kills `tween` without completing it; nothing for an empty or finished handle.
void KillTween(engine::Tween& tween);

}  // namespace GameManager
