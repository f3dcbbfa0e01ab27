/*
 * Names the members of three authored data types for the engine; there is no other behaviour here.
 */
#include "legacy/score/stats_data_scriptable_old.h"

#include "engine/core/type_registry.h"
#include "engine/ui/sprite.h"

namespace OldGameManager {

// Each string is the name the engine gets for the member, so renaming a member in C++ does not
// require changing its string.
void AdditionalInfoSetupOld::Reflect(engine::TypeBuilder<AdditionalInfoSetupOld>& t) {
  t.Field("gm_AdditionalInfo", &AdditionalInfoSetupOld::gm_AdditionalInfo);
  t.Field("icon", &AdditionalInfoSetupOld::icon);
  t.Field("textColor", &AdditionalInfoSetupOld::textColor);
  t.Field("iconColor", &AdditionalInfoSetupOld::iconColor);
}

// The show switches are registered as separate fields, so each can be authored independently of
// the texts and lists beside it.
void StatsDataScriptableOld::Reflect(engine::TypeBuilder<StatsDataScriptableOld>& t) {
  t.Field("showObjective", &StatsDataScriptableOld::showObjective);
  t.Field("gm_Objective", &StatsDataScriptableOld::gm_Objective);
  t.Field("gm_additionalInfoList", &StatsDataScriptableOld::gm_additionalInfoList);
  t.Field("showGrade", &StatsDataScriptableOld::showGrade);
  t.Field("showGlobalScoreAverage", &StatsDataScriptableOld::showGlobalScoreAverage);
  t.Field("showGlobalElapsedTime", &StatsDataScriptableOld::showGlobalElapsedTime);
  t.Field("showScoreLevelsList", &StatsDataScriptableOld::showScoreLevelsList);
}

void DifficultyStatsPair::Reflect(engine::TypeBuilder<DifficultyStatsPair>& t) {
  // The difficulty field is a legacy enumeration, so its names are registered before the field is
  // described.
  RegisterLegacyEnums();
  t.Field("difficulty", &DifficultyStatsPair::difficulty);
  t.Field("statsData", &DifficultyStatsPair::statsData);
}

}  // namespace OldGameManager
