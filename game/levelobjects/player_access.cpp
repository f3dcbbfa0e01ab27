/*
 * Answers questions about the current player by reading PlayerRefTenLevels::instance anew on each
 * call, so nothing is cached across a change of player. A missing player, or a player without a
 * chair controller, gives false rather than an error.
 */
#include "levelobjects/player_access.h"

#include "player/controller/base_wheelchair_controller.h"
#include "player/root/player_ref_ten_levels.h"

namespace LevelObjects {

PlayerRefTenLevels* CurrentPlayer() { return PlayerRefTenLevels::instance.get(); }

bool IsPlayerMainCollider(const engine::Collider& collider) {
  const PlayerRefTenLevels* player = CurrentPlayer();
  // Compares addresses, so only the very same collider object matches, not one with equal shape or
  // settings.
  return player != nullptr && player->PCollider() == &collider;
}

bool IsPlayerCollider(const engine::Collider& collider) {
  const PlayerRefTenLevels* player = CurrentPlayer();
  if (player == nullptr) return false;
  for (const auto& own : player->AllColliders()) {
    if (own.get() == &collider) return true;
  }
  return false;
}

bool IsPlayerGrounded() {
  const PlayerRefTenLevels* player = CurrentPlayer();
  const BaseWheelchairController* controller = player != nullptr ? player->WcController() : nullptr;
  return controller != nullptr && controller->IsGrounded();
}

}  // namespace LevelObjects
