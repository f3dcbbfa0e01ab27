/*
 * Thin forwards to the tween library, so callers such as PauseManager use these functions instead
 * of calling engine::Tweens themselves.
 */
#include "core/utils/tween_control.h"

#include <utility>

#include "engine/tween/tweens.h"

namespace GameManager {

void KillAllTweens() { engine::Tweens::KillAll(); }

engine::Tween RealTimeDelayedCall(float seconds, std::function<void()> callback) {
  return engine::Tweens::DelayedCall(seconds, std::move(callback), /*ignoreTimeScale=*/true);
}

void KillTween(engine::Tween& tween) { tween.Kill(); }

}  // namespace GameManager
