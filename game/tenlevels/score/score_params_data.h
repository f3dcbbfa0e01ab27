#pragma once
// One row of the in-game grade table, built from a grade row of a level's table.
#include <string>

#include "engine/core/type_builder_fwd.h"
#include "tenlevels/score/pontuations.h"
#include "tenlevels/score/score_data.h"
#include "tenlevels/ten_levels_enums.h"

namespace GameManager::TenLevelsManager {

class ScoreParamsData {
 public:
  Pontuations targetPontuation = Pontuations::scoreMax;
  EGrade gradeEnum = EGrade::Null;
  std::string gradeString;  // the grade's member name ("S")
  float score = 0.0f;       // the row's points
  std::string scoreString;  // the label shown under the badge ("+95")
  float maxSeconds = 0.0f;

  ScoreParamsData() = default;
  ScoreParamsData(EGrade grade, Pontuations target, float seconds, float points);

  // A record with the row's grade, its points as the score and its limit as the time.
  ScoreData GetScoreConverted() const;

  static void Reflect(engine::TypeBuilder<ScoreParamsData>& t);
};

}  // namespace GameManager::TenLevelsManager
