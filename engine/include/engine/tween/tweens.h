#pragma once
// The tweens of the current runtime: making tweens, delayed calls and sequences, and acting on
// the running set. Everything here runs on the main thread against Runtime::Current().
//
// Targets: every tween may name an owner object. Kill, Complete and IsTweening by target
// find the root tweens (and sequences) whose target is that object; a tween whose target is
// destroyed stops silently (no callbacks), and its getter and setter are never called after
// that, so they may capture the target by pointer. A sequence also stops silently when every
// targeted tween inside it has lost its target.
//
// Time: a root tween advances in its phase (UpdateType) by the frame's game delta (scaled and
// capped at maximumDeltaTime), or by the real delta with ignoreTimeScale. In the Fixed phase
// both clocks advance by the fixed step; physics steps do not run at time scale 0. Game-time
// tweens stand still at time scale 0. A duration of 0 or less completes a cycle at the first
// update; a zero-length cycle that loops plays exactly one cycle per update.
#include <functional>

#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/tween/body_target.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"

namespace engine {

class Transform;

namespace Tweens {

// --- a value through a getter and a setter; `target` may be null (nothing to outlive)
Tween To(const Object* target, std::function<float()> getter, std::function<void(float)> setter, float endValue,
         float duration);
Tween To(const Object* target, std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue,
         float duration);
Tween To(const Object* target, std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue,
         float duration);
Tween To(const Object* target, std::function<Color()> getter, std::function<void(Color)> setter, Color endValue,
         float duration);
// A rotation through a getter and a setter, toward Euler angles in degrees.
Tween ToRotation(const Object* target, std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                 Vector3 endEulerDegrees, float duration, RotateMode mode = RotateMode::Fast);
// A rotation along the shorter arc to `endValue`.
Tween ToRotation(const Object* target, std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                 Quaternion endValue, float duration);

// --- transforms (the transform is the target)
Tween Move(Transform& transform, Vector3 endPosition, float duration);        // world position
Tween LocalMove(Transform& transform, Vector3 endLocalPosition, float duration);
Tween Rotate(Transform& transform, Vector3 endEulerDegrees, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform& transform, Vector3 endLocalEulerDegrees, float duration,
                  RotateMode mode = RotateMode::Fast);
Tween Rotate(Transform& transform, Quaternion endRotation, float duration);
Tween LocalRotate(Transform& transform, Quaternion endLocalRotation, float duration);
Tween Scale(Transform& transform, Vector3 endLocalScale, float duration);
Tween Scale(Transform& transform, float endUniformScale, float duration);

// --- rigid bodies through their physics moves; these update in the physics step
// (UpdateType::Fixed) unless told otherwise. The body's owner is the target.
Tween BodyMove(const BodyTarget& body, Vector3 endPosition, float duration);
Tween BodyRotate(const BodyTarget& body, Vector3 endEulerDegrees, float duration, RotateMode mode = RotateMode::Fast);

// --- delayed calls: `callback` runs once after `seconds` of game time, or of real time with
// `ignoreTimeScale` (then it also runs while the time scale is 0). Killing the handle cancels it.
Tween DelayedCall(float seconds, std::function<void()> callback, bool ignoreTimeScale = false);

// --- sequences
Sequence NewSequence();

// --- the running set (root tweens, in creation order)
// Kills every tween without completing it; OnKill callbacks run. Returns how many.
int KillAll();
// The tweens whose target is `target`; with `complete` each jumps to its end first.
int Kill(const Object& target, bool complete = false);
// Completes (and so removes) the tweens whose target is `target`.
int Complete(const Object& target);
bool IsTweening(const Object& target);
// Root tweens in the running set.
int ActiveCount();

}  // namespace Tweens
}  // namespace engine
