/*
 * Replaces, compares and resets score records, and folds the records of all levels into one for a
 * whole mode. SetValues is the common way to write a record; UpdateIfGreater adds the best-score
 * rule on top of it.
 */
#include "legacy/score/score_data.h"

#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "legacy/score/level_setup.h"

namespace OldGameManager {

void ScoreData::SetValues(const ScoreData& NewScore, bool SetStats) {
  _Grade = NewScore._Grade;
  _Score = NewScore._Score;
  if (SetStats) _Stats.CopyFrom(NewScore._Stats);
}

bool ScoreData::UpdateIfGreater(const ScoreData& NewScore) {
  // A run worth 0 points does not replace an empty record, whose grade therefore stays "null".
  if (!(NewScore._Score > _Score)) return false;
  SetValues(NewScore, true);
  engine::Log("<color=green>===== RECORDE ATUALIZADO =====</color>");
  return true;
}

void ScoreData::ResetValues() {
  _Grade = kNoGrade;
  _Score = 0.0f;
  _Stats.Reset();
}

void ScoreData::Reflect(engine::TypeBuilder<ScoreData>& t) {
  t.Field("_Grade", &ScoreData::_Grade);
  t.Field("_Score", &ScoreData::_Score);
  t.Field("_Stats", &ScoreData::_Stats);
}

void GlobalScoreData::UpdateFromAllLevels(const std::vector<LevelSetup>& levels, OldDifficulty difficulty) {
  // Clearing first keeps an earlier total from surviving when the list is empty.
  ResetValues();
  if (levels.empty()) return;
  float scores = 0.0f;
  PlayerStatsData sums;
  for (const LevelSetup& level : levels) {
    const ScoreData* record = level.FindRecord(difficulty);
    if (record == nullptr) continue;
    scores += record->_Score;
    sums.timeCompleted += record->_Stats.timeCompleted;
    sums.timeStopped += record->_Stats.timeStopped;
    sums.metersTraveled += record->_Stats.metersTraveled;
    sums.numberOfJumps += record->_Stats.numberOfJumps;
  }
  // The divisor is the full level count: scores of 100, 90 and 0 give 190 / 3, about 63.3, and so
  // an "F". The early return for an empty list rules out a division by zero.
  _Score = scores / static_cast<float>(levels.size());
  _Stats = sums;
  _Grade = CalculateGlobalGrade(_Score);
}

std::string GlobalScoreData::CalculateGlobalGrade(float total) {
  if (total >= 100.0f) return "A";
  if (total >= 95.0f) return "B";
  if (total >= 90.0f) return "C";
  if (total >= 85.0f) return "D";
  if (total >= 80.0f) return "E";
  return "F";
}

void GlobalScoreData::Reflect(engine::TypeBuilder<GlobalScoreData>& t) { t.Base<ScoreData>(); }

}  // namespace OldGameManager
