/*
 * Turns the base and then the barrel toward the player's position, replacing one world angle of
 * each. Either part may be unset, and without a player both keep their last pose.
 */
#include "levelobjects/cannons/canhao_enemy.h"

#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "engine/math/quaternion.h"
#include "levelobjects/player_access.h"
#include "player/root/player_ref_ten_levels.h"

namespace {

// Directions shorter than this give no aim.
constexpr float kMinAimLength = 0.00001f;

}  // namespace

void CanhaoEnemy::LateUpdate() {
  const PlayerRefTenLevels* player = LevelObjects::CurrentPlayer();
  if (player == nullptr) return;
  const engine::Vector3 target = player->transform().position();
  // The base goes first, so a barrel parented to it is already carried round when its own angles
  // are read below.
  if (engine::Transform* base = baseGiratoria.get()) {
    const engine::Vector3 from = base->position();
    // Dropping the height leaves a pure yaw. With the player straight above or below, the length
    // is zero and the base stays put.
    const engine::Vector3 flat{target.x - from.x, 0.0f, target.z - from.z};
    if (flat.magnitude() > kMinAimLength) {
      const float yaw = engine::Quaternion::LookRotation(flat).eulerAngles().y;
      const engine::Vector3 e = base->eulerAngles();
      base->SetRotation(engine::Quaternion::Euler(e.x, yaw, e.z));
    }
  }
  if (engine::Transform* barrel = canoPivot.get()) {
    const engine::Vector3 toPlayer = target - barrel->position();
    if (toPlayer.magnitude() > kMinAimLength) {
      const float pitch = engine::Quaternion::LookRotation(toPlayer).eulerAngles().x;
      // Yaw and roll are kept, so the barrel gets its sideways aim from elsewhere.
      const engine::Vector3 e = barrel->eulerAngles();
      barrel->SetRotation(engine::Quaternion::Euler(pitch, e.y, e.z));
    }
  }
}

void CanhaoEnemy::Reflect(engine::TypeBuilder<CanhaoEnemy>& t) {
  t.Base<engine::Behaviour>();
  t.Field("canoPivot", &CanhaoEnemy::canoPivot);
  t.Field("baseGiratoria", &CanhaoEnemy::baseGiratoria);
}
