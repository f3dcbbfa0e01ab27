#pragma once
// MeioCaminhoAndado: counts, at every level completion, the difficulties at which each main level
// is completed (a level done at Easy and Hard counts two); unlocks at its authored target.
#include "achievements/core/progressive_achievement_element.h"
#include "achievements/tenlevels/ten_levels_mode_lookup.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"

namespace Achievements::Scripts::TenLevels {

class MeioCaminhoAndado : public ProgressiveAchievementElement {
 public:
  engine::Ref<GameManager::TenLevelsManager::TenLevelsGameMode> gameMode;

  void AwakeSetup() override;
  void CheckLevelsCompleted(const GameManager::TenLevelsManager::ScoreData& score, bool newRecord);
  // Debug: logs the sum without changing anything.
  void Debugar();

  static void Reflect(engine::TypeBuilder<MeioCaminhoAndado>& t);

 private:
  int CompletedCount() const;
};

}  // namespace Achievements::Scripts::TenLevels
