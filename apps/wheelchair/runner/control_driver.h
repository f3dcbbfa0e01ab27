#pragma once
// Who presses the player's controls in a driven run: the autopilot along the level's authored
// path, a replay timed from the level's load, or nobody (a person at the window). Both runners
// hand it the level's start, each frame and the attempt's end.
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

  // A level has loaded: the autopilot takes its path, the replay starts again.
  void Begin(engine::input::InputSystem& input);
  // This frame's presses, `attemptSeconds` of game time into the attempt.
  void Drive(double attemptSeconds, engine::input::InputSystem& input);
  // The attempt is over: the driver's own presses are let go (a person's held keys are theirs).
  void Stop(engine::input::InputSystem& input);
  const Autopilot& autopilot() const { return autopilot_; }

 private:
  Driver driver_;
  Autopilot autopilot_;
  InputReplay replay_;
};

}  // namespace wheelchair
