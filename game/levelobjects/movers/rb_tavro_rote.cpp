/*
 * Prepares the object's own body in Awake and, from Start, runs a routine that waits and then
 * launches one of two endless tweens. A constant rotation adds a full turn per loop, while a swing
 * goes between two fixed orientations and back. The angles are read after the wait, so the swing
 * is centred on the orientation the object has then.
 */
#include "levelobjects/movers/rb_tavro_rote.h"

#include <utility>

#include "engine/core/enum_names.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "engine/physics/body_tween_target.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tweens.h"
#include "levelobjects/own_parts.h"

namespace {

// YAxis shares the final return with out-of-range values, so the result is a unit axis in every
// case.
engine::Vector3 AxisOf(RbTavroRote::GetAxis axis) {
  switch (axis) {
    case RbTavroRote::GetAxis::XAxis: return {1.0f, 0.0f, 0.0f};
    case RbTavroRote::GetAxis::ZAxis: return {0.0f, 0.0f, 1.0f};
    case RbTavroRote::GetAxis::YAxis: break;
  }
  return {0.0f, 1.0f, 0.0f};  // any other value too
}

}  // namespace

void RbTavroRote::Awake() {
  if (engine::Rigidbody* body = LevelObjects::OwnBody(*this, rb)) {
    body->set_isKinematic(true);
    body->set_interpolation(engine::RigidbodyInterpolation::Interpolate);
  }
}

void RbTavroRote::Start() {
  if (rb.get() != nullptr) StartRoutine(StartRotating());
}

// The constant branch uses only the axis, its sign, localRot and timeSpeed; the angles,
// rotInterval, anim and rotateMode matter to the swing alone.
engine::Routine RbTavroRote::StartRotating() {
  co_await engine::WaitSeconds{startInterval};
  // The body may have been destroyed during the wait.
  if (rb.get() == nullptr) co_return;
  engine::Rigidbody& body = *rb;
  engine::Vector3 a = AxisOf(rotAxis);
  if (constantRotation) {
    if (localRot) a = transform().rotation() * a;
    const float turn = invertStartRot ? -360.0f : 360.0f;
    // Each loop adds 360 degrees to where the last one ended. Linear easing keeps the speed even
    // across the seam, where an easing such as InOutSine would slow to a stop every turn.
    engine::Tweens::BodyRotate(engine::TweenTargetOf(body), a * turn, timeSpeed, engine::RotateMode::LocalAxisAdd)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Incremental);
    co_return;
  }
  // The angles are offsets from the current orientation: on the Y axis, with the object at 30
  // degrees, startAngle -45 and endAngle 45 swing it between -15 and 75. Inverting exchanges the
  // two ends, so it starts at 75.
  const engine::Vector3 base = localRot ? transform().localEulerAngles() : transform().eulerAngles();
  engine::Vector3 from = base + a * startAngle;
  engine::Vector3 to = base + a * endAngle;
  if (invertStartRot) std::swap(from, to);
  engine::Sequence swing = engine::Tweens::NewSequence();
  if (localRot) {
    // Putting the object at `from` first makes the opening swing start where every later loop
    // starts. This branch turns the transform relative to its parent; the other turns the body in
    // world space.
    transform().SetLocalEulerAngles(from);
    swing.Append(engine::Tweens::LocalRotate(transform(), to, timeSpeed, rotateMode).SetEase(anim))
        .AppendInterval(rotInterval)
        .Append(engine::Tweens::LocalRotate(transform(), from, timeSpeed, rotateMode).SetEase(anim));
  } else {
    body.set_rotation(engine::Quaternion::Euler(from));
    const engine::BodyTarget target = engine::TweenTargetOf(body);
    swing.Append(engine::Tweens::BodyRotate(target, to, timeSpeed, rotateMode).SetEase(anim))
        .AppendInterval(rotInterval)
        .Append(engine::Tweens::BodyRotate(target, from, timeSpeed, rotateMode).SetEase(anim));
  }
  // This second wait, at the starting end, makes a full cycle 2 * timeSpeed + 2 * rotInterval
  // seconds.
  swing.AppendInterval(rotInterval)
      .SetLoops(-1, engine::LoopType::Restart)
      .SetUpdate(engine::UpdateType::Fixed)
      .SetTarget(body);
}

void RbTavroRote::Reflect(engine::TypeBuilder<RbTavroRote>& t) {
  engine::RegisterEnum<GetAxis>("RbTavroRote.GetAxis",
                                {{"XAxis", GetAxis::XAxis}, {"YAxis", GetAxis::YAxis}, {"ZAxis", GetAxis::ZAxis}});
  t.Base<engine::Behaviour>();
  t.Field("rotAxis", &RbTavroRote::rotAxis);
  t.Field("constantRotation", &RbTavroRote::constantRotation);
  t.Field("invertStartRot", &RbTavroRote::invertStartRot);
  t.Field("localRot", &RbTavroRote::localRot);
  t.Field("anim", &RbTavroRote::anim);
  t.Field("rotateMode", &RbTavroRote::rotateMode);
  t.Field("startAngle", &RbTavroRote::startAngle);
  t.Field("endAngle", &RbTavroRote::endAngle);
  t.Field("timeSpeed", &RbTavroRote::timeSpeed);
  t.Field("startInterval", &RbTavroRote::startInterval);
  t.Field("rotInterval", &RbTavroRote::rotInterval);
  t.Field("rb", &RbTavroRote::rb);
}
