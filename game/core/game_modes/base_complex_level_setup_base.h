#pragma once
// BaseComplexLevelSetupBase: a level setup with one entry per difficulty (its difficulty, its
// best record and its calculator). Lookups take the first entry, in list order, whose difficulty
// equals the one asked for; every failed lookup logs at each level it passes and answers null,
// false or an empty record, never throws.
#include <string>
#include <type_traits>
#include <vector>

#include "core/game_modes/base_scene_setup.h"
#include "core/score/base_difficulty_score_data.h"
#include "core/score/base_score_data.h"
#include "engine/core/format.h"
#include "engine/core/log.h"

namespace GameManager {

template <class TDifficulty, class TScore, class TStats, class TCalculator, class TDifficultyScoreData>
class BaseComplexLevelSetupBase : public BaseSceneSetup {
  static_assert(std::is_enum_v<TDifficulty>, "TDifficulty must be an enumeration");
  static_assert(std::is_base_of_v<Score::BaseScoreData<TScore, TStats>, TScore>,
                "TScore must be a BaseScoreData<TScore, TStats>");
  static_assert(
      std::is_base_of_v<Score::BaseDifficultyScoreData<TDifficulty, TScore, TStats, TCalculator>, TDifficultyScoreData>,
      "TDifficultyScoreData must be a BaseDifficultyScoreData<TDifficulty, TScore, TStats, TCalculator>");

 public:
  std::vector<TDifficultyScoreData> difficultyScores;

  const std::vector<TDifficultyScoreData>& DifficultyScores() const { return difficultyScores; }
  std::vector<TDifficultyScoreData>& DifficultyScores() { return difficultyScores; }

  // The first entry for `difficulty`, or null (without a log when the list simply lacks it).
  TDifficultyScoreData* GetScoreForDifficulty(TDifficulty difficulty) {
    // An authored list is never missing in this form; an empty one is a list without the entry.
    for (TDifficultyScoreData& entry : difficultyScores) {
      if (entry.LevelDifficulty == difficulty) return &entry;
    }
    return nullptr;
  }

  // The entry's record itself (not a copy), or null with the missing-entry error.
  TScore* GetRecord(TDifficulty difficulty) {
    TDifficultyScoreData* entry = GetScoreForDifficulty(difficulty);
    if (entry == nullptr) {
      LogMissingEntry(difficulty);
      return nullptr;
    }
    return &entry->Record;
  }

  bool UpdateIfGreater(TDifficulty difficulty, const TScore& newScore) {
    TScore* record = GetRecord(difficulty);
    if (record == nullptr) {
      engine::LogError("[LevelSetupBase] Falha ao atualizar recorde.");
      return false;
    }
    return record->UpdateIfGreater(newScore);
  }

  void ForceSetValues(TDifficulty difficulty, const TScore& newScore) {
    TScore* record = GetRecord(difficulty);
    if (record == nullptr) {
      engine::LogError("[LevelSetupBase] Falha ao atualizar recorde.");
      return;
    }
    record->ForceSetValues(newScore);
  }

  // A new record from the entry's calculator; without an entry, the missing-entry error and an
  // empty record, so a caller never grades a run against another difficulty's table.
  TScore CalculateScore(TDifficulty difficulty, const TStats& stats) {
    TCalculator* calculator = GetScoreCalculation(difficulty);
    if (calculator == nullptr) return TScore{};
    return calculator->Calculate(stats);
  }

  TCalculator* GetScoreCalculation(TDifficulty difficulty) {
    TDifficultyScoreData* entry = GetScoreForDifficulty(difficulty);
    if (entry == nullptr) {
      LogMissingEntry(difficulty);
      return nullptr;
    }
    return &entry->scoreCalculation;
  }

  static void Reflect(engine::TypeBuilder<BaseComplexLevelSetupBase>& t) {
    t.template Base<BaseSceneSetup>();
    t.Field("difficultyScores", &BaseComplexLevelSetupBase::difficultyScores);
  }

 private:
  void LogMissingEntry(TDifficulty difficulty) const {
    engine::LogError(engine::Format("[LevelSetupBase] Nenhum dado encontrado para a dificuldade '{0}' na scene ID {1}.",
                                    difficulty, SceneID));
  }
};

}  // namespace GameManager
