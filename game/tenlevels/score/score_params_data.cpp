/*
 * Builds one display row from a grade, its target, its limit and its points, and can turn that row
 * back into a score record.
 */
#include "tenlevels/score/score_params_data.h"

#include "engine/core/format.h"
#include "engine/core/type_registry.h"

namespace GameManager::TenLevelsManager {

namespace {
std::string LabelFor(EGrade grade, float points) {
  // The text depends on the grade alone, so editing a row's points leaves its label unchanged.
  switch (grade) {
    case EGrade::S: return "110";
    case EGrade::A: return "+95";
    case EGrade::B: return "+90";
    case EGrade::C: return "+85";
    case EGrade::D: return "+80";
    case EGrade::E: return "+75";
    case EGrade::F: return "+70";
    case EGrade::Null: break;
  }
  // Reached for Null and for values outside the enumeration, the only cases that show the points.
  return engine::Format(">= {0}", points);
}
}  // namespace

// Both strings are made once here; changing gradeEnum or score afterwards does not refresh them.
ScoreParamsData::ScoreParamsData(EGrade grade, Pontuations target, float seconds, float points)
    : targetPontuation(target),
      gradeEnum(grade),
      gradeString(GradeName(grade)),
      score(points),
      scoreString(LabelFor(grade, points)),
      maxSeconds(seconds) {}

ScoreData ScoreParamsData::GetScoreConverted() const {
  Stats stats;
  stats.SetTimeCompleted(maxSeconds);
  ScoreData out;
  // The grade comes straight from the row and is not worked out again from the time.
  out.SetValues(gradeEnum, score, stats);
  return out;
}

void ScoreParamsData::Reflect(engine::TypeBuilder<ScoreParamsData>& t) {
  t.Field("targetPontuation", &ScoreParamsData::targetPontuation);
  t.Field("gradeEnum", &ScoreParamsData::gradeEnum);
  t.Field("gradeString", &ScoreParamsData::gradeString);
  t.Field("score", &ScoreParamsData::score);
  t.Field("scoreString", &ScoreParamsData::scoreString);
  t.Field("maxSeconds", &ScoreParamsData::maxSeconds);
}

}  // namespace GameManager::TenLevelsManager
