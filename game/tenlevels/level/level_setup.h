#pragma once
// One level of the mode's list: its scene, its entries per difficulty and whether it is always
// open. Also the rules the lobby, the mode and the achievements ask of a level.
#include "core/game_modes/base_complex_level_setup_base.h"
#include "engine/core/type_builder_fwd.h"
#include "tenlevels/environment/environment_data.h"
#include "tenlevels/level/difficulty_parameters_setup.h"
#include "tenlevels/level/difficulty_score_data.h"
#include "tenlevels/score/score_calculation.h"
#include "tenlevels/score/score_data.h"
#include "tenlevels/stats/global_stats.h"
#include "tenlevels/stats/stats.h"
#include "tenlevels/ten_levels_enums.h"

namespace GameManager::TenLevelsManager {

class LevelSetup : public GameManager::BaseComplexLevelSetupBase<ETenLevelsDifficulty, ScoreData, Stats,
                                                                  ScoreCalculation, DifficultyScoreData> {
  using Base =
      GameManager::BaseComplexLevelSetupBase<ETenLevelsDifficulty, ScoreData, Stats, ScoreCalculation, DifficultyScoreData>;

 public:
  bool skipCanPlay = false;

  bool SkipCanPlay() const { return skipCanPlay; }

  // Open when it is the first level (no previous one) or skips the check; else when the
  // requirement allows the previous level's grade or this level's own grade at the difficulty.
  bool CheckCanPlay(LevelSetup* previousLevel, const DifficultyParametersSetup* requierement,
                    ETenLevelsDifficulty currentDifficulty);
  bool CheckCompleted();
  bool CheckCompletedByDifficulty(ETenLevelsDifficulty difficulty);
  int GetCompletedCount();
  GlobalStats* GetGlobalStats(ETenLevelsDifficulty difficulty);
  Environment::EnvironmentData* GetEnvironmentData(ETenLevelsDifficulty difficulty);

  static void Reflect(engine::TypeBuilder<LevelSetup>& t);
};

}  // namespace GameManager::TenLevelsManager
