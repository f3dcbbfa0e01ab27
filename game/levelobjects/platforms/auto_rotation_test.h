#pragma once
// A test mover of transforms only (no physics): per frame one angle swings between two limits
// on every enabled world axis, and one offset slides from 0 to `moveDistance` and back on every
// enabled world axis.
#include "engine/core/component.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/math/vector3.h"

class AutoRotationTest : public engine::Behaviour {
 public:
  float minAngle = -45.0f;  // degrees
  float maxAngle = 45.0f;
  float rotationSpeed = 1.0f;  // degrees per second
  bool rotateX = false;
  bool rotateY = false;
  bool rotateZ = false;
  float moveDistance = 5.0f;  // metres
  float moveSpeed = 1.0f;     // metres per second
  bool moveX = false;
  bool moveY = false;
  bool moveZ = false;
  float currentAngle = 0.0f;  // shared by every enabled axis
  bool rotatingForward = true;
  engine::Vector3 initialPosition;
  bool movingForward = true;
  float currentMoveDistance = 0.0f;

  void Start() override;
  void Update() override;

  static void Reflect(engine::TypeBuilder<AutoRotationTest>& t);

 private:
  void ApplyRotation();
  void ApplyPosition();
};
