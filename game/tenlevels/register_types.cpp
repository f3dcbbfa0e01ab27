/*
 * Makes the mode known to the engine in one call: render types first, then enumeration names, then
 * the components, records and data assets. It has to run before content that uses these types is
 * loaded.
 */
#include "tenlevels/register_types.h"

#include "engine/core/enum_names.h"
#include "engine/core/objects.h"
#include "engine/render/render.h"
#include "tenlevels/environment/environment_data.h"
#include "tenlevels/environment/environment_manager.h"
#include "tenlevels/level/difficulty_parameters_setup.h"
#include "tenlevels/level/difficulty_score_data.h"
#include "tenlevels/level/level_setup.h"
#include "tenlevels/mode/end_level_trigger_ten_levels.h"
#include "tenlevels/mode/ten_levels_game_mode.h"
#include "tenlevels/persistence/ten_levels_score_persistence.h"
#include "tenlevels/score/global_score_data.h"
#include "tenlevels/score/pontuations.h"
#include "tenlevels/score/score_calculation.h"
#include "tenlevels/score/score_data.h"
#include "tenlevels/score/score_params_data.h"
#include "tenlevels/stats/global_stats.h"
#include "tenlevels/stats/stats.h"
#include "tenlevels/stats/stats_collector.h"
#include "tenlevels/ten_levels_enums.h"
#include "tenlevels/ten_levels_setup_probe.h"

namespace GameManager::TenLevelsManager {

void RegisterTypes() {
  engine::RegisterRenderTypes();
  RegisterTenLevelsEnums();
  // Each string is the name content uses for the value beside it, so changing a string breaks
  // content that holds it. A new member needs a pair here and its points in PontuationPoints,
  // which answers 0 for values outside the enumeration.
  engine::RegisterEnum<Pontuations>("Pontuations", {{"scoreMax", Pontuations::scoreMax},
                                                    {"score100", Pontuations::score100},
                                                    {"score95", Pontuations::score95},
                                                    {"score90", Pontuations::score90},
                                                    {"score85", Pontuations::score85},
                                                    {"score80", Pontuations::score80},
                                                    {"score75", Pontuations::score75}});
  // A new component, record or asset of the mode has to join this list before content can author
  // it. Its authorable fields are named in its static Reflect, as fileName is in
  // TenLevelsScorePersistence.
  engine::RegisterTypes<Stats, GlobalStats, ScoreData, GlobalScoreData, ScoreCalculation::ScoreSetParams,
                        ScoreCalculation::StatsSimulate, ScoreCalculation::ScoreSimulate, ScoreCalculation,
                        ScoreParamsData, DifficultyScoreData, DifficultyParametersSetup, LevelSetup, StatsCollector,
                        TenLevelsScorePersistence, Environment::EnvironmentData, Environment::EnvironmentManager,
                        TenLevelsSetupProbe, TenLevelsGameMode, EndLevelTriggerTenLevels>();
}

}  // namespace GameManager::TenLevelsManager
