/*
 * Registers the achievement types with the engine in one call: the manager, the element bases,
 * then the ten-levels achievements built on them. Each class describes its own fields and
 * operations in its Reflect, so this list only has to name the classes. A new achievement class
 * has to be added here as well, or this call leaves it unregistered.
 */
#include "achievements/register_types.h"

#include "achievements/core/achievements_manager.h"
#include "achievements/core/base_achievement_element.h"
#include "achievements/core/progressive_achievement_element.h"
#include "achievements/core/single_achievement_element.h"
#include "achievements/tenlevels/atrevido.h"
#include "achievements/tenlevels/event_count_achievement.h"
#include "achievements/tenlevels/grade_count_achievement.h"
#include "achievements/tenlevels/levels_completed_at_difficulty.h"
#include "achievements/tenlevels/meio_caminho_andado.h"
#include "achievements/tenlevels/primeiros_passos.h"
#include "achievements/tenlevels/pump_count_achievement.h"
#include "achievements/tenlevels/roda_pegando_fogo.h"
#include "engine/core/objects.h"
#include "tenlevels/ten_levels_enums.h"

namespace Achievements {

void RegisterTypes() {
  // The grade and difficulty lists of the grade-count achievements are authored by name.
  GameManager::TenLevelsManager::RegisterTenLevelsEnums();
  using namespace Scripts::TenLevels;
  // Abstract classes are listed too, because derived classes name them as their base in Reflect. A
  // base stands before the classes derived from it, as PumpCountAchievement does before
  // Minimalista and Trapaceiro.
  engine::RegisterTypes<AchievementsManager, BaseAchievementElement, SingleAchievementElement,
                        ProgressiveAchievementElement, Atrevido, LevelsCompletedAtDifficulty, Campeaobrenzo,
                        DomadorDeRodas, MeioCaminhoAndado, GradeCountAchievement, DeusDasBrenzo, SemiDeusDasBrenzo,
                        MestreDasRodas, PumpCountAchievement, Minimalista, Trapaceiro, EventCountAchievement,
                        PerdendoARoda, RodaSolta, PrimeirosPassos, RodaPegandoFogo>();
}

}  // namespace Achievements
