#pragma once
// A graded run result, and a level's record with the history of the records it replaced.
#include <string>
#include <vector>

#include "core/score/base_graded_score_data.h"
#include "engine/core/type_builder_fwd.h"
#include "tenlevels/stats/stats.h"
#include "tenlevels/ten_levels_enums.h"

namespace GameManager::TenLevelsManager {

class ScoreData;
// Inside the record classes the base's Stats() accessor hides the Stats type, so the bases are
// named here.
using ScoreDataBase = GameManager::Score::BaseGradedScoreData<ScoreData, Stats, EGrade>;

class ScoreData : public ScoreDataBase {
  using Base = ScoreDataBase;

 public:
  // The records this one replaced, oldest first; each entry's own history is empty.
  std::vector<ScoreData> m_RecordHistory;
  // Inspector values read only by SyntheticScoreSetup.
  EGrade gradeDebug = EGrade::Null;
  float scoreDebug = 0.0f;
  float secondsDebug = 0.0f;

  ScoreData() { m_GradeEnum = EGrade::Null; }
  ScoreData(const ScoreData&) = default;
  ScoreData& operator=(const ScoreData&) = default;
  ~ScoreData() override = default;

  using Base::SetValues;

  // The record rule: an empty record takes any graded run (without touching the history); a
  // record only gives way to a strictly higher score, and then goes to the end of the history.
  // A run without a grade never becomes a record. True when `newScore` became the record.
  bool UpdateIfGreater(const ScoreData& newScore) override;
  // Score, a clone of the statistics, the grade and the new result's history, unconditionally.
  void ForceSetValues(const ScoreData& newScore) override;
  bool IsEmpty() const override { return m_GradeEnum == EGrade::Null; }
  // "--" for Null and for any value outside the enumeration, else the letter.
  std::string GetGradeAsString(EGrade grade) const override;
  EGrade GetDefaultGrade() const override { return EGrade::Null; }

  const std::vector<ScoreData>& RecordHistory() const { return m_RecordHistory; }
  void ClearRecordHistory();
  // Null for an index below 0 or not below the count.
  const ScoreData* GetRecordHistoryByIndex(int index) const;
  // The record replaced most recently, or null (with a warning) when there is none.
  const ScoreData* GetPreviousRecord() const;
  // Replaces the history by the given entries in order; null leaves it empty without a log.
  void SetRecordHistory(const std::vector<ScoreData>* records);

  void SyntheticScoreSetup();

  static void Reflect(engine::TypeBuilder<ScoreData>& t);
};

}  // namespace GameManager::TenLevelsManager
