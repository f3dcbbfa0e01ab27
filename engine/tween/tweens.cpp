/*
 * Turns getter and setter pairs, or a delayed callback, into tween nodes that the current tween
 * service runs. Each factory builds a node, gives it to the service and returns a handle made
 * around that same node. Bulk calls such as Kill and Complete need no handle: they go straight to
 * the service and pick tweens by target object.
 */
#include "engine/tween/tweens.h"

#include <utility>

#include "rotation_tweener.h"
#include "sequence_node.h"
#include "tween_access.h"
#include "tween_service.h"

namespace engine::Tweens {
namespace {

// The target goes onto the node before the service receives it, so the node is complete when it is
// added. A null target is allowed: DelayedCall passes one.
Tween Register(const std::shared_ptr<detail::TweenNode>& node, const Object* target) {
  node->SetTarget(target);
  CurrentTweenService().Add(node);
  return TweenAccess::MakeTween(node);
}

// Shared by the four To overloads, which differ only in value type. The duration passes through
// SanitizeSeconds before it reaches the node; the end value is handed on as given.
template <class T>
Tween MakeValueTween(const Object* target, std::function<T()> getter, std::function<void(T)> setter, T endValue,
                     float duration) {
  return Register(std::make_shared<detail::ValueTweener<T>>(std::move(getter), std::move(setter), endValue,
                                                           detail::SanitizeSeconds(duration)),
                  target);
}

}  // namespace

Tween To(const Object* target, std::function<float()> getter, std::function<void(float)> setter, float endValue,
         float duration) {
  return MakeValueTween<float>(target, std::move(getter), std::move(setter), endValue, duration);
}

Tween To(const Object* target, std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue,
         float duration) {
  return MakeValueTween<Vector2>(target, std::move(getter), std::move(setter), endValue, duration);
}

Tween To(const Object* target, std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue,
         float duration) {
  return MakeValueTween<Vector3>(target, std::move(getter), std::move(setter), endValue, duration);
}

Tween To(const Object* target, std::function<Color()> getter, std::function<void(Color)> setter, Color endValue,
         float duration) {
  return MakeValueTween<Color>(target, std::move(getter), std::move(setter), endValue, duration);
}

Tween ToRotation(const Object* target, std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                 Vector3 endEulerDegrees, float duration, RotateMode mode) {
  // The mode matters only for an end given in Euler angles; the overload with a quaternion end has
  // none to pass.
  return Register(std::make_shared<detail::RotationTweener>(std::move(getter), std::move(setter), endEulerDegrees, mode,
                                                            detail::SanitizeSeconds(duration)),
                  target);
}

Tween ToRotation(const Object* target, std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                 Quaternion endValue, float duration) {
  return Register(std::make_shared<detail::RotationTweener>(std::move(getter), std::move(setter), endValue,
                                                            detail::SanitizeSeconds(duration)),
                  target);
}

Tween DelayedCall(float seconds, std::function<void()> callback, bool ignoreTimeScale) {
  auto node = std::make_shared<detail::CallbackNode>(detail::SanitizeSeconds(seconds), std::move(callback));
  // Set before Register, so the service receives the node with its time setting already in place.
  node->ignoreTimeScale = ignoreTimeScale;
  return Register(node, nullptr);
}

// A sequence has no target, so it is added directly instead of through Register. Linear ease keeps
// the sequence's own progress unbent.
Sequence NewSequence() {
  auto node = std::make_shared<detail::SequenceNode>();
  node->ease = Ease::Linear;
  CurrentTweenService().Add(node);
  return TweenAccess::MakeSequence(node);
}

int KillAll() { return CurrentTweenService().KillAll(); }

int Kill(const Object& target, bool complete) { return CurrentTweenService().Kill(target, complete); }

int Complete(const Object& target) { return CurrentTweenService().Complete(target); }

bool IsTweening(const Object& target) { return CurrentTweenService().IsTweening(target); }

int ActiveCount() { return CurrentTweenService().count(); }

}  // namespace engine::Tweens
