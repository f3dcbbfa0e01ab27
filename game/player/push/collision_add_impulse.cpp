/*
 * Turns a collision with a marked obstacle into an impulse on the player's rigid body, gated by
 * one counter. A push sets `seconds` to minus the cool-down, Update counts it back up, and
 * contacts are ignored while it is negative. Awake decides whether the references are usable at
 * all.
 */
#include "player/push/collision_add_impulse.h"

#include "engine/core/format.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/type_registry.h"
#include "engine/math/mathf.h"
#include "engine/physics/rigidbody.h"
#include "player/push/obstacle_pump_setup.h"
#include "player/root/player_ref_ten_levels.h"

void CollisionAddImpulse::Awake() {
  const PlayerRefTenLevels* root = player.get();
  hasParts_ = root != nullptr && root->rb.get() != nullptr;
  if (!hasParts_) {
    engine::LogError(engine::Format("{0} em {1}: player ou rigidbody não referenciado; obstáculos não empurram.",
                                    typeName(), gameObject().name()),
                     this);
  }
}

void CollisionAddImpulse::Update() {
  // Growth stops once the counter reaches 0.1. After a push with a 0.1 s cool-down it starts at
  // -0.1 and reaches 0 after 0.1 s of frame time.
  if (seconds < 0.1f) seconds += engine::Time::deltaTime();
}

void CollisionAddImpulse::OnCollisionEnter(const engine::Collision& collision) {
  if (!hasParts_ || seconds < 0.0f || collision.gameObject == nullptr) return;
  const ObstaclePumpSetup* marker = collision.gameObject->GetComponent<ObstaclePumpSetup>();
  if (marker == nullptr) return;
  engine::Rigidbody* body = player->rb.get();
  if (body == nullptr) return;

  // The contact normal points from the obstacle toward the chair.
  const engine::Vector3 direction =
      collision.contacts.empty() ? engine::Vector3::zero() : collision.contacts.front().normal.normalized();
  // With no contact points the direction is zero and this adds nothing, yet the event and the
  // cool-down still follow.
  body->AddForce(direction * marker->forceMultiplier, engine::ForceMode::Impulse);
  engine::Log("Pump Impulso aplicado na direção do impacto");
  OnCollision.Invoke();

  if (marker->randomTorque != 0.0f) {
    // With a factor of 8000, an impact speed of 0.5 gives 4000, and a speed of 1 or more is capped
    // at 8000.
    const float m = collision.relativeVelocity.magnitude() * marker->randomTorque;
    body->AddTorque({-engine::Mathf::Clamp(m, 0.0f, marker->randomTorque), 0.0f, 0.0f}, engine::ForceMode::Impulse);
    engine::Log("Rotação aleatória aplicada ao player nos eixos X/Z");
  }
  seconds = -minTimeToCollision;
}

void CollisionAddImpulse::Reflect(engine::TypeBuilder<CollisionAddImpulse>& t) {
  t.Base<engine::Behaviour>();
  t.Field("minTimeToCollision", &CollisionAddImpulse::minTimeToCollision);
  t.Field("player", &CollisionAddImpulse::player);
}
