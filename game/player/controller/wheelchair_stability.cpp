// The controller's stability and manoeuvres: centre of mass, anti-roll between the rear wheels,
// the 180-degree turn-around, the sideways skid on marked ground and the visible wheels.
#include <cmath>

#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "player/controller/base_wheelchair_controller.h"

namespace {

// `v` without its part along `up` (kept whole when up has no length), unit or zero.
engine::Vector3 FlatOn(engine::Vector3 v, engine::Vector3 up) {
  // The test is on the squared length, so 1e-10 stands for a length of 0.00001; below that `up`
  // gives no usable plane normal.
  if (up.sqrMagnitude() > 1e-10f) v = engine::Vector3::ProjectOnPlane(v, up);
  return v.normalized();
}

}  // namespace

// Tells how far the suspension is extended: 0 is fully compressed, 1 fully extended. The contact
// point is taken into the wheel's local space, and what its depth below the centre exceeds the
// radius by is divided by the travel. With radius 0.3, travel 0.2 and contact 0.4 below the
// centre, the share is (0.4 - 0.3) / 0.2 = 0.5.
float BaseWheelchairController::ExtensionShare(const engine::WheelCollider& wheel, bool& grounded) {
  engine::WheelHit hit;
  grounded = wheel.GetGroundHit(hit);
  // An airborne wheel counts as fully extended. The same exit keeps a zero travel from reaching
  // the division below, in which case `grounded` can still be true.
  if (!grounded || wheel.suspensionDistance() <= 0.0f) return 1.0f;
  const float h = (wheel.transform().InverseTransformPoint(hit.point) - wheel.center()).y;
  return (-h - wheel.radius()) / wheel.suspensionDistance();
}

// Turns the difference in extension into a pair of equal and opposite forces. With shares 1.0 left
// and 0.5 right and a strength of 1000, force is 500: the left side gets -500 (down) and the more
// compressed right side +500 (up), which levels the chair.
BaseWheelchairController::AntiRollForces BaseWheelchairController::AntiRollFor(float shareLeft, bool groundedLeft,
                                                                               float shareRight, bool groundedRight,
                                                                               float antiOverturningForce) {
  AntiRollForces out;
  if (!groundedLeft && !groundedRight) return out;
  const float force = (shareLeft - shareRight) * antiOverturningForce;
  out.left = -force;
  out.right = force;
  // A wheel in the air has nothing to push against, so its half of the pair is computed but
  // flagged as not to be applied.
  out.applyLeft = groundedLeft;
  out.applyRight = groundedRight;
  return out;
}

// Looks up the rigidbody if it is not wired yet, then hands the centre of mass either to the
// engine or to `defaultCenterMass`. SetupCenterOfMass uses `rb` without a check, so the body must
// have been found before that runs.
void BaseWheelchairController::SetCenterMass() {
  if (rb.get() == nullptr) rb = GetComponent<engine::Rigidbody>();
  if (rb.get() == nullptr) return;
  if (!autoCenterOfGravity) rb->set_centerOfMass(defaultCenterMass);
  rb->set_automaticCenterOfMass(autoCenterOfGravity);
}

// Eases the centre of mass towards a slope-dependent goal. Off the slope range, or when not fully
// grounded, the goal is the default, so the same easing also brings it back after a climb.
void BaseWheelchairController::SetupCenterOfMass() {
  if (autoCenterOfGravity) return;
  engine::Vector3 desired = defaultCenterMass;
  if (FallingHighSlopes && getCurrentSlope > mintInclination && fullIsGrounded) {
    // Share of the way from the lower to the upper inclination: with limits 10 and 30, a slope of
    // 20 gives 0.5, and anything above 30 stays at 1. Equal limits would divide by zero, so they
    // give 0.
    const float t = mintInclination == maxInclination
                        ? 0.0f
                        : engine::Mathf::Clamp01((getCurrentSlope - mintInclination) / (maxInclination - mintInclination));
    const engine::Vector3 target =
        forwardCenterMass && Pitch() >= 0.0f
            ? engine::Vector3{defaultCenterMass.x, defaultCenterMass.y, offsetForwardCenterMass - initialForwardCenterMass}
            : targetCenterMass;
    desired = defaultCenterMass + (target - defaultCenterMass) * t;
  }
  const engine::Vector3 current = rb->centerOfMass();
  // Covers a part of the remaining gap on each call: a step of 0.02 s gives 0.02 * 5 = 0.1, a
  // tenth of it. The clamp stops a long frame from overshooting the goal.
  rb->set_centerOfMass(current + (desired - current) * engine::Mathf::Clamp01(engine::Time::deltaTime() * 5.0f));
}

// Measures both rear wheels before applying anything, because each force depends on the other
// side's extension. Needs both rear colliders and `rb` to be set once `antiOverturning` is on.
void BaseWheelchairController::AntiOverturning() {
  if (!antiOverturning) return;
  engine::WheelCollider& rl = *wheels.wheelRL;
  engine::WheelCollider& rr = *wheels.wheelRR;
  bool groundedL = false;
  bool groundedR = false;
  const float shareL = ExtensionShare(rl, groundedL);
  const float shareR = ExtensionShare(rr, groundedR);
  const AntiRollForces f = AntiRollFor(shareL, groundedL, shareR, groundedR, antiOverturningForce);
  // Applied at the wheel's own position rather than at the centre of mass, so that the pair
  // produces a roll torque.
  if (f.applyLeft) rb->AddForceAtPosition(rl.transform().up() * f.left, rl.transform().position());
  if (f.applyRight) rb->AddForceAtPosition(rr.transform().up() * f.right, rr.transform().position());
}

void BaseWheelchairController::StartTurnAround() {
  if (!isGrounded) return;
  const float yaw = transform().eulerAngles().y;
  startAngle = yaw;
  // Keeps the target in 0..360: a yaw of 270 gives 810, which wraps to 90.
  targetAngle = std::fmod(yaw + 180.0f + 360.0f, 360.0f);
  isTurning = true;
}

// One step of the turn that StartTurnAround armed. It does not test `isTurning` itself; it only
// clears it on arrival.
void BaseWheelchairController::PerformTurnAround() {
  const engine::Vector3 euler = transform().eulerAngles();
  const float current = std::fmod(euler.y + 360.0f, 360.0f);
  // The signed shortest way round, so a turn across the 0/360 seam does not go the long way.
  const float d = engine::Mathf::DeltaAngle(current, targetAngle);
  float yaw = current + engine::Mathf::Clamp01(engine::Time::deltaTime() * turnSpeed) * d;
  // Each step covers only a share of what is left, so the yaw would approach the target without
  // reaching it; the last degree is snapped to end the turn.
  if (std::fabs(d) < 1.0f) {
    yaw = targetAngle;
    isTurning = false;
  }
  // Pitch and roll are written back as read, so the chair keeps its lean on sloping ground.
  transform().SetRotation(engine::Quaternion::Euler(euler.x, yaw, euler.z));
}

// Pushes the chair along the camera's right axis, flattened onto the chair's own plane. Without a
// camera the direction is zero: nothing is pushed or rotated, but the wheel torque is still
// cleared when `disableWheelsTorque` is set.
void BaseWheelchairController::SkiddingMove(engine::GameObject* camera) {
  if (!hasParts_) return;
  const engine::Vector3 up = transform().up();
  const engine::Vector3 direction =
      camera != nullptr ? FlatOn(camera->transform().right(), up) : engine::Vector3::zero();
  const float h = horizontalInput;
  const float step = engine::Time::deltaTime();
  switch (skidMoveMode) {
    case SkidMoveMode::Velocity:
      // Adds to the current velocity, so speed builds up from call to call: input 1, speed 10 and
      // a step of 0.02 add 0.2 each time.
      rb->set_velocity(rb->velocity() + direction * h * skiddingSpeed * step);
      break;
    case SkidMoveMode::MovePosition:
      rb->MovePosition(rb->position() + direction * h * skiddingSpeed * step);
      break;
    case SkidMoveMode::AddForce:
      // No `step` here: the physics engine integrates an acceleration over time itself, and this
      // mode ignores the body's mass.
      rb->AddForce(direction * h * skiddingSpeed, engine::ForceMode::Acceleration);
      break;
  }
  if (disableWheelsTorque) {
    SetMotorOnAll(0.0f);
    SetBrakeOnAll(0.0f);
  }
  if (alignToCameraForward && h != 0.0f && camera != nullptr) {
    const engine::Vector3 forward = FlatOn(camera->transform().forward(), up);
    // Looking straight along `up` leaves no flat forward, and a zero vector gives LookRotation no
    // direction to face.
    if (forward.sqrMagnitude() > 0.0f) {
      const engine::Quaternion look = engine::Quaternion::LookRotation(forward, up);
      rb->MoveRotation(engine::Quaternion::Slerp(rb->rotation(), look, engine::Mathf::Clamp01(rotationSmoothSpeed * step)));
    }
  }
}

void BaseWheelchairController::AllignWheels() {
  // Copies a collider's simulated pose to its visible wheel; a pair with either half missing is
  // skipped, so the others still follow.
  const auto pose = [](const engine::Ref<engine::WheelCollider>& wheel, const engine::Ref<engine::Transform>& tire) {
    if (wheel.get() == nullptr || tire.get() == nullptr) return;
    engine::Vector3 position;
    engine::Quaternion rotation;
    wheel->GetWorldPose(position, rotation);
    tire->SetPositionAndRotation(position, rotation);
  };
  pose(wheels.wheelFL, tires.wheelFL);
  pose(wheels.wheelFR, tires.wheelFR);
  pose(wheels.wheelRL, tires.wheelRL);
  pose(wheels.wheelRR, tires.wheelRR);
  // Extra object i follows extra collider i; objects beyond the colliders follow the last one.
  if (extraWheels.empty()) return;
  // The empty check above must stay: size() - 1 on an empty list would wrap to a huge index. With
  // 2 colliders and 4 objects, objects 1, 2 and 3 all read collider 1.
  for (size_t i = 0; i < extraWheelObjects.size(); ++i) {
    pose(extraWheels[i < extraWheels.size() ? i : extraWheels.size() - 1], extraWheelObjects[i]);
  }
}
