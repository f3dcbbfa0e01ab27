#pragma once
// A ping-pong platform driven axis by axis in its own physics step: on each world axis it may
// swing its angle between two limits and slide its offset out and back, with a wait at each
// end. The body is kinematic and moved by physics moves every step, so it carries the chair.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/math/vector3.h"

namespace engine {
class Rigidbody;
}

// Positive slides from 0 to +moveDistance and back; Negative from 0 to -moveDistance and back;
// BothDirections moves exactly like Positive.
enum class MovementDirection { Positive = 0, Negative = 1, BothDirections = 2 };

// The settings and the running state of one axis.
struct AxisToRotate {
  bool Move = false;
  MovementDirection direction = MovementDirection::Positive;
  float moveDistance = 5.0f;    // metres
  float moveTime = 1.0f;        // seconds per leg
  float intervalTime = 0.0f;    // seconds of wait at each end
  bool Rotate = false;
  float minAngle = -45.0f;      // degrees
  float maxAngle = 45.0f;
  float rotationTime = 1.0f;    // seconds per swing
  float rotationWaitingTime = 0.0f;  // seconds
  bool rotatingForward = true;
  bool movingForward = true;
  bool waitingForRotation = false;
  float rotationWaitTimer = 0.0f;
  bool waitingForMovement = false;
  float movementWaitTimer = 0.0f;

  // One physics step of `dt` seconds: the axis's angle (degrees) and offset (metres).
  void StepRotation(float& angle, float dt);
  void StepMovement(float& offset, float dt);

  static void Reflect(engine::TypeBuilder<AxisToRotate>& t);
};

class RbPlatformMovement : public engine::Behaviour {
 public:
  AxisToRotate axisX;
  AxisToRotate axisY;
  AxisToRotate axisZ;
  engine::Vector3 initialPosition;
  engine::Vector3 currentRotation;  // Euler degrees
  engine::Vector3 currentMovement;  // metres along the world axes
  engine::Ref<engine::Rigidbody> rb;

  void Start() override;
  void FixedUpdate() override;

  static void Reflect(engine::TypeBuilder<RbPlatformMovement>& t);
};

void RegisterMovementDirectionEnum();
