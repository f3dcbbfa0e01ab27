/*
 * Places a camera behind and beside a target, with a tracked point that trails the target by
 * exponential damping. Two tracks run side by side, one for the target's own position and one for
 * its drawn position, and each keeps its own point between frames. Both go through Place, which
 * first advances the track and then adds the shoulder, arm and distance offsets in the target's
 * frame.
 */
#include "engine/camera/third_person_follow.h"

#include <cmath>

#include "engine/core/drawn_poses.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "engine/math/mathf.h"

namespace engine {

namespace {
// ln(100): after the damping time the tracked point has covered 99 % of a step.
constexpr float kNegligibleResidual = 4.60517019f;
}  // namespace

// The exponential makes the lag independent of the frame rate. With seconds = 1 and deltaTime =
// 0.5 the share is 1 - exp(-2.30), about 0.9; two such steps leave 0.1 x 0.1 = 1 % of the way, as
// one step of a full second does.
float ThirdPersonFollow::DampingShare(float seconds, float deltaTime) {
  if (deltaTime <= 0.0f) return 0.0f;
  // Written as a negated test so that NaN also means no damping and never reaches the division.
  if (!(seconds > 0.0f)) return 1.0f;
  return 1.0f - std::exp(-kNegligibleResidual * deltaTime / seconds);
}

void ThirdPersonFollow::PlaceCamera(const Transform& target, float deltaTime, bool cut, Vector3& position,
                                    Quaternion& rotation) {
  rotation = target.rotation();
  position = Place(target.position(), rotation, deltaTime, cut, tracked_);
}

void ThirdPersonFollow::PlaceDrawnCamera(const Transform& target, float deltaTime, bool cut, Vector3& position,
                                         Quaternion& rotation) {
  // Only the position comes from the drawn pose. The rotation is the target's own, so both tracks
  // are damped along the same axes.
  rotation = target.rotation();
  position = Place(DrawnPoses::Current().PoseOf(target).position, rotation, deltaTime, cut, drawnTracked_);
}

Vector3 ThirdPersonFollow::DampingShares(float deltaTime) const {
  // Both tracks of a frame ask with the same damping and frame time; so does every frame of a
  // steady frame rate.
  if (!(shares_.damping == damping && shares_.deltaTime == deltaTime && shares_.known)) {
    shares_.share = {DampingShare(damping.x, deltaTime), DampingShare(damping.y, deltaTime),
                     DampingShare(damping.z, deltaTime)};
    shares_.damping = damping;
    shares_.deltaTime = deltaTime;
    shares_.known = true;
  }
  return shares_.share;
}

Vector3 ThirdPersonFollow::Place(Vector3 goal, Quaternion orbit, float deltaTime, bool cut, Track& track) const {
  // A cut or a first placement has no earlier point worth trailing from, so the track jumps to the
  // goal.
  if (cut || !track.placed) {
    track.point = goal;
    track.placed = true;
  } else {
    // Damped in the target's frame, so each axis keeps its own lag.
    const Vector3 step = Quaternion::Inverse(orbit) * (goal - track.point);
    const Vector3 share = DampingShares(deltaTime);
    const Vector3 moved{step.x * share.x, step.y * share.y, step.z * share.z};
    track.point += orbit * moved;
  }
  // Maps cameraSide from 0..1 to -1..1: 0 mirrors the shoulder offset, 0.5 centres it and 0.25
  // gives -0.5.
  const float side = Mathf::LerpUnclamped(-1.0f, 1.0f, Mathf::Clamp01(cameraSide));
  const Vector3 shoulder{shoulderOffset.x * side, shoulderOffset.y, shoulderOffset.z};
  const Vector3 hand = track.point + orbit * (shoulder + Vector3{0.0f, verticalArmLength, 0.0f});
  return hand + orbit * Vector3{0.0f, 0.0f, -cameraDistance};
}

void ThirdPersonFollow::Reflect(TypeBuilder<ThirdPersonFollow>& t) {
  t.Base<Behaviour>();
  t.Field("damping", &ThirdPersonFollow::damping);
  t.Field("shoulderOffset", &ThirdPersonFollow::shoulderOffset);
  t.Field("verticalArmLength", &ThirdPersonFollow::verticalArmLength);
  t.Field("cameraSide", &ThirdPersonFollow::cameraSide);
  t.Field("cameraDistance", &ThirdPersonFollow::cameraDistance);
}

}  // namespace engine
