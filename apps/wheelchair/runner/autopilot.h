#pragma once
// The autopilot drives a level along its authored path the way a player at a keyboard would:
// between frames it looks at the chair and holds or lets go of W (throttle), A and D
// (steering) and Ctrl (brake), and taps Space (jump); the next frame samples those keys.
//
// At a waypoint with a gate (a moving platform to wait for, a lane to see clear) it stops
// with the brake held until the gate opens, slowing for it on the way when it is closed.
//
// Steering follows a point a little ahead on the path (pure pursuit). The keys are digital, so
// a wanted steering or throttle share is turned into a pattern of frames with the key down
// (an error-accumulating modulator): 30 % steering holds D in about every third frame.
// Everything depends only on the chair's state and the path, so a run repeats exactly.
#include <cstddef>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "runner/autopilot_gate.h"
#include "runner/autopilot_path.h"

class PlayerRefTenLevels;

namespace engine::input {
class InputSystem;
}

namespace wheelchair {

class Autopilot {
 public:
  // At every load of a level: the path to follow (null or empty: the autopilot only lets go).
  void Begin(const AutopilotPath* path, engine::input::InputSystem& input);
  // Lets go of every key.
  void Stop(engine::input::InputSystem& input);
  // Sets the keys for the next frame from the chair's pose and velocity.
  void Drive(const PlayerRefTenLevels& player, engine::input::InputSystem& input);

  size_t waypointsReached() const { return next_; }
  size_t waypointCount() const { return waypoints_.size(); }

  // How far ahead on the path the chair aims, metres.
  static constexpr float kLookAhead = 2.0f;
  // Heading error that asks for full steering, degrees.
  static constexpr float kFullSteerDegrees = 25.0f;
  // Speed below the target (m/s) that asks for full throttle.
  static constexpr float kFullThrottleShortfall = 0.6f;
  // Speed above the target (m/s) the brake lets pass, and the excess that asks for full brake.
  static constexpr float kBrakeMargin = 0.2f;
  static constexpr float kFullBrakeExcess = 1.0f;
  // Slowing down for a slower waypoint ahead: the deceleration planned (m/s2) and how far
  // ahead the autopilot looks (metres).
  static constexpr float kPlannedDeceleration = 1.5f;
  static constexpr float kPlanningDistance = 12.0f;
  // The speed planned for reaching a closed gate, m/s: slow enough to stop right there.
  static constexpr float kGateApproachSpeed = 0.6f;

  // True while it waits at a closed gate.
  bool waiting() const { return gate_.get() != nullptr; }

 private:
  enum Key { kThrottle, kLeft, kRight, kBrake, kJump, kKeyCount };

  void Set(engine::input::InputSystem& input, Key key, bool down);
  // Moves past every waypoint the chair has reached, up to the first with a gate (which it
  // then waits at); true when one of them asks for a jump.
  bool Advance(engine::Vector3 position);
  bool ClosedGateAt(size_t index) const;
  engine::Vector3 AimPoint(engine::Vector3 position) const;
  float WantedSpeed(engine::Vector3 position) const;
  engine::Vector3 SegmentStart(size_t index) const;

  std::vector<AutopilotWaypoint> waypoints_;
  engine::Vector3 start_;
  bool started_ = false;
  size_t next_ = 0;
  engine::Ref<AutopilotGate> gate_;  // the gate it waits at
  float steerError_ = 0.0f;
  float throttleError_ = 0.0f;
  float brakeError_ = 0.0f;
  bool down_[kKeyCount] = {};
};

}  // namespace wheelchair
