/*
 * Keeps the paused flag, the engine's time scale and the two events in step. Toggling and the
 * delayed call both end in PauseGame or ResumeGame, which change flag and scale before invoking
 * the event, so a listener already sees the new state.
 */
#include "core/utils/pause_manager.h"

#include "core/utils/tween_control.h"
#include "engine/core/time.h"
#include "engine/core/type_registry.h"

namespace GameManager {

PauseManager::~PauseManager() { KillTween(delayedPauseTween); }

void PauseManager::PauseGame() {
  if (isPaused) return;
  // Set before the event, so a listener that calls PauseGame again returns at once instead of
  // recursing.
  isPaused = true;
  engine::Time::SetTimeScale(0.0f);
  OnPause.Invoke();
}

void PauseManager::ResumeGame() {
  if (!isPaused) return;
  isPaused = false;
  engine::Time::SetTimeScale(1.0f);
  OnResume.Invoke();
}

void PauseManager::PauseGameDelayed(float seconds) {
  if (isPaused) return;
  KillTween(delayedPauseTween);
  // PauseGame tests the flag again when the call fires.
  delayedPauseTween = RealTimeDelayedCall(seconds, [this] { PauseGame(); });
}

void PauseManager::TogglePause() {
  if (isPaused) {
    ResumeGame();
  } else {
    PauseGame();
  }
}

engine::Color PauseManager::GetToggleColor() const {
  return isPaused ? engine::Color{0.0f, 1.0f, 0.0f, 1.0f} : engine::Color{1.0f, 0.0f, 0.0f, 1.0f};
}

void PauseManager::Reflect(engine::TypeBuilder<PauseManager>& t) { t.Field("isPaused", &PauseManager::isPaused); }

}  // namespace GameManager
