#pragma once
// Atrevido: unlocks when the player drives into its trigger box (a daring spot of a level). Every
// entry of a collider tagged "Player" tries again, saving the flag each time.
#include "achievements/core/single_achievement_element.h"
#include "achievements/tenlevels/ten_levels_mode_lookup.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"

namespace engine {
class BoxCollider;
class Collider;
}  // namespace engine

namespace Achievements::Scripts::TenLevels {

class Atrevido : public SingleAchievementElement {
 public:
  engine::Ref<engine::BoxCollider> triggerCollider;  // its own box, made a trigger
  engine::Ref<GameManager::TenLevelsManager::TenLevelsGameMode> gameMode;

  void AwakeSetup() override;
  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;

  static void Reflect(engine::TypeBuilder<Atrevido>& t);
};

}  // namespace Achievements::Scripts::TenLevels
