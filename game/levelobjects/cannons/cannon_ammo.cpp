/*
 * Limits the projectile's speed in the physics step and checks its height in the frame update.
 */
#include "levelobjects/cannons/cannon_ammo.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/objects.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "engine/physics/rigidbody.h"
#include "levelobjects/own_parts.h"

void CannonAmmo::Awake() {
  if (engine::Rigidbody* body = LevelObjects::OwnBody(*this, rb)) {
    body->set_interpolation(engine::RigidbodyInterpolation::Interpolate);
  }
}

void CannonAmmo::FixedUpdate() {
  engine::Rigidbody* body = rb.get();
  if (body == nullptr) return;
  const engine::Vector3 v = body->velocity();
  // Shortens the velocity but keeps its direction: with a limit of 100, a speed of 150 becomes
  // 100.
  if (v.magnitude() > maxVelocity) body->set_velocity(v.normalized() * maxVelocity);
}

void CannonAmmo::Update() {
  // The pending test prevents a second log and Destroy while the removal is still waiting.
  if (transform().position().y >= kRemoveBelowY || isPendingDestroy()) return;
  engine::Log("CannonAmmo Destruido");
  engine::Destroy(gameObject());
}

void CannonAmmo::Reflect(engine::TypeBuilder<CannonAmmo>& t) {
  t.Base<engine::Behaviour>();
  t.Field("rb", &CannonAmmo::rb);
  t.Field("maxVelocity", &CannonAmmo::maxVelocity);
}
