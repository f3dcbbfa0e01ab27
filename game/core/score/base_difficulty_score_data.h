#pragma once
// BaseDifficultyScoreData: a level's entry for one difficulty: the difficulty, the best record at
// it and the calculator that grades a run of this level at this difficulty. All authoring data.
#include <type_traits>

#include "core/score/i_score_calculator.h"
#include "core/score/i_stats_data.h"
#include "engine/core/type_builder_fwd.h"

namespace GameManager::Score {

template <class TDifficulty, class TScore, class TStats, class TCalculator>
class BaseDifficultyScoreData {
  static_assert(std::is_base_of_v<IStatsData<TStats>, TStats>, "TStats must be an IStatsData<TStats>");
  static_assert(std::is_base_of_v<IScoreCalculator<TScore, TStats>, TCalculator>,
                "TCalculator must be an IScoreCalculator<TScore, TStats>");

 public:
  TDifficulty LevelDifficulty{};
  TScore Record{};
  TCalculator scoreCalculation{};

  static void Reflect(engine::TypeBuilder<BaseDifficultyScoreData>& t) {
    t.Field("LevelDifficulty", &BaseDifficultyScoreData::LevelDifficulty);
    t.Field("Record", &BaseDifficultyScoreData::Record);
    t.Field("scoreCalculation", &BaseDifficultyScoreData::scoreCalculation);
  }
};

}  // namespace GameManager::Score
