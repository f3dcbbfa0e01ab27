// Rigid-body targets through the callbacks of a BodyTarget, advanced in the physics step so
// each physics move lands in the step that simulates it.
#include "engine/tween/tweens.h"

namespace engine::Tweens {

Tween BodyMove(const BodyTarget& body, Vector3 endPosition, float duration) {
  return To(body.owner, body.position, body.movePosition, endPosition, duration).SetUpdate(UpdateType::Fixed);
}

Tween BodyRotate(const BodyTarget& body, Vector3 endEulerDegrees, float duration, RotateMode mode) {
  return ToRotation(body.owner, body.rotation, body.moveRotation, endEulerDegrees, duration, mode)
      .SetUpdate(UpdateType::Fixed);
}

}  // namespace engine::Tweens
