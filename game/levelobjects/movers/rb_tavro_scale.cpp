/*
 * Pulses the object's scale along one axis by tweening its transform, with the rigid body only set
 * up to go along. Awake makes the body kinematic, and Start launches a routine that waits, sets
 * the first scale and starts an endless sequence. The timings may come from a RbTavroMove that
 * names this component, which writes them in its own Awake, so they must not be read before Start.
 */
#include "levelobjects/movers/rb_tavro_scale.h"

#include <utility>

#include "engine/core/enum_names.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tweens.h"
#include "levelobjects/own_parts.h"

void RbTavroScale::Awake() {
  if (engine::Rigidbody* body = LevelObjects::OwnBody(*this, rb)) body->set_isKinematic(true);
}

void RbTavroScale::Start() {
  // Started even when there is no body, since the pulse needs just the transform; the movers do
  // nothing in that case.
  StartRoutine(StartPulsing());
  if (engine::Rigidbody* body = rb.get()) {
    body->set_interpolation(interpolate ? engine::RigidbodyInterpolation::Interpolate
                                        : engine::RigidbodyInterpolation::None);
  }
}

engine::Routine RbTavroScale::StartPulsing() {
  co_await engine::WaitSeconds{startInterval};
  // The other two axes keep the scale they have after the wait. The chosen axis is replaced, not
  // multiplied: scale (2, 3, 1) on Y with startScale 1 and endScale 4 pulses between (2, 1, 1) and
  // (2, 4, 1).
  engine::Vector3 from = transform().localScale();
  engine::Vector3 to = from;
  switch (axis) {
    case GetAxisDirection::XAxis: from.x = startScale; to.x = endScale; break;
    case GetAxisDirection::YAxis: from.y = startScale; to.y = endScale; break;
    case GetAxisDirection::ZAxis: from.z = startScale; to.z = endScale; break;
  }
  // The waits are not swapped: when inverted, endInterval is spent at startScale and loopInterval
  // at endScale.
  if (invertStartScale) std::swap(from, to);
  transform().SetLocalScale(from);
  engine::Sequence pulse = engine::Tweens::NewSequence();
  // Time 2, endInterval 1 and loopInterval 0.5 give a cycle of 5.5 seconds. It runs on the fixed
  // update, as RbTavroMove's trip does, so equal timings keep the two in step.
  pulse.Append(engine::Tweens::Scale(transform(), to, time).SetEase(anim))
      .AppendInterval(endInterval)
      .Append(engine::Tweens::Scale(transform(), from, time).SetEase(anim))
      .AppendInterval(loopInterval)
      .SetLoops(-1, engine::LoopType::Restart)
      .SetUpdate(engine::UpdateType::Fixed)
      .SetTarget(transform());
}

void RbTavroScale::Reflect(engine::TypeBuilder<RbTavroScale>& t) {
  // The class prefix keeps this three-axis enum apart from the global GetAxisDirection, which is
  // registered under the bare name with six directions.
  engine::RegisterEnum<GetAxisDirection>("RbTavroScale.GetAxisDirection", {{"XAxis", GetAxisDirection::XAxis},
                                                                          {"YAxis", GetAxisDirection::YAxis},
                                                                          {"ZAxis", GetAxisDirection::ZAxis}});
  t.Base<engine::Behaviour>();
  t.Field("axis", &RbTavroScale::axis);
  t.Field("invertStartScale", &RbTavroScale::invertStartScale);
  t.Field("anim", &RbTavroScale::anim);
  t.Field("startScale", &RbTavroScale::startScale);
  t.Field("endScale", &RbTavroScale::endScale);
  t.Field("time", &RbTavroScale::time);
  t.Field("startInterval", &RbTavroScale::startInterval);
  t.Field("endInterval", &RbTavroScale::endInterval);
  t.Field("loopInterval", &RbTavroScale::loopInterval);
  t.Field("interpolate", &RbTavroScale::interpolate);
  t.Field("rb", &RbTavroScale::rb);
}
