/*
 * Registers the per-difficulty entry with the type registry: first the fields of its score base,
 * then its statistics, completion cache and look.
 */
#include "tenlevels/level/difficulty_score_data.h"

#include "engine/core/type_registry.h"

namespace GameManager::TenLevelsManager {

void DifficultyScoreData::Reflect(engine::TypeBuilder<DifficultyScoreData>& t) {
  t.Base<Base>();
  t.Field("globalLevelStats", &DifficultyScoreData::globalLevelStats);
  t.Field("isCompleted", &DifficultyScoreData::isCompleted);
  t.Field("environmentData", &DifficultyScoreData::environmentData);
}

}  // namespace GameManager::TenLevelsManager
