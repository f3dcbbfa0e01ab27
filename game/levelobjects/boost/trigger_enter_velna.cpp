/*
 * Sets up its own object's trigger box and passes player entries on as an event.
 */
#include "levelobjects/boost/trigger_enter_velna.h"

#include "engine/core/game_object.h"
#include "engine/core/type_registry.h"
#include "engine/physics/box_collider.h"
#include "levelobjects/own_parts.h"

void TriggerEnterVelna::Awake() {
  boxCollider = nullptr;  // always its own object's
  LevelObjects::OwnTrigger(*this, boxCollider);
}

// Nothing remembers who is inside, so a player with three tagged colliders raises the event three
// times on entering.
void TriggerEnterVelna::OnTriggerEnter(engine::Collider& other) {
  if (other.CompareTag("Player")) VelnaEnter.Invoke();
}

void TriggerEnterVelna::Reflect(engine::TypeBuilder<TriggerEnterVelna>& t) {
  t.Base<engine::Behaviour>();
  t.Field("VelnaEnter", &TriggerEnterVelna::VelnaEnter);
  t.Field("boxCollider", &TriggerEnterVelna::boxCollider);
}
