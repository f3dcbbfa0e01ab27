#pragma once
// Who presses the player's controls in a driven run, attempt by attempt: the autopilot along the
// level's authored path, a replay timed from the level's load, or nobody (a person at the
// window). Both runners hand it the level's start, each frame, the frame's seconds and the
// attempt's end. Before the first level a replay may play in the menus, on their clock.
#include <vector>

#include "arguments.h"
#include "runner/autopilot.h"
#include "runner/input_replay.h"
#include "runner/screen_clicks.h"

namespace engine::input {
class InputSystem;
}

namespace wheelchair {

class ControlDriver {
 public:
  ControlDriver(Driver driver, std::vector<ReplayEvent> replay);

  // The run starts in the menus: a replay plays there (its clicks only matter), from 0 s.
  void BeginMenus();
  // A level has loaded: an attempt begins; the autopilot takes its path, the replay starts again.
  void Begin(engine::input::InputSystem& input);
  // This frame's presses, in the menus or while an attempt runs. A replay's clicks on widgets go
  // to `clicks`; one that cannot be made is a warning under `who` ("[who] replay click ...").
  void Drive(engine::input::InputSystem& input, ScreenClicks& clicks, const char* who);
  // After a frame: `seconds` count into the replay's clock (the caller's choice of clock).
  void Advance(double seconds);
  // The attempt is over: the driver's own presses are let go (a person's held keys are theirs).
  void Stop(engine::input::InputSystem& input);
  bool attempting() const { return phase_ == Phase::Attempt; }
  // Seconds since the level's load (or since the menus began), as the caller advanced them.
  double attemptSeconds() const { return attemptSeconds_; }
  const Autopilot& autopilot() const { return autopilot_; }

 private:
  enum class Phase { Idle, Menus, Attempt };

  Driver driver_;
  Phase phase_ = Phase::Idle;
  double attemptSeconds_ = 0.0;
  Autopilot autopilot_;
  InputReplay replay_;
};

}  // namespace wheelchair
