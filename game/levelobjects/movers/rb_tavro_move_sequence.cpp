/*
 * Collects the bodies under the object in Awake, then after one common wait plans the same trip
 * for each from its own position. In startMovement mode each body gets its own looping sequence,
 * begun by a delayed routine. In the other two modes the bodies are chained into one shared
 * sequence, and that sequence loops as a whole, so the order of rbList is the order of movement.
 */
#include "levelobjects/movers/rb_tavro_move_sequence.h"

#include <algorithm>

#include "engine/core/enum_names.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "engine/physics/body_tween_target.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tweens.h"

void RbTavroMoveSequence::Awake() {
  // Entries already in the list are dropped, so it holds just the bodies found now.
  rbList.clear();
  for (engine::Rigidbody* body : GetComponentsInChildren<engine::Rigidbody>(false)) {
    body->set_isKinematic(true);
    body->set_interpolation(engine::RigidbodyInterpolation::Interpolate);
    rbList.push_back({engine::Ref<engine::Rigidbody>(body), false});
  }
  if (invertStartOrder) std::reverse(rbList.begin(), rbList.end());
}

void RbTavroMoveSequence::Start() { StartRoutine(StartSequence()); }

// Planning happens after the wait, unlike in RbTavroMove, so bodies that need placing jump to
// their starting end when startSequenceInterval has passed.
engine::Routine RbTavroMoveSequence::StartSequence() {
  co_await engine::WaitSeconds{startSequenceInterval};
  engine::Vector3 d = AxisVector(direction);
  // RbTavroMove uses the rotation itself, not its inverse. The two agree on an unturned object;
  // after a quarter turn about the vertical, a horizontal axis comes out pointing opposite ways.
  if (localDirection) d = engine::Quaternion::Inverse(transform().rotation()) * d;
  engine::Sequence shared = engine::Tweens::NewSequence();
  bool sharedUsed = false;
  for (const RbToMoveSetup& element : rbList) {
    engine::Rigidbody* body = element.rb.get();
    // A body destroyed during the wait is skipped and takes up no start delay or place in the
    // chain.
    if (body == nullptr) continue;
    const LevelObjects::MoverLegs legs = LevelObjects::PlanMoverLegs(body->position(), d, moveDistance, bothDirections,
                                                                     invertStartPos);
    if (legs.place) body->set_position(legs.placement);
    const engine::BodyTarget target = engine::TweenTargetOf(*body);
    switch (triggerNextMove) {
      case TriggerMoveType::startMovement:
        // With newDelay at 0 and startElementInterval 0.5 the bodies start after 0, 0.5 and 1
        // seconds. All are placed in this same pass, so later ones wait at their starting end.
        StartRoutine(StartElement(element.rb, legs, newDelay));
        newDelay += startElementInterval;
        break;
      case TriggerMoveType::EndMovement:
        // Whole trips follow each other: three bodies with time 2 and movementInterval 1 make a
        // cycle of 3 * 6 = 18 seconds, in which each body moves once.
        shared.Append(LevelObjects::MoverTrip(target, legs, time, anim, movementInterval, movementInterval));
        sharedUsed = true;
        break;
      case TriggerMoveType::middleMovement: {
        // The element sets off back on its own (on the frame update) while the next one moves out.
        const engine::Vector3 back = legs.back;
        // The callback runs after this routine has finished, so it captures copies of these values
        // and does not depend on the component.
        const float seconds = time;
        const engine::Ease ease = anim;
        const float wait = movementInterval;
        engine::Sequence outward = engine::Tweens::NewSequence();
        // With time 2 and movementInterval 1 this part lasts 3 seconds. Only then does the
        // callback send the body back, at the moment the next body's part of the shared sequence
        // begins.
        outward.Append(engine::Tweens::BodyMove(target, legs.outward, time).SetEase(anim))
            .AppendInterval(movementInterval)
            .OnComplete([target, back, seconds, ease, wait] {
              engine::Sequence ret = engine::Tweens::NewSequence();
              ret.Append(engine::Tweens::BodyMove(target, back, seconds).SetEase(ease))
                  .AppendInterval(wait)
                  .SetUpdate(engine::UpdateType::Normal);
            });
        shared.Append(outward);
        sharedUsed = true;
        break;
      }
    }
  }
  // In startMovement mode, or with no live body, nothing was appended, so the empty sequence is
  // discarded and not looped.
  if (sharedUsed) {
    shared.SetUpdate(engine::UpdateType::Fixed).SetLoops(-1, engine::LoopType::Restart);
  } else {
    shared.Kill();
  }
}

// The parameters are taken by value because the routine outlives the loop pass that starts it; a
// reference to that pass's `legs` would dangle after the wait. Every body's cycle has the same
// length, so the initial stagger between them is kept.
engine::Routine RbTavroMoveSequence::StartElement(engine::Ref<engine::Rigidbody> body, LevelObjects::MoverLegs legs,
                                                  float delay) {
  co_await engine::WaitSeconds{delay};
  if (body.get() == nullptr) co_return;
  LevelObjects::MoverTrip(engine::TweenTargetOf(*body), legs, time, anim, movementInterval, movementInterval)
      .SetLoops(-1, engine::LoopType::Restart)
      .SetUpdate(engine::UpdateType::Fixed)
      .SetTarget(*body);
}

void RbToMoveSetup::Reflect(engine::TypeBuilder<RbToMoveSetup>& t) {
  t.Field("rb", &RbToMoveSetup::rb);
  t.Field("setStartInterval", &RbToMoveSetup::setStartInterval);
}

void RbTavroMoveSequence::Reflect(engine::TypeBuilder<RbTavroMoveSequence>& t) {
  engine::RegisterEnum<TriggerMoveType>("RbTavroMoveSequence.TriggerMoveType",
                                        {{"startMovement", TriggerMoveType::startMovement},
                                         {"middleMovement", TriggerMoveType::middleMovement},
                                         {"EndMovement", TriggerMoveType::EndMovement}});
  t.Base<engine::Behaviour>();
  t.Field("direction", &RbTavroMoveSequence::direction);
  t.Field("localDirection", &RbTavroMoveSequence::localDirection);
  t.Field("bothDirections", &RbTavroMoveSequence::bothDirections);
  t.Field("invertStartPos", &RbTavroMoveSequence::invertStartPos);
  t.Field("invertStartOrder", &RbTavroMoveSequence::invertStartOrder);
  t.Field("anim", &RbTavroMoveSequence::anim);
  t.Field("moveDistance", &RbTavroMoveSequence::moveDistance);
  t.Field("time", &RbTavroMoveSequence::time);
  t.Field("triggerNextMove", &RbTavroMoveSequence::triggerNextMove);
  t.Field("movementInterval", &RbTavroMoveSequence::movementInterval);
  t.Field("startSequenceInterval", &RbTavroMoveSequence::startSequenceInterval);
  t.Field("startElementInterval", &RbTavroMoveSequence::startElementInterval);
  t.Field("rbList", &RbTavroMoveSequence::rbList);
  // StartSequence adds to this without resetting it, so a value set through this field delays the
  // first body as well.
  t.Field("newDelay", &RbTavroMoveSequence::newDelay);
}
