/*
 * Grades a time against a table of limits without keeping any state. GradeTime converts the
 * enumerated rows to plain numbers, GradeByRows finds the span the time falls in, and
 * InterpolateScore and RoundScoreToTenth produce the score.
 */
#include "tenlevels/score/time_grading.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/math/mathf.h"

namespace GameManager::TenLevelsManager {

int PontuationPoints(Pontuations p) {
  switch (p) {
    case Pontuations::scoreMax: return 110;
    case Pontuations::score100: return 100;
    case Pontuations::score95: return 95;
    case Pontuations::score90: return 90;
    case Pontuations::score85: return 85;
    case Pontuations::score80: return 80;
    case Pontuations::score75: return 75;
  }
  // A value outside the enumeration is worth 0 points.
  return 0;
}

float InterpolateScore(float time, float t0, float t1, float score0, float score1) {
  float u = 0.0f;
  if (t1 != t0) {
    u = engine::Mathf::Clamp01((time - t0) / (t1 - t0));
  } else {
    // Equal ends would mean dividing by zero, so the slide becomes a step.
    u = time >= t1 ? 1.0f : 0.0f;
  }
  return score0 + (score1 - score0) * u;
}

float RoundScoreToTenth(float score) {
  if (std::fabs(100.0f - score) < 0.000001f * std::max(std::fabs(score), 100.0f)) return 100.0f;
  const float tenths = score * 10.0f;
  // 97.25 becomes 972.5 tenths, which rounds to the even 972 and gives 97.2.
  return engine::Mathf::Round(tenths) / 10.0f;
}

TimeRowResult GradeByRows(std::span<const TimeRow> rows, const TimeRow& last, float zeroScoreTime, float time,
                          int failGrade) {
  // NaN fails every comparison below and would end up in the last branch with a grade; an empty
  // table has no front row to read.
  if (std::isnan(time) || rows.empty()) return {failGrade, 0.0f};

  std::vector<TimeRow> sorted(rows.begin(), rows.end());
  // Limits are editable and may be out of order, so a copy is sorted. Rows with equal limits keep
  // their field order.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const TimeRow& a, const TimeRow& b) { return a.maxSeconds < b.maxSeconds; });

  TimeRowResult result;
  if (time <= sorted.front().maxSeconds) {
    result = {sorted.front().grade, sorted.front().points};
  } else if (last.maxSeconds < time && time <= zeroScoreTime) {
    result = {last.grade, InterpolateScore(time, last.maxSeconds, zeroScoreTime, last.points, 0.0f)};
  } else if (time > zeroScoreTime) {
    // Exactly zeroScoreTime still belongs to the branch above when it lies past the last limit:
    // score 0, but with the last row's grade.
    result = {failGrade, 0.0f};
  } else {
    size_t c = sorted.size() - 1;
    // Starts at 1 because the first limit is already exceeded. With the default rows 27 s stops at
    // C (30 s): the grade is B, u is 0.4 and the score 95 - 5 * 0.4 = 93.
    for (size_t i = 1; i < sorted.size(); ++i) {
      if (time <= sorted[i].maxSeconds) {
        c = i;
        break;
      }
    }
    const TimeRow& lower = sorted[c - 1];
    const TimeRow& upper = sorted[c];
    result = {lower.grade, InterpolateScore(time, lower.maxSeconds, upper.maxSeconds, lower.points, upper.points)};
  }
  result.score = RoundScoreToTenth(result.score);
  return result;
}

GradeResult GradeTime(const GradeRow (&rows)[7], float zeroScoreTime, float time) {
  std::array<TimeRow, 7> byTime;
  for (size_t i = 0; i < byTime.size(); ++i) {
    byTime[i] = {static_cast<int>(rows[i].grade), static_cast<float>(PontuationPoints(rows[i].target)),
                 rows[i].maxSeconds};
  }
  // Failing gives F rather than Null, so a very slow run still counts as graded and can become a
  // record.
  const TimeRowResult graded = GradeByRows(byTime, byTime[6], zeroScoreTime, time, static_cast<int>(EGrade::F));
  return {static_cast<EGrade>(graded.grade), graded.score};
}

}  // namespace GameManager::TenLevelsManager
