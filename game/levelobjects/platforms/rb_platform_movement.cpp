/*
 * Drives a kinematic body along and around the world axes in FixedUpdate. Each AxisToRotate steps
 * its own component of currentRotation and currentMovement, using StepOver for the size of the
 * step and PingPong for the turn at each end, and keeps separate waits for rotation and movement.
 * The platform then sends the combined angles and offset to the body as one rotation and one
 * position. Start must have run first, since it records the pose that the motion builds on.
 */
#include "levelobjects/platforms/rb_platform_movement.h"

#include "engine/core/enum_names.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/type_registry.h"
#include "engine/math/quaternion.h"
#include "engine/physics/rigidbody.h"
#include "levelobjects/platforms/ping_pong.h"
#include "levelobjects/own_parts.h"

void AxisToRotate::StepRotation(float& angle, float dt) {
  if (waitingForRotation) {
    // The step that ends the wait does not move the angle, so even a waiting time of 0 holds it
    // for one step at each end.
    rotationWaitTimer -= dt;
    if (rotationWaitTimer <= 0.0f) waitingForRotation = false;
    return;
  }
  // From -45 to 45 degrees in 1 s at a step of 0.02 s gives 90 / 1 * 0.02 = 1.8 degrees per step.
  const float step = LevelObjects::StepOver(maxAngle - minAngle, rotationTime, dt);
  if (LevelObjects::PingPong(angle, rotatingForward, minAngle, maxAngle, step)) {
    waitingForRotation = true;
    rotationWaitTimer = rotationWaitingTime;
  }
}

void AxisToRotate::StepMovement(float& offset, float dt) {
  // Same rule as for rotation, but with its own flag and timer, so an axis can wait at the end of
  // its slide while it still swings.
  if (waitingForMovement) {
    movementWaitTimer -= dt;
    if (movementWaitTimer <= 0.0f) waitingForMovement = false;
    return;
  }
  const float step = LevelObjects::StepOver(moveDistance, moveTime, dt);
  bool turned = false;
  switch (direction) {
    case MovementDirection::Positive:
    case MovementDirection::BothDirections:
      turned = LevelObjects::PingPong(offset, movingForward, 0.0f, moveDistance, step);
      break;
    case MovementDirection::Negative: {
      // The mirror image: "forward" runs toward -moveDistance.
      float mirrored = -offset;
      // PingPong turns at the high end while going forward, so the sign is flipped around the
      // call: an offset of -4.9 with a step of 0.2 becomes 4.9, lands on 5 and is stored as -5.
      turned = LevelObjects::PingPong(mirrored, movingForward, 0.0f, moveDistance, step);
      offset = -mirrored;
      break;
    }
  }
  if (turned) {
    waitingForMovement = true;
    movementWaitTimer = intervalTime;
  }
}

void RbPlatformMovement::Start() {
  engine::Rigidbody* body = LevelObjects::OwnBody(*this, rb);
  if (body == nullptr) return;
  // Taken from the body so that axes which do not rotate keep their starting angle.
  currentRotation = body->rotation().eulerAngles();
  initialPosition = body->position();
  body->set_useGravity(false);
  // Kinematic, so gravity and collisions do not push the platform off its path.
  body->set_isKinematic(true);
  body->set_interpolation(engine::RigidbodyInterpolation::Interpolate);
  body->set_mass(100.0f);
}

void RbPlatformMovement::FixedUpdate() {
  engine::Rigidbody* body = rb.get();
  if (body == nullptr) return;
  const float dt = engine::Time::fixedDeltaTime();
  // The angles are carried in currentRotation and not read back from the body, because a
  // quaternion can return the same rotation as different Euler angles.
  if (axisX.Rotate) axisX.StepRotation(currentRotation.x, dt);
  if (axisY.Rotate) axisY.StepRotation(currentRotation.y, dt);
  if (axisZ.Rotate) axisZ.StepRotation(currentRotation.z, dt);
  body->MoveRotation(engine::Quaternion::Euler(currentRotation));
  if (axisX.Move) axisX.StepMovement(currentMovement.x, dt);
  if (axisY.Move) axisY.StepMovement(currentMovement.y, dt);
  if (axisZ.Move) axisZ.StepMovement(currentMovement.z, dt);
  // The target is the start plus the whole offset, so errors in reaching one step's target do not
  // build up.
  body->MovePosition(initialPosition + currentMovement);
}

// Running flags and timers are listed beside the settings, so the reflected data also holds the
// point an axis has reached.
void AxisToRotate::Reflect(engine::TypeBuilder<AxisToRotate>& t) {
  t.Field("Move", &AxisToRotate::Move);
  t.Field("direction", &AxisToRotate::direction);
  t.Field("moveDistance", &AxisToRotate::moveDistance);
  t.Field("moveTime", &AxisToRotate::moveTime);
  t.Field("intervalTime", &AxisToRotate::intervalTime);
  t.Field("Rotate", &AxisToRotate::Rotate);
  t.Field("minAngle", &AxisToRotate::minAngle);
  t.Field("maxAngle", &AxisToRotate::maxAngle);
  t.Field("rotationTime", &AxisToRotate::rotationTime);
  t.Field("rotationWaitingTime", &AxisToRotate::rotationWaitingTime);
  t.Field("rotatingForward", &AxisToRotate::rotatingForward);
  t.Field("movingForward", &AxisToRotate::movingForward);
  t.Field("waitingForRotation", &AxisToRotate::waitingForRotation);
  t.Field("rotationWaitTimer", &AxisToRotate::rotationWaitTimer);
  t.Field("waitingForMovement", &AxisToRotate::waitingForMovement);
  t.Field("movementWaitTimer", &AxisToRotate::movementWaitTimer);
}

void RbPlatformMovement::Reflect(engine::TypeBuilder<RbPlatformMovement>& t) {
  t.Base<engine::Behaviour>();
  t.Field("axisX", &RbPlatformMovement::axisX);
  t.Field("axisY", &RbPlatformMovement::axisY);
  t.Field("axisZ", &RbPlatformMovement::axisZ);
  t.Field("initialPosition", &RbPlatformMovement::initialPosition);
  t.Field("currentRotation", &RbPlatformMovement::currentRotation);
  t.Field("currentMovement", &RbPlatformMovement::currentMovement);
  t.Field("rb", &RbPlatformMovement::rb);
}

void RegisterMovementDirectionEnum() {
  // A new direction needs a name here and a case in StepMovement, whose switch has no default and
  // would leave the offset unmoved.
  engine::RegisterEnum<MovementDirection>("MovementDirection", {{"Positive", MovementDirection::Positive},
                                                                {"Negative", MovementDirection::Negative},
                                                                {"BothDirections", MovementDirection::BothDirections}});
}
