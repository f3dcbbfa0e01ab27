/*
 * Turns a list of waypoints into key presses, one decision per call of Drive. Begin resets the
 * progress and lets go of the keys; each Drive then moves past the waypoints reached, waits if one
 * of them has a closed gate, and otherwise steers toward a point ahead and holds a planned speed.
 * The index of the next waypoint ties these together: Advance moves it, while AimPoint and
 * WantedSpeed read the path from there on. Both of those index into the path, so Drive returns
 * early when it is empty.
 */
#include "runner/autopilot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input_system.h"
#include "engine/math/mathf.h"
#include "engine/physics/rigidbody.h"
#include "player/root/player_ref_ten_levels.h"

namespace wheelchair {

namespace {

// Indexed by Autopilot::Key, so the order here must match that enumeration.
constexpr const char* kKeyPaths[] = {"<Keyboard>/w", "<Keyboard>/a", "<Keyboard>/d", "<Keyboard>/ctrl",
                                     "<Keyboard>/space"};

engine::Vector3 Flat(engine::Vector3 v) { return {v.x, 0.0f, v.z}; }

// One step of an error-accumulating modulator: true in about `share` of the calls.
bool Modulate(float share, float& error) {
  // With a share of 0.3 the error goes 0.3, 0.6, 0.9, 1.2: the fourth call returns true and
  // carries 0.2 over. The clamp keeps a negative share from eating into the error, and a share
  // above 1 from piling up presses for later.
  error += std::clamp(share, 0.0f, 1.0f);
  if (error >= 1.0f) {
    error -= 1.0f;
    return true;
  }
  return false;
}

}  // namespace

void Autopilot::Begin(const AutopilotPath* path, engine::input::InputSystem& input) {
  // Comes first so that no key held from an earlier level stays down into this one.
  Stop(input);
  waypoints_ = path != nullptr ? path->waypoints : std::vector<AutopilotWaypoint>{};
  started_ = false;
  next_ = 0;
  gate_ = nullptr;
  steerError_ = 0.0f;
  throttleError_ = 0.0f;
  brakeError_ = 0.0f;
}

void Autopilot::Stop(engine::input::InputSystem& input) {
  for (int key = 0; key < kKeyCount; ++key) Set(input, static_cast<Key>(key), false);
}

void Autopilot::Set(engine::input::InputSystem& input, Key key, bool down) {
  // Only changes reach the input system, so a key wanted in several frames running is pressed once
  // and stays held.
  if (down_[key] == down) return;
  down_[key] = down;
  if (down) {
    input.Press(kKeyPaths[key]);
  } else {
    input.Release(kKeyPaths[key]);
  }
}

bool Autopilot::ClosedGateAt(size_t index) const {
  const AutopilotGate* gate = waypoints_[index].gate.get();
  return gate != nullptr && !gate->IsOpen();
}

// The lowest of the next waypoint's own speed and the speeds from which each waypoint ahead can
// still be reached at its planned speed. Past the end of the path the last waypoint's speed holds.
// Needs at least one waypoint, as `count - 1` would wrap around.
float Autopilot::WantedSpeed(engine::Vector3 position) const {
  const size_t count = waypoints_.size();
  float wanted = waypoints_[std::min(next_, count - 1)].speed;
  float distance = 0.0f;
  engine::Vector3 from = Flat(position);
  for (size_t i = next_; i < count && distance < kPlanningDistance; ++i) {
    const engine::Vector3 to = Flat(waypoints_[i].position);
    distance += (to - from).magnitude();
    from = to;
    const bool stop = ClosedGateAt(i);
    const float v = stop ? kGateApproachSpeed : waypoints_[i].speed;
    // From v² = v0² + 2·a·d: a closed gate 3 m ahead allows sqrt(0.36 + 2 · 1.5 · 3), about 3.06
    // m/s, and the limit sinks to 0.6 m/s at the gate.
    wanted = std::min(wanted, std::sqrt(v * v + 2.0f * kPlannedDeceleration * distance));
    // What lies behind a closed gate does not matter until it opens.
    if (stop) break;
  }
  return wanted;
}

// The first segment has no waypoint behind it, so it starts where the chair stood at the first
// Drive.
engine::Vector3 Autopilot::SegmentStart(size_t index) const {
  return index == 0 ? start_ : waypoints_[index - 1].position;
}

bool Autopilot::Advance(engine::Vector3 position) {
  bool jump = false;
  while (next_ < waypoints_.size()) {
    const engine::Vector3 a = Flat(SegmentStart(next_));
    const engine::Vector3 b = Flat(waypoints_[next_].position);
    const engine::Vector3 along = b - a;
    // Reached once the chair is level with the waypoint across the segment's direction.
    const bool passed = along.sqrMagnitude() < 1e-6f || engine::Vector3::Dot(Flat(position) - b, along) >= 0.0f;
    if (!passed) break;
    jump = jump || waypoints_[next_].jump;
    gate_ = waypoints_[next_].gate;
    ++next_;
    // Stops here even if later waypoints are already passed; they are taken up once the gate has
    // let the chair go.
    if (gate_.get() != nullptr) break;
  }
  return jump;
}

engine::Vector3 Autopilot::AimPoint(engine::Vector3 position) const {
  const engine::Vector3 p = Flat(position);
  if (next_ >= waypoints_.size()) {
    // Past the last waypoint: straight on along the last segment.
    const engine::Vector3 a = Flat(SegmentStart(waypoints_.size() - 1));
    const engine::Vector3 b = Flat(waypoints_.back().position);
    const engine::Vector3 dir = (b - a).normalized();
    return p + dir * kLookAhead;
  }
  // Project the chair onto its segment, then walk the look-ahead distance along the path.
  size_t i = next_;
  engine::Vector3 a = Flat(SegmentStart(i));
  engine::Vector3 b = Flat(waypoints_[i].position);
  float length = (b - a).magnitude();
  const engine::Vector3 dir = length > 1e-4f ? (b - a) / length : engine::Vector3::zero();
  // Clamped to the segment, so a chair that is behind its start or off to the side still aims from
  // a point on the path.
  float along = std::clamp(engine::Vector3::Dot(p - a, dir), 0.0f, length);
  float remaining = kLookAhead;
  // With 0.5 m left on this segment, the 2 m look-ahead uses them up and goes 1.5 m into the next
  // one.
  while (along + remaining > length && i + 1 < waypoints_.size()) {
    remaining -= length - along;
    ++i;
    a = b;
    b = Flat(waypoints_[i].position);
    length = (b - a).magnitude();
    along = 0.0f;
  }
  const engine::Vector3 d = length > 1e-4f ? (b - a) / length : engine::Vector3::zero();
  // Beyond the last waypoint the aim runs on along the last segment's direction.
  return a + d * (along + remaining);
}

void Autopilot::Drive(const PlayerRefTenLevels& player, engine::input::InputSystem& input) {
  // A jump is a tap: the key goes up the frame after it went down.
  Set(input, kJump, false);
  if (waypoints_.empty()) {
    Stop(input);
    return;
  }
  const engine::Transform& chair = player.transform();
  const engine::Vector3 position = chair.position();
  if (!started_) {
    start_ = position;
    started_ = true;
  }
  // While a gate holds the chair no waypoint is passed, so arriving at it is logged once.
  if (gate_.get() == nullptr) {
    if (Advance(position)) Set(input, kJump, true);
    if (const AutopilotGate* gate = gate_.get()) {
      engine::Log(engine::Format("[Autopilot] at {0}, t = {1:0.00} s", gate->gameObject().name(), engine::Time::time()));
    }
  }
  // Tested again rather than in an else, so a gate reached in this very call brakes at once, or
  // lets the chair through without a stop if it is open.
  if (const AutopilotGate* gate = gate_.get()) {
    if (!gate->IsOpen()) {
      Set(input, kLeft, false);
      Set(input, kRight, false);
      Set(input, kThrottle, false);
      Set(input, kBrake, true);
      return;
    }
    engine::Log(engine::Format("[Autopilot] sets off from {0}, t = {1:0.00} s", gate->gameObject().name(),
                               engine::Time::time()));
    gate_ = nullptr;
  }

  // Steering: the heading error toward the aim point, positive to the right.
  const engine::Vector3 forward = Flat(chair.forward()).normalized();
  const engine::Vector3 toAim = Flat(AimPoint(position) - position);
  // Facing +z with the aim at (1, 1) in x and z, cross and dot are both 1: 45 degrees to the
  // right, beyond the 25 that ask for full steering.
  const float cross = forward.z * toAim.x - forward.x * toAim.z;
  const float dot = forward.x * toAim.x + forward.z * toAim.z;
  const float error = std::atan2(cross, dot) * engine::Mathf::Rad2Deg;
  const bool steer = Modulate(std::fabs(error) / kFullSteerDegrees, steerError_);
  Set(input, kRight, steer && error > 0.0f);
  Set(input, kLeft, steer && error < 0.0f);

  // Speed: the waypoint's speed, less where a slower waypoint ahead must be reached braking
  // gently; held along the chair's heading.
  const float wanted = WantedSpeed(position);
  const engine::Rigidbody* body = player.Rb();
  const float speed = body != nullptr ? engine::Vector3::Dot(body->velocity(), forward) : 0.0f;
  const bool throttle = Modulate((wanted - speed) / kFullThrottleShortfall, throttleError_);
  // The brake is considered only in frames without throttle, so the two are never held together.
  // At 0.7 m/s too fast the share is (0.7 - 0.2) / 1, a brake about every second frame; up to 0.2
  // m/s too fast the chair just rolls.
  const bool brake = !throttle && Modulate((speed - wanted - kBrakeMargin) / kFullBrakeExcess, brakeError_);
  Set(input, kThrottle, throttle);
  Set(input, kBrake, brake);
}

}  // namespace wheelchair
