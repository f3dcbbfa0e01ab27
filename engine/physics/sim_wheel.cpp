#include "sim_wheel.h"

#include "engine/math/mathf.h"
#include "sim_body.h"

namespace engine::physics {

SimWheel::SimWheel(SimBody& body, PartKey key) : body_(&body), key_(key) {}

float SimWheel::rpm() const { return spin_ * 60.0f / (2.0f * Mathf::PI); }

Pose SimWheel::MountWorldPose() const { return body_->pose() * settings.mount; }

Pose SimWheel::WorldPose() const {
  const Pose mount = MountWorldPose();
  const Vector3 centre = mount.position - (mount.rotation * Vector3::up()) * extension_;
  const Quaternion turn = mount.rotation * Quaternion::AngleAxis(input.steerAngle, Vector3::up()) *
                          Quaternion::AngleAxis(spinAngle_, Vector3::right());
  return {centre, turn.normalized()};
}

}  // namespace engine::physics
