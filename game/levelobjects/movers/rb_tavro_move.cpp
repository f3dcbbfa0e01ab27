/*
 * Prepares the object's own body in Awake, then runs a routine from Start that plans the trip,
 * waits and launches an endless tween sequence. The routine ends once the sequence is launched, so
 * later changes to the fields do not reach the running trip.
 */
#include "levelobjects/movers/rb_tavro_move.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "engine/physics/body_tween_target.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tweens.h"
#include "levelobjects/movers/mover_legs.h"
#include "levelobjects/movers/rb_tavro_scale.h"
#include "levelobjects/own_parts.h"

void RbTavroMove::Awake() {
  if (engine::Rigidbody* body = LevelObjects::OwnBody(*this, rb)) {
    body->set_isKinematic(true);
    body->set_interpolation(engine::RigidbodyInterpolation::Interpolate);
  }
  // The pulser waits out its startInterval in a routine begun from its own Start, so its timings
  // are handed over here, in the earlier phase.
  if (RbTavroScale* pulser = syncScaleTimes.get()) {
    pulser->time = time;
    pulser->startInterval = startInterval;
    pulser->endInterval = movementInterval;
    pulser->loopInterval = loopInterval;
  }
}

void RbTavroMove::Start() {
  if (rb.get() != nullptr) StartRoutine(StartMoving());
}

// The legs are planned and the body placed before the wait, so an inverted mover already stands at
// its far end during startInterval.
engine::Routine RbTavroMove::StartMoving() {
  engine::Rigidbody& body = *rb;
  engine::Vector3 d = AxisVector(direction);
  // The rotation is read once; turning the object later does not bend the path.
  if (localDirection) d = transform().rotation() * d;
  const LevelObjects::MoverLegs legs = LevelObjects::PlanMoverLegs(body.position(), d, moveDistance, bothDirections,
                                                                   invertStartPos);
  if (legs.place) body.set_position(legs.placement);
  co_await engine::WaitSeconds{startInterval};
  // The body can be destroyed during the wait, so `rb` is checked again and the reference taken
  // before the wait is not used past this point.
  if (rb.get() == nullptr) co_return;
  // With loopInterval 0 and movementInterval 2 the near wait is 2 seconds; a loopInterval of 0.5
  // makes it 0.5.
  const float nearWait = loopInterval > 0.0f ? loopInterval : movementInterval;
  LevelObjects::MoverTrip(engine::TweenTargetOf(*rb), legs, time, anim, movementInterval, nearWait)
      .SetLoops(-1, engine::LoopType::Restart)
      .SetUpdate(engine::UpdateType::Fixed)
      .SetTarget(*rb);
}

void RbTavroMove::Reflect(engine::TypeBuilder<RbTavroMove>& t) {
  t.Base<engine::Behaviour>();
  t.Field("direction", &RbTavroMove::direction);
  t.Field("localDirection", &RbTavroMove::localDirection);
  t.Field("bothDirections", &RbTavroMove::bothDirections);
  t.Field("invertStartPos", &RbTavroMove::invertStartPos);
  t.Field("anim", &RbTavroMove::anim);
  t.Field("moveDistance", &RbTavroMove::moveDistance);
  t.Field("time", &RbTavroMove::time);
  t.Field("startInterval", &RbTavroMove::startInterval);
  t.Field("movementInterval", &RbTavroMove::movementInterval);
  t.Field("loopInterval", &RbTavroMove::loopInterval);
  t.Field("syncScaleTimes", &RbTavroMove::syncScaleTimes);
  t.Field("rb", &RbTavroMove::rb);
}
