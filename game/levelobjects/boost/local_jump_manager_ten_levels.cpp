/*
 * Keeps a list of the player colliders inside the zone, applies the zone's jump settings on each
 * entry and restores the defaults when the list runs empty. The jump feature is looked up anew
 * each time, and without a player only the list changes.
 */
#include "levelobjects/boost/local_jump_manager_ten_levels.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "engine/physics/box_collider.h"
#include "levelobjects/player_access.h"
#include "player/jump/wc_jump_feature_ten_levels.h"
#include "player/root/player_ref_ten_levels.h"
#include "levelobjects/own_parts.h"

namespace GameManager::TenLevelsManager {
namespace {

WcJumpFeatureTenLevels* PlayerJump() {
  PlayerRefTenLevels* player = LevelObjects::CurrentPlayer();
  return player != nullptr ? player->JumpFeature() : nullptr;
}

}  // namespace

void LocalJumpManagerTenLevels::Start() {
  // The box is a local because nothing here needs it after the trigger is set up.
  engine::Ref<engine::BoxCollider> box;
  LevelObjects::OwnTrigger(*this, box);
}

// Both callbacks call this. Without it a vanished collider would keep the list from emptying: if
// two enter, one is disabled and the other exits, the defaults would not return.
void LocalJumpManagerTenLevels::ForgetGone() {
  std::erase_if(inside_, [](const engine::Ref<engine::Collider>& c) {
    return c.get() == nullptr || !c->isActiveAndEnabled();
  });
}

void LocalJumpManagerTenLevels::OnTriggerEnter(engine::Collider& other) {
  if (!other.CompareTag("Player")) return;
  ForgetGone();
  // Keeps a collider reported twice from being counted twice.
  if (std::none_of(inside_.begin(), inside_.end(), [&](const auto& c) { return c.get() == &other; })) {
    inside_.emplace_back(&other);
  }
  engine::Log("[LocalJumpManagerTenLevels] PLAYER ENTROU");
  if (WcJumpFeatureTenLevels* jump = PlayerJump()) {
    jump->SetLocalUpAxis(true);
    jump->SetPlaneChair(false);
  }
}

void LocalJumpManagerTenLevels::OnTriggerExit(engine::Collider& other) {
  if (!other.CompareTag("Player")) return;
  std::erase_if(inside_, [&](const engine::Ref<engine::Collider>& c) { return c.get() == &other; });
  ForgetGone();
  if (!inside_.empty()) return;
  engine::Log("[LocalJumpManagerTenLevels] PLAYER SAIU");
  if (WcJumpFeatureTenLevels* jump = PlayerJump()) {
    jump->SetLocalUpAxis(false);
    jump->SetPlaneChair(true);
  }
}

void LocalJumpManagerTenLevels::Reflect(engine::TypeBuilder<LocalJumpManagerTenLevels>& t) {
  t.Base<engine::Behaviour>();
}

}  // namespace GameManager::TenLevelsManager
