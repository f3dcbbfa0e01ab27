/*
 * Passes the run's level start, frames and end on to the one driver chosen at construction, and
 * keeps a clock of the seconds since the menus or the attempt began. A frame calls Drive before
 * Advance, so the first Drive of an attempt sees the clock at 0.
 */
#include "runner/control_driver.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/objects.h"
#include "player/root/player_ref_ten_levels.h"
#include "runner/autopilot_path.h"

namespace wheelchair {

ControlDriver::ControlDriver(Driver driver, std::vector<ReplayEvent> replay)
    : driver_(driver), replay_(std::move(replay)) {}

void ControlDriver::BeginMenus() {
  // The clock goes back to 0 but the replay is not rewound; Begin does that, so events played in
  // the menus play again in the attempt.
  phase_ = Phase::Menus;
  attemptSeconds_ = 0.0;
}

void ControlDriver::Begin(engine::input::InputSystem& input) {
  phase_ = Phase::Attempt;
  attemptSeconds_ = 0.0;
  if (driver_ == Driver::Autopilot) {
    autopilot_.Begin(engine::FindObjectOfType<AutopilotPath>(), input);
  } else if (driver_ == Driver::Replay) {
    replay_.Restart(input);
  }
}

void ControlDriver::Drive(engine::input::InputSystem& input, ScreenClicks& clicks, const char* who) {
  if (phase_ == Phase::Idle) return;
  if (driver_ == Driver::Replay) {
    replay_.Apply(attemptSeconds_, input, [&clicks, who](const std::string& path) {
      // The path and tag are copied so that the callback does not lean on this call's arguments.
      clicks.Click(path, [path, tag = std::string(who)](const engine::Status& pressed) {
        if (!pressed) engine::LogWarning("[" + tag + "] replay click " + path + ": " + pressed.message());
      });
    });
  } else if (driver_ == Driver::Autopilot && phase_ == Phase::Attempt) {
    if (const PlayerRefTenLevels* player = PlayerRefTenLevels::instance.get()) autopilot_.Drive(*player, input);
  }
}

void ControlDriver::Advance(double seconds) {
  if (phase_ != Phase::Idle) attemptSeconds_ += seconds;
}

void ControlDriver::Stop(engine::input::InputSystem& input) {
  phase_ = Phase::Idle;
  if (driver_ == Driver::Autopilot) autopilot_.Stop(input);
  if (driver_ == Driver::Replay) replay_.Restart(input);
}

}  // namespace wheelchair
