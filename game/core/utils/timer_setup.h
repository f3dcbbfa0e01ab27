#pragma once
// TimerSetup: the level stopwatch, in seconds of game time. Game time stands still while the
// game is paused, so a paused game adds nothing to the run; the timer's own pause bookkeeping
// leaves out only the game time that runs while the timer itself is paused.
#include <string>

#include "engine/core/event.h"
#include "engine/core/type_builder_fwd.h"

namespace GameManager {

class TimerSetup {
 public:
  void StartTimer();
  void PauseTimer();
  void ResumeTimer();
  void StopTimer();
  void ResetTimer();

  // Elapsed game time of the active run; a paused timer answers the time its pause began.
  float CalculateTime() const;
  // The elapsed time while active, else the time fixed by the last stop.
  float GetCurrentTimeFloat() const;
  // "mm:ss.hh", minutes not wrapped ("123:04.25").
  std::string GetCurrentTimeString() const;
  // "mm:ss", or "hh:mm:ss" from one hour on.
  std::string GetCurrentTimeMinAndSec() const;

  // The two texts for a given time in seconds.
  static std::string FormatTimeString(float seconds);
  static std::string FormatMinAndSec(float seconds);

  bool IsActive() const { return isActive; }
  bool IsPaused() const { return isPaused; }
  float FinalTime() const { return finalTime; }

  engine::Event<>& OnTimerStarted() { return onTimerStarted; }
  engine::Event<>& OnTimerStopped() { return onTimerStopped; }
  engine::Event<>& OnTimerPaused() { return onTimerPaused; }
  engine::Event<>& OnTimerResumed() { return onTimerResumed; }
  engine::Event<>& OnTimerReset() { return onTimerReset; }

  // Its state is a record, so the statistics collector that holds it copies and authors it.
  static void Reflect(engine::TypeBuilder<TimerSetup>& t);

 private:
  float finalTime = 0.0f;
  float startTime = 0.0f;
  float totalPausedTime = 0.0f;
  float pauseStartTime = 0.0f;
  bool isActive = false;
  bool isPaused = false;

  engine::Event<> onTimerStarted;
  engine::Event<> onTimerStopped;
  engine::Event<> onTimerPaused;
  engine::Event<> onTimerResumed;
  engine::Event<> onTimerReset;
};

}  // namespace GameManager
