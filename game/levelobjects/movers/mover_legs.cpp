/*
 * Works out the end points of a back-and-forth trip as plain values, then builds one tween cycle
 * from them. Placing the body at `placement` and looping the trip are left to the caller.
 */
#include "levelobjects/movers/mover_legs.h"

#include "engine/tween/tweens.h"

namespace LevelObjects {

// With the body at x = 10, direction +X and distance 4, the plain trip runs 10, 14, 10 and the
// inverted one 14, 10, 14. With bothDirections it runs 14, 6, 10, or 6, 14, 10 when inverted, so
// the outward leg covers 8 metres in the time the return covers 4.
MoverLegs PlanMoverLegs(engine::Vector3 position, engine::Vector3 direction, float distance, bool bothDirections,
                        bool invertStartPos) {
  const engine::Vector3 far = position + direction * distance;
  const engine::Vector3 opposite = position - direction * distance;
  MoverLegs legs;
  legs.outward = far;
  legs.back = position;
  if (bothDirections) {
    // The return leg ends in the middle, so each restart jumps back to the first end.
    legs.place = true;
    legs.placement = invertStartPos ? opposite : far;
    legs.outward = invertStartPos ? far : opposite;
  } else if (invertStartPos) {
    legs.place = true;
    legs.placement = far;
    legs.outward = position;
    legs.back = far;
  }
  return legs;
}

// One cycle lasts 2 * legSeconds + farWait + nearWait.
engine::Sequence MoverTrip(const engine::BodyTarget& body, const MoverLegs& legs, float legSeconds, engine::Ease ease,
                           float farWait, float nearWait) {
  engine::Sequence trip = engine::Tweens::NewSequence();
  trip.Append(engine::Tweens::BodyMove(body, legs.outward, legSeconds).SetEase(ease))
      .AppendInterval(farWait)
      .Append(engine::Tweens::BodyMove(body, legs.back, legSeconds).SetEase(ease))
      .AppendInterval(nearWait);
  return trip;
}

}  // namespace LevelObjects
