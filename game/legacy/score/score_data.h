#pragma once
// A legacy score record: a grade letter ("null" while unset), a score from 0 to 100 with one
// decimal and the statistics of the run it came from. GlobalScoreData is the same record for a
// whole mode at one difficulty: the average score, the summed statistics and the overall letter.
#include <string>
#include <vector>

#include "engine/core/type_builder_fwd.h"
#include "legacy/legacy_enums.h"
#include "legacy/score/player_stats_data.h"

namespace OldGameManager {

class LevelSetup;

class ScoreData {
 public:
  static constexpr const char* kNoGrade = "null";

  std::string _Grade = kNoGrade;
  float _Score = 0.0f;
  PlayerStatsData _Stats;

  // A copy with the same grade, score and statistics.
  ScoreData GetValues() const { return *this; }
  // Grade and score, and the four statistics when `SetStats` is set.
  void SetValues(const ScoreData& NewScore, bool SetStats);
  // Takes everything of `NewScore` when its score is strictly greater; true when it did.
  bool UpdateIfGreater(const ScoreData& NewScore);
  void ResetValues();
  // No grade yet and nothing scored: what a level never finished holds.
  bool IsEmpty() const { return _Score <= 0.0f && _Grade == kNoGrade; }

  static void Reflect(engine::TypeBuilder<ScoreData>& t);
};

class GlobalScoreData : public ScoreData {
 public:
  // The difficulty's overall record from every level's best record at that difficulty: the
  // average score (levels without a record count with 0), the summed statistics and the letter
  // of the average. An empty list leaves the record reset.
  void UpdateFromAllLevels(const std::vector<LevelSetup>& levels, OldDifficulty difficulty);
  // First match: >= 100 "A", >= 95 "B", >= 90 "C", >= 85 "D", >= 80 "E", else "F".
  static std::string CalculateGlobalGrade(float total);
  void CopyFrom(const ScoreData& other) { SetValues(other, true); }

  static void Reflect(engine::TypeBuilder<GlobalScoreData>& t);
};

}  // namespace OldGameManager
