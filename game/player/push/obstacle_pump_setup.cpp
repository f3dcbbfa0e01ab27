/*
 * Prepares a marked obstacle's own rigid body when it wakes; the force and torque values are only
 * held here, for CollisionAddImpulse to read on impact.
 */
#include "player/push/obstacle_pump_setup.h"

#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"

void ObstaclePumpSetup::Awake() {
  rb = GetComponent<engine::Rigidbody>();
  engine::Rigidbody* body = rb.get();
  if (body == nullptr) {
    engine::LogError(engine::Format("{0} em {1}: Rigidbody não encontrado.", typeName(), gameObject().name()), this);
    // The marker still causes pushes without a body, because CollisionAddImpulse reads just the
    // two strength values.
    return;
  }
  body->set_isKinematic(isKinematic);
  body->set_mass(1.0f);
}

void ObstaclePumpSetup::Reflect(engine::TypeBuilder<ObstaclePumpSetup>& t) {
  t.Base<engine::Behaviour>();
  t.Field("isKinematic", &ObstaclePumpSetup::isKinematic);
  t.Field("forceMultiplier", &ObstaclePumpSetup::forceMultiplier);
  t.Field("randomTorque", &ObstaclePumpSetup::randomTorque);
}
