/*
 * Holds the platform still as a kinematic body until a trigger callback finds the grounded player
 * on it, then runs Break, which detaches the platform, waits and drops it. playerTrigger joins the
 * two halves: it is set once and not cleared after Awake, so a single routine runs.
 */
#include "levelobjects/platforms/breakeable_platform_new.h"

#include "engine/core/game_object.h"
#include "engine/core/type_registry.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "levelobjects/platforms/platform_break.h"
#include "levelobjects/player_access.h"
#include "levelobjects/own_parts.h"

namespace {

// The platform's weight while it waits, kilograms.
constexpr float kPlatformMass = 500.0f;

}  // namespace

void BreakeablePlatformNew::Awake() {
  LevelObjects::OwnTrigger(*this, boxCollider);
  if (engine::Rigidbody* body = LevelObjects::AuthoredBody(*this, rb, "rb")) {
    body->set_isKinematic(true);
    body->set_mass(kPlatformMass);
  }
  playerTrigger = false;
}

void BreakeablePlatformNew::OnTriggerStay(engine::Collider& other) {
  // The callback repeats while the player stays inside, so the flag is set before the routine
  // starts; otherwise further calls would start more breaks.
  if (playerTrigger || !LevelObjects::IsPlayerMainCollider(other) || !LevelObjects::IsPlayerGrounded()) return;
  playerTrigger = true;
  StartRoutine(Break());
}

engine::Routine BreakeablePlatformNew::Break() {
  // Detached before the wait, so the platform no longer follows a moving parent during the delay.
  LevelObjects::DetachPlatform(gameObject());
  co_await engine::WaitSeconds{timeToBreake};
  LevelObjects::DropPlatform(gameObject(), rb.get());
}

void BreakeablePlatformNew::Reflect(engine::TypeBuilder<BreakeablePlatformNew>& t) {
  t.Base<engine::Behaviour>();
  t.Field("timeToBreake", &BreakeablePlatformNew::timeToBreake);
  t.Field("boxCollider", &BreakeablePlatformNew::boxCollider);
  t.Field("rb", &BreakeablePlatformNew::rb);
  t.Field("playerTrigger", &BreakeablePlatformNew::playerTrigger);
}
