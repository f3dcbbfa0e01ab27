#include "tenlevels/score/time_grading.h"

#include <algorithm>
#include <array>
#include <cmath>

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
  return 0;
}

float InterpolateScore(float time, float t0, float t1, float score0, float score1) {
  float u = 0.0f;
  if (t1 != t0) {
    u = engine::Mathf::Clamp01((time - t0) / (t1 - t0));
  } else {
    u = time >= t1 ? 1.0f : 0.0f;
  }
  return score0 + (score1 - score0) * u;
}

float RoundScoreToTenth(float score) {
  if (std::fabs(100.0f - score) < 0.000001f * std::max(std::fabs(score), 100.0f)) return 100.0f;
  const float tenths = score * 10.0f;
  return engine::Mathf::Round(tenths) / 10.0f;
}

GradeResult GradeTime(const GradeRow (&rows)[7], float zeroScoreTime, float time) {
  if (std::isnan(time)) return {EGrade::F, 0.0f};

  std::array<GradeRow, 7> sorted;
  std::copy(std::begin(rows), std::end(rows), sorted.begin());
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const GradeRow& a, const GradeRow& b) { return a.maxSeconds < b.maxSeconds; });
  const GradeRow& f = rows[6];
  const auto points = [](const GradeRow& r) { return static_cast<float>(PontuationPoints(r.target)); };

  GradeResult result;
  if (time <= sorted.front().maxSeconds) {
    result = {sorted.front().grade, points(sorted.front())};
  } else if (f.maxSeconds < time && time <= zeroScoreTime) {
    result = {f.grade, InterpolateScore(time, f.maxSeconds, zeroScoreTime, points(f), 0.0f)};
  } else if (time > zeroScoreTime) {
    result = {EGrade::F, 0.0f};
  } else {
    size_t c = sorted.size() - 1;
    for (size_t i = 1; i < sorted.size(); ++i) {
      if (time <= sorted[i].maxSeconds) {
        c = i;
        break;
      }
    }
    const GradeRow& lower = sorted[c - 1];
    const GradeRow& upper = sorted[c];
    result = {lower.grade, InterpolateScore(time, lower.maxSeconds, upper.maxSeconds, points(lower), points(upper))};
  }
  result.score = RoundScoreToTenth(result.score);
  return result;
}

}  // namespace GameManager::TenLevelsManager
