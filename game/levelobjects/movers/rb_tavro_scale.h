#pragma once
// A scale pulser: after `startInterval` seconds the object's local scale along one axis goes
// from `startScale` to `endScale` and back, forever, in the physics step on game time. Its
// rigid body is kinematic, so its colliders grow and shrink with it.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/tween/ease.h"

namespace engine {
class Rigidbody;
}

class RbTavroScale : public engine::Behaviour {
 public:
  enum class GetAxisDirection { XAxis = 0, YAxis = 1, ZAxis = 2 };

  GetAxisDirection axis = GetAxisDirection::XAxis;
  bool invertStartScale = false;
  engine::Ease anim = engine::Ease::InOutSine;
  float startScale = 1.0f;
  float endScale = 1.0f;
  float time = 1.0f;           // seconds per leg
  float startInterval = 0.0f;  // seconds before the first pulse
  float endInterval = 0.0f;    // seconds of wait at the end scale
  float loopInterval = 0.0f;   // seconds of wait at the start scale
  bool interpolate = true;
  engine::Ref<engine::Rigidbody> rb;

  void Awake() override;
  void Start() override;

  static void Reflect(engine::TypeBuilder<RbTavroScale>& t);

 private:
  engine::Routine StartPulsing();
};
