#pragma once
// Who presses the player's controls in a driven run, attempt by attempt: the autopilot along the
// level's authored path, a replay timed from the level's load, or nobody (a person at the
// window). Both runners hand it the level's start, each frame and the attempt's end.
#include <vector>

#include "arguments.h"
#include "runner/autopilot.h"
#include "runner/input_replay.h"

namespace engine::input {
class InputSystem;
}

namespace wheelchair {

class ControlDriver {
 public:
  ControlDriver(Driver driver, std::vector<ReplayEvent> replay);

  // A level has loaded: an attempt begins; the autopilot takes its path, the replay starts again.
  void Begin(engine::input::InputSystem& input);
  // This frame's presses, while an attempt runs.
  void Drive(engine::input::InputSystem& input);
  // After a frame: its game time counts into the attempt.
  void Advance(double gameSeconds);
  // The attempt is over: the driver's own presses are let go (a person's held keys are theirs).
  void Stop(engine::input::InputSystem& input);
  bool attempting() const { return attempting_; }
  // Game time since the level's load (nothing while a load holds the clock at 0).
  double attemptSeconds() const { return attemptSeconds_; }
  const Autopilot& autopilot() const { return autopilot_; }

 private:
  Driver driver_;
  bool attempting_ = false;
  double attemptSeconds_ = 0.0;
  Autopilot autopilot_;
  InputReplay replay_;
};

}  // namespace wheelchair
