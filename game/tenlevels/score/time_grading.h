#pragma once
// Grading a finish time against a level's seven grade rows (the arithmetic of ScoreCalculation,
// kept apart from the records so it can be read and tested on its own). Single precision
// throughout, as the scores shown to the player are computed.
#include <span>

#include "tenlevels/score/pontuations.h"
#include "tenlevels/ten_levels_enums.h"

namespace GameManager::TenLevelsManager {

struct GradeRow {
  EGrade grade = EGrade::Null;
  Pontuations target = Pontuations::scoreMax;
  float maxSeconds = 0.0f;
};

struct GradeResult {
  EGrade grade = EGrade::Null;
  float score = 0.0f;
};

// A row of any grading table by time: its grade (the table's own enumeration, as an integer),
// the points it is worth and its time limit in seconds.
struct TimeRow {
  int grade = 0;
  float points = 0.0f;
  float maxSeconds = 0.0f;
};

struct TimeRowResult {
  int grade = 0;
  float score = 0.0f;
};

// The grading both generations share. `rows` in field order; `last` is the row whose limit ends
// the graded span (the F row), after which the score falls to 0 at zeroScoreTime; beyond that
// time, or for a time that is not a number, the result is (`failGrade`, 0). A time between two
// limits takes the faster row's grade and a score sliding toward the slower row's points; the
// score is rounded to one decimal.
TimeRowResult GradeByRows(std::span<const TimeRow> rows, const TimeRow& last, float zeroScoreTime, float time,
                          int failGrade);

// score0 + (score1 - score0) * u, u = (time - t0) / (t1 - t0) clamped to [0, 1]; a zero-width
// span takes u = 1 from t1 on and 0 before it.
float InterpolateScore(float time, float t0, float t1, float score0, float score1);

// Rounds a score to one decimal: within 0.0001 of 100 it is exactly 100, else the nearest
// tenth with ties to the even tenth.
float RoundScoreToTenth(float score);

// rows: S, A, B, C, D, E, F in field order (rows[6] is the F row). A time between two limits
// takes the faster row's grade and a score sliding toward the slower row's points; after F's
// limit the score falls to 0 at zeroScoreTime; beyond it the score is 0 with grade F.
// A time that is not a number grades as 0, F.
GradeResult GradeTime(const GradeRow (&rows)[7], float zeroScoreTime, float time);

}  // namespace GameManager::TenLevelsManager
