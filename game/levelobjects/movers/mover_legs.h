#pragma once
// The back-and-forth trip the tween movers share: where a body starts, where its outward leg
// ends and where its return leg ends, and the tween sequence of one trip.
#include "engine/math/vector3.h"
#include "engine/tween/body_target.h"
#include "engine/tween/ease.h"
#include "engine/tween/sequence.h"

namespace LevelObjects {

struct MoverLegs {
  bool place = false;         // put the body at `placement` before the first trip
  engine::Vector3 placement;
  engine::Vector3 outward;    // the far end of the outward leg
  engine::Vector3 back;       // where the return leg ends (and each trip begins again)
};

// For a body at `position` moving `distance` metres along the unit `direction`: one way out to
// position + direction * distance and back; with `bothDirections` from that far point through
// the authored position to the opposite one and back to the middle; with `invertStartPos`
// starting from the other end.
MoverLegs PlanMoverLegs(engine::Vector3 position, engine::Vector3 direction, float distance, bool bothDirections,
                        bool invertStartPos);

// One trip, not yet looped: move out over `legSeconds`, wait `farWait`, move back, wait
// `nearWait`. The moves are physics moves of the body.
engine::Sequence MoverTrip(const engine::BodyTarget& body, const MoverLegs& legs, float legSeconds, engine::Ease ease,
                           float farWait, float nearWait);

}  // namespace LevelObjects
