/*
 * Checks the object's scale once, in Awake, and resets the local scale when either the world or
 * the local one differs from 1.
 */
#include "levelobjects/platforms/only_one_on_scale.h"

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"

namespace {

// Squared distance from (1, 1, 1) that counts as another scale.
constexpr float kScaleTolerance = 1e-10f;

// The tolerance is on the squared distance: 1.001 on one axis gives about 1e-6, well above 1e-10,
// so it is rejected.
bool IsUnit(engine::Vector3 scale) { return (scale - engine::Vector3::one()).sqrMagnitude() < kScaleTolerance; }

}  // namespace

void OnlyOneOnScale::Awake() {
  if (IsUnit(transform().lossyScale()) && IsUnit(transform().localScale())) return;
  engine::LogError("Escala não pode ser superior a 1,1,1", this);
  transform().SetLocalScale(engine::Vector3::one());
}

void OnlyOneOnScale::Reflect(engine::TypeBuilder<OnlyOneOnScale>& t) { t.Base<engine::Behaviour>(); }
