/*
 * Derives a wheel's speed and world pose from its body's pose and its own state, caching only the
 * steering turn and heading.
 */
#include "sim_wheel.h"

#include <bit>

#include "engine/math/mathf.h"
#include "sim_body.h"

namespace engine::physics {

SimWheel::SimWheel(SimBody& body, PartKey key) : body_(&body), key_(key) {}

float SimWheel::rpm() const { return spin_ * 60.0f / (2.0f * Mathf::PI); }

Pose SimWheel::MountWorldPose() const { return body_->pose() * settings.mount; }

Pose SimWheel::WorldPose() const {
  const Pose mount = MountWorldPose();
  const Vector3 centre = mount.position - (mount.rotation * Vector3::up()) * extension_;
  // The rightmost turn acts first: spin about the axle, then steering swings that axle.
  const Quaternion turn = mount.rotation * SteerTurn() * Quaternion::AngleAxis(spinAngle_, Vector3::right());
  return {centre, turn.normalized()};
}

const Quaternion& SimWheel::SteerTurn() const {
  // Compared by its bits: an angle of -0 turns by a quaternion with a -0 in it.
  const std::uint32_t bits = std::bit_cast<std::uint32_t>(input.steerAngle);
  // steerBits_ starts as the bits of angle 0, so the flag forces the first computation.
  if (!steerKnown_ || bits != steerBits_) {
    steerTurn_ = Quaternion::AngleAxis(input.steerAngle, Vector3::up());
    steerHeading_ = steerTurn_ * Vector3::forward();
    steerBits_ = bits;
    steerKnown_ = true;
  }
  return steerTurn_;
}

Vector3 SimWheel::SteerHeading() const {
  // Refreshes steerHeading_, which would otherwise lag behind a changed angle.
  SteerTurn();
  return steerHeading_;
}

}  // namespace engine::physics
