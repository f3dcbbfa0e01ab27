#pragma once
// PauseManager: freezes and restarts game time for the whole game through the engine's time
// scale, and announces both. The game manager owns the one instance.
#include "engine/core/event.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/math/color.h"
#include "engine/tween/tween.h"

namespace GameManager {

class PauseManager {
 public:
  PauseManager() = default;
  // A pending delayed pause must not outlive the manager it would pause.
  ~PauseManager();
  PauseManager(const PauseManager&) = delete;
  PauseManager& operator=(const PauseManager&) = delete;

  bool IsPaused() const { return isPaused; }

  // Time scale 0 and OnPause; nothing when already paused.
  void PauseGame();
  // Time scale 1 and OnResume; nothing when already running.
  void ResumeGame();
  // Pauses after `seconds` of real time (the time scale does not delay it). A pending delayed
  // pause is replaced; a scene load, which kills every tween, cancels it.
  void PauseGameDelayed(float seconds);
  void TogglePause();
  // Green while paused, red while running (inspector).
  engine::Color GetToggleColor() const;

  engine::Event<> OnPause;
  engine::Event<> OnResume;

  static void Reflect(engine::TypeBuilder<PauseManager>& t);

 private:
  bool isPaused = false;
  engine::Tween delayedPauseTween;
};

}  // namespace GameManager
