/*
 * Answers whether a level may be played, whether and how often it has been completed, and which
 * statistics and look belong to a difficulty. The answers come from the level's per-difficulty
 * entries, found through the inherited GetScoreForDifficulty and GetRecord. A missing entry or an
 * empty list is logged and answered with false, 0 or null, so callers of the pointer getters must
 * test for null.
 */
#include "tenlevels/level/level_setup.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"

namespace GameManager::TenLevelsManager {

bool LevelSetup::CheckCanPlay(LevelSetup* previousLevel, const DifficultyParametersSetup* requierement,
                              ETenLevelsDifficulty currentDifficulty) {
  // Tested before the requirement, so a first or skipping level is open even when no requirement
  // is passed.
  if (previousLevel == nullptr || skipCanPlay) return true;
  const ScoreData* previousRecord = previousLevel->GetRecord(currentDifficulty);
  const ScoreData* ownRecord = GetRecord(currentDifficulty);
  if (requierement == nullptr) {
    // Without a requirement there is no list of grades to compare with, so the level stays closed.
    engine::LogError("requirementData == null");
    return false;
  }
  // A missing record counts as a grade outside the list.
  return (previousRecord != nullptr && requierement->Allows(previousRecord->m_GradeEnum)) ||
         (ownRecord != nullptr && requierement->Allows(ownRecord->m_GradeEnum));
}

bool LevelSetup::CheckCompleted() {
  if (difficultyScores.empty()) {
    engine::LogError(engine::Format("[LevelSetup] difficultyScores vazio ou nulo na scene {0}.", SceneID));
    return false;
  }
  for (DifficultyScoreData& entry : difficultyScores) {
    // Completed also refreshes the entry's isCompleted. The early return leaves the flags of later
    // entries as they were, whereas GetCompletedCount goes through the whole list.
    if (entry.Completed()) return true;
  }
  return false;
}

bool LevelSetup::CheckCompletedByDifficulty(ETenLevelsDifficulty difficulty) {
  DifficultyScoreData* entry = GetScoreForDifficulty(difficulty);
  if (entry == nullptr) {
    engine::LogError(engine::Format("[LevelSetup] Nenhum DifficultyScoreData encontrado para dificuldade '{0}' na scene {1}.",
                                    DifficultyName(difficulty), SceneID));
    return false;
  }
  return entry->Completed();
}

int LevelSetup::GetCompletedCount() {
  if (difficultyScores.empty()) {
    engine::LogError(engine::Format("[LevelSetup] difficultyScores vazio ou nulo na scene {0}.", SceneID));
    return 0;
  }
  int count = 0;
  // Counts difficulties, not levels: a level with a result on one of its two entries adds 1.
  for (DifficultyScoreData& entry : difficultyScores) count += entry.Completed() ? 1 : 0;
  return count;
}

GlobalStats* LevelSetup::GetGlobalStats(ETenLevelsDifficulty difficulty) {
  DifficultyScoreData* entry = GetScoreForDifficulty(difficulty);
  if (entry == nullptr) {
    engine::LogError(engine::Format("[LevelSetup] Nenhum GlobalStats encontrado para dificuldade '{0}' na scene {1}.",
                                    DifficultyName(difficulty), SceneID));
    return nullptr;
  }
  // Points into the entry itself, so a change made through it changes the level's stored
  // statistics.
  return &entry->globalLevelStats;
}

Environment::EnvironmentData* LevelSetup::GetEnvironmentData(ETenLevelsDifficulty difficulty) {
  DifficultyScoreData* entry = GetScoreForDifficulty(difficulty);
  if (entry == nullptr) {
    engine::LogError(engine::Format("[LevelSetup] Nenhum EnvironmentData encontrado para dificuldade '{0}' na scene {1}.",
                                    DifficultyName(difficulty), SceneID));
    return nullptr;
  }
  return entry->EnvironmentData();
}

void LevelSetup::Reflect(engine::TypeBuilder<LevelSetup>& t) {
  t.Base<Base>();
  t.Field("skipCanPlay", &LevelSetup::skipCanPlay);
}

}  // namespace GameManager::TenLevelsManager
