#pragma once
// A kinematic mover: after `startInterval` seconds its rigid body travels `moveDistance` metres
// along an axis and back, forever, in the physics step on game time (a tween sequence that
// restarts each cycle). A scale pulser named in `syncScaleTimes` takes this mover's timings.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/tween/ease.h"
#include "levelobjects/movers/get_axis_direction.h"

namespace engine {
class Rigidbody;
}

class RbTavroScale;

class RbTavroMove : public engine::Behaviour {
 public:
  GetAxisDirection direction = GetAxisDirection::Xpositive;
  bool localDirection = false;  // the axis turned by the object's rotation
  bool bothDirections = false;
  bool invertStartPos = false;
  engine::Ease anim = engine::Ease::InOutSine;
  float moveDistance = 0.0f;    // metres
  float time = 0.0f;            // seconds per leg
  float startInterval = 0.0f;   // seconds before the first trip
  float movementInterval = 0.0f;  // seconds of wait at the far end
  float loopInterval = 0.0f;    // seconds of wait at the end of a trip; movementInterval when not above 0
  engine::Ref<RbTavroScale> syncScaleTimes;
  engine::Ref<engine::Rigidbody> rb;

  void Awake() override;
  void Start() override;

  static void Reflect(engine::TypeBuilder<RbTavroMove>& t);

 private:
  engine::Routine StartMoving();
};
