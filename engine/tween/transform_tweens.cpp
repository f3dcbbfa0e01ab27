// Transform targets. The lambdas hold the transform by pointer: a tween never calls them once
// its target (the transform) is destroyed.
#include "engine/core/transform.h"
#include "engine/tween/tweens.h"

namespace engine::Tweens {

// The lambdas are called after this function has returned, so they copy the pointer t; capturing
// it by reference would leave them with a dead local.
Tween Move(Transform& transform, Vector3 endPosition, float duration) {
  Transform* t = &transform;
  return To(t, [t] { return t->position(); }, [t](Vector3 v) { t->SetPosition(v); }, endPosition, duration);
}

// Getter, setter and end value must share one space: pairing localPosition with SetPosition would
// read the start in parent space and write the result in world space.
Tween LocalMove(Transform& transform, Vector3 endLocalPosition, float duration) {
  Transform* t = &transform;
  return To(t, [t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, endLocalPosition,
            duration);
}

// The angles are handed on unconverted together with mode, since a quaternion made here could no
// longer tell a full turn from none.
Tween Rotate(Transform& transform, Vector3 endEulerDegrees, float duration, RotateMode mode) {
  Transform* t = &transform;
  return ToRotation(t, [t] { return t->rotation(); }, [t](Quaternion q) { t->SetRotation(q); }, endEulerDegrees,
                    duration, mode);
}

Tween LocalRotate(Transform& transform, Vector3 endLocalEulerDegrees, float duration, RotateMode mode) {
  Transform* t = &transform;
  return ToRotation(t, [t] { return t->localRotation(); }, [t](Quaternion q) { t->SetLocalRotation(q); },
                    endLocalEulerDegrees, duration, mode);
}

Tween Rotate(Transform& transform, Quaternion endRotation, float duration) {
  Transform* t = &transform;
  return ToRotation(t, [t] { return t->rotation(); }, [t](Quaternion q) { t->SetRotation(q); }, endRotation, duration);
}

// A quaternion end value carries no turn count, so this overload takes no mode.
Tween LocalRotate(Transform& transform, Quaternion endLocalRotation, float duration) {
  Transform* t = &transform;
  return ToRotation(t, [t] { return t->localRotation(); }, [t](Quaternion q) { t->SetLocalRotation(q); },
                    endLocalRotation, duration);
}

Tween Scale(Transform& transform, Vector3 endLocalScale, float duration) {
  Transform* t = &transform;
  return To(t, [t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, endLocalScale, duration);
}

// The number is an end value for each axis, not a factor on the current scale: 2 is passed on as
// (2, 2, 2).
Tween Scale(Transform& transform, float endUniformScale, float duration) {
  return Scale(transform, Vector3{endUniformScale, endUniformScale, endUniformScale}, duration);
}

}  // namespace engine::Tweens
