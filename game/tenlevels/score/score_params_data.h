#pragma once
// One row of the in-game grade table, built from a grade row of a level's table.
#include <string>

#include "engine/core/type_registry.h"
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

  static void Reflect(engine::TypeBuilder<ScoreParamsData>& t) {
    t.Field("targetPontuation", &ScoreParamsData::targetPontuation);
    t.Field("gradeEnum", &ScoreParamsData::gradeEnum);
    t.Field("gradeString", &ScoreParamsData::gradeString);
    t.Field("score", &ScoreParamsData::score);
    t.Field("scoreString", &ScoreParamsData::scoreString);
    t.Field("maxSeconds", &ScoreParamsData::maxSeconds);
  }
};

}  // namespace GameManager::TenLevelsManager
