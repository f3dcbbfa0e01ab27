#pragma once
// A kinematic rotator: after `startInterval` seconds its rigid body either spins steadily about
// an axis (one turn per `timeSpeed` seconds) or swings between two angles about it, forever, in
// the physics step on game time. With `localRot` the swing turns the object's local rotation.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_types.h"

namespace engine {
class Rigidbody;
}

class RbTavroRote : public engine::Behaviour {
 public:
  enum class GetAxis { XAxis = 0, YAxis = 1, ZAxis = 2 };

  GetAxis rotAxis = GetAxis::XAxis;
  bool constantRotation = false;
  bool invertStartRot = false;
  bool localRot = false;
  engine::Ease anim = engine::Ease::InOutSine;
  engine::RotateMode rotateMode = engine::RotateMode::Fast;
  float startAngle = 0.0f;   // degrees
  float endAngle = 90.0f;    // degrees
  float timeSpeed = 1.0f;    // seconds per swing, or per full turn
  float startInterval = 0.0f;  // seconds
  float rotInterval = 0.0f;    // seconds of wait after each swing
  engine::Ref<engine::Rigidbody> rb;

  void Awake() override;
  void Start() override;

  static void Reflect(engine::TypeBuilder<RbTavroRote>& t);

 private:
  engine::Routine StartRotating();
};
