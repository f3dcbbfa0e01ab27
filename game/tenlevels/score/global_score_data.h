#pragma once
// A difficulty's overall result over the whole level list: the average record score, the
// summed record times and the overall grade. Made fresh for every request.
#include <string>
#include <vector>

#include "core/score/base_graded_score_data.h"
#include "engine/core/type_builder_fwd.h"
#include "tenlevels/score/score_data.h"
#include "tenlevels/stats/stats.h"
#include "tenlevels/ten_levels_enums.h"

namespace GameManager::TenLevelsManager {

class LevelSetup;

class GlobalScoreData;
using GlobalScoreDataBase = GameManager::Score::BaseGradedScoreData<GlobalScoreData, Stats, EGrade>;

class GlobalScoreData : public GlobalScoreDataBase {
  using Base = GlobalScoreDataBase;

 public:
  GlobalScoreData() { m_GradeEnum = EGrade::Null; }
  GlobalScoreData(const GlobalScoreData&) = default;
  GlobalScoreData& operator=(const GlobalScoreData&) = default;
  ~GlobalScoreData() override = default;

  using Base::SetValues;

  // Levels without a positive record count as 0 in the average; an empty list gives 0, Null.
  void UpdateFromAllLevels(std::vector<LevelSetup>& allLevels, ETenLevelsDifficulty difficulty);
  // Above 100 S, 100 A, from 95 B, from 85 C, from 80 D, from 70 E, above 0 F, else Null.
  EGrade CalculateGlobalGrade(float averageScore) const;
  void CopyFrom(const GlobalScoreData& other);
  ScoreData ConvertToScoreData() const;

  bool IsEmpty() const override { return m_GradeEnum == EGrade::Null; }
  // "--" for Null, the letters for S..F, "ERROR" for any other value.
  std::string GetGradeAsString(EGrade grade) const override;
  EGrade GetDefaultGrade() const override { return EGrade::Null; }

  static void Reflect(engine::TypeBuilder<GlobalScoreData>& t);
};

}  // namespace GameManager::TenLevelsManager
