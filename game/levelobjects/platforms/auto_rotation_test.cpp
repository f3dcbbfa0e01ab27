/*
 * Swings one angle and slides one offset with PingPong and writes both straight to the transform,
 * with no rigid body involved. Start takes the starting angle and position from the transform;
 * after that Update steps each value and then calls its Apply method, so what is drawn matches the
 * value just stepped. PingPong's return value is ignored, so there is no pause at the ends.
 */
#include "levelobjects/platforms/auto_rotation_test.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "engine/math/quaternion.h"
#include "levelobjects/platforms/ping_pong.h"

void AutoRotationTest::Start() {
  const engine::Vector3 e = transform().eulerAngles();
  // One angle serves the enabled axes, so the last read wins: with x and z both on, z's angle is
  // kept and ApplyRotation then gives it to x as well.
  if (rotateX) currentAngle = e.x;
  if (rotateY) currentAngle = e.y;
  if (rotateZ) currentAngle = e.z;
  initialPosition = transform().position();
  ApplyRotation();
}

void AutoRotationTest::Update() {
  const float dt = engine::Time::deltaTime();
  LevelObjects::PingPong(currentAngle, rotatingForward, minAngle, maxAngle, rotationSpeed * dt);
  ApplyRotation();
  // With the defaults, 5 m at 1 m/s, the offset takes 5 s out and 5 s back.
  LevelObjects::PingPong(currentMoveDistance, movingForward, 0.0f, moveDistance, moveSpeed * dt);
  ApplyPosition();
}

void AutoRotationTest::ApplyRotation() {
  // Axes that are not enabled keep the angle read back here.
  engine::Vector3 e = transform().eulerAngles();
  if (rotateX) e.x = currentAngle;
  if (rotateY) e.y = currentAngle;
  if (rotateZ) e.z = currentAngle;
  transform().SetRotation(engine::Quaternion::Euler(e));
}

void AutoRotationTest::ApplyPosition() {
  // Rebuilt from the starting position each frame, so the offset does not add up and axes that are
  // not enabled are held at their start.
  engine::Vector3 p = initialPosition;
  if (moveX) p.x += currentMoveDistance;
  if (moveY) p.y += currentMoveDistance;
  if (moveZ) p.z += currentMoveDistance;
  transform().SetPosition(p);
}

void AutoRotationTest::Reflect(engine::TypeBuilder<AutoRotationTest>& t) {
  t.Base<engine::Behaviour>();
  t.Field("minAngle", &AutoRotationTest::minAngle);
  t.Field("maxAngle", &AutoRotationTest::maxAngle);
  t.Field("rotationSpeed", &AutoRotationTest::rotationSpeed);
  t.Field("rotateX", &AutoRotationTest::rotateX);
  t.Field("rotateY", &AutoRotationTest::rotateY);
  t.Field("rotateZ", &AutoRotationTest::rotateZ);
  t.Field("moveDistance", &AutoRotationTest::moveDistance);
  t.Field("moveSpeed", &AutoRotationTest::moveSpeed);
  t.Field("moveX", &AutoRotationTest::moveX);
  t.Field("moveY", &AutoRotationTest::moveY);
  t.Field("moveZ", &AutoRotationTest::moveZ);
  t.Field("currentAngle", &AutoRotationTest::currentAngle);
  t.Field("rotatingForward", &AutoRotationTest::rotatingForward);
  t.Field("initialPosition", &AutoRotationTest::initialPosition);
  t.Field("movingForward", &AutoRotationTest::movingForward);
  t.Field("currentMoveDistance", &AutoRotationTest::currentMoveDistance);
}
