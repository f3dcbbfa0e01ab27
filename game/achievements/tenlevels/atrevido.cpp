/*
 * Makes the object's box collider a trigger in Awake and unlocks when a collider tagged "Player"
 * enters it. AwakeSetup stores the mode, but the unlocking path does not read it.
 */
#include "achievements/tenlevels/atrevido.h"

#include "achievements/tenlevels/ten_levels_mode_lookup.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "engine/physics/box_collider.h"
#include "tenlevels/mode/ten_levels_game_mode.h"

namespace Achievements::Scripts::TenLevels {

void Atrevido::Awake() {
  triggerCollider = GetComponent<engine::BoxCollider>();
  // A solid box would stop the player instead of letting them drive in. With no box found, this
  // step is skipped.
  if (engine::BoxCollider* box = triggerCollider.get()) box->set_isTrigger(true);
}

void Atrevido::AwakeSetup() { gameMode = FindTenLevelsMode(*this); }

void Atrevido::OnTriggerEnter(engine::Collider& other) {
  if (!other.CompareTag("Player")) return;
  engine::Log("Player Entrou", this);
  UnlockAchievement();
}

void Atrevido::Reflect(engine::TypeBuilder<Atrevido>& t) {
  t.Base<SingleAchievementElement>();
  t.Field("triggerCollider", &Atrevido::triggerCollider);
  t.Field("gameMode", &Atrevido::gameMode);
}

}  // namespace Achievements::Scripts::TenLevels
