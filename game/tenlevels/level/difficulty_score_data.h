#pragma once
// A level's entry for one difficulty: its record, its grading table, its cumulative statistics
// and its look.
#include "core/score/base_difficulty_score_data.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "tenlevels/environment/environment_data.h"
#include "tenlevels/score/score_calculation.h"
#include "tenlevels/score/score_data.h"
#include "tenlevels/stats/global_stats.h"
#include "tenlevels/stats/stats.h"
#include "tenlevels/ten_levels_enums.h"

namespace GameManager::TenLevelsManager {

class DifficultyScoreData
    : public GameManager::Score::BaseDifficultyScoreData<ETenLevelsDifficulty, ScoreData, Stats, ScoreCalculation> {
  using Base = GameManager::Score::BaseDifficultyScoreData<ETenLevelsDifficulty, ScoreData, Stats, ScoreCalculation>;

 public:
  GlobalStats globalLevelStats;
  // A cache of the last Completed answer.
  bool isCompleted = false;
  engine::Ref<Environment::EnvironmentData> environmentData;

  // The record holds a result; the answer is also kept in isCompleted.
  bool Completed() {
    isCompleted = Record.m_GradeEnum != EGrade::Null;
    return isCompleted;
  }
  GlobalStats& GlobalLevelStats() { return globalLevelStats; }
  const GlobalStats& GlobalLevelStats() const { return globalLevelStats; }
  Environment::EnvironmentData* EnvironmentData() const { return environmentData.get(); }

  // Copies jumps, falls and metres without raising the statistics' change event.
  void UpdateGlobalStats(const GlobalStats& newStats) { globalLevelStats.CopyFrom(newStats); }

  static void Reflect(engine::TypeBuilder<DifficultyScoreData>& t);
};

}  // namespace GameManager::TenLevelsManager
