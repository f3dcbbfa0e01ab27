#include "runner/control_driver.h"

#include "engine/core/objects.h"
#include "player/root/player_ref_ten_levels.h"
#include "runner/autopilot_path.h"

namespace wheelchair {

ControlDriver::ControlDriver(Driver driver, std::vector<ReplayEvent> replay)
    : driver_(driver), replay_(std::move(replay)) {}

void ControlDriver::Begin(engine::input::InputSystem& input) {
  attempting_ = true;
  attemptSeconds_ = 0.0;
  if (driver_ == Driver::Autopilot) {
    autopilot_.Begin(engine::FindObjectOfType<AutopilotPath>(), input);
  } else if (driver_ == Driver::Replay) {
    replay_.Restart(input);
  }
}

void ControlDriver::Drive(engine::input::InputSystem& input) {
  if (!attempting_) return;
  if (driver_ == Driver::Replay) {
    replay_.Apply(attemptSeconds_, input);
  } else if (driver_ == Driver::Autopilot) {
    if (const PlayerRefTenLevels* player = PlayerRefTenLevels::instance.get()) autopilot_.Drive(*player, input);
  }
}

void ControlDriver::Advance(double gameSeconds) {
  if (attempting_) attemptSeconds_ += gameSeconds;
}

void ControlDriver::Stop(engine::input::InputSystem& input) {
  attempting_ = false;
  if (driver_ == Driver::Autopilot) autopilot_.Stop(input);
  if (driver_ == Driver::Replay) replay_.Restart(input);
}

}  // namespace wheelchair
