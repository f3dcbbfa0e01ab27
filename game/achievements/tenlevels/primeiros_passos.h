#pragma once
// PrimeirosPassos: unlocks at a level completion once any main level is completed at any
// difficulty. Each completed level makes its own unlock attempt (the later ones save the flag
// again), and every main level logs its state.
#include "achievements/core/single_achievement_element.h"
#include "achievements/tenlevels/ten_levels_mode_lookup.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"

namespace Achievements::Scripts::TenLevels {

class PrimeirosPassos : public SingleAchievementElement {
 public:
  engine::Ref<GameManager::TenLevelsManager::TenLevelsGameMode> gameMode;

  void AwakeSetup() override;
  void CheckLevelsCompleted(const GameManager::TenLevelsManager::ScoreData& score, bool newRecord);

  static void Reflect(engine::TypeBuilder<PrimeirosPassos>& t);
};

}  // namespace Achievements::Scripts::TenLevels
