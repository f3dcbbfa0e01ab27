/*
 * Turns a finish time into a graded record using the seven editable rows held by the object.
 * Calculate hands the rows to GradeTime and joins the grade and score it gets back with the run's
 * statistics. Simulate sends inspector values down the same path and stores the outcome in the
 * object for display. AlignScoresToA rewrites the limits in place, so later calls to Calculate
 * grade by the new ones.
 */
#include "tenlevels/score/score_calculation.h"

#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "tenlevels/score/time_grading.h"

namespace GameManager::TenLevelsManager {

Stats ScoreCalculation::StatsSimulate::GetStats() const {
  Stats stats;
  stats.SetTimeCompleted(timeCompleted);
  return stats;
}

// With SetStats false the grade and score are replaced but _Stats keeps the time of an earlier
// call.
void ScoreCalculation::ScoreSimulate::SetValues(const ScoreData& NewScore, bool SetStats) {
  _Grade = NewScore.GradeString();
  _Score = NewScore.m_Score;
  if (SetStats) _Stats.timeCompleted = NewScore.m_Stats.timeCompleted;
}

ScoreData ScoreCalculation::Calculate(const Stats& stats) const {
  // Order matters: GradeTime takes the seventh entry as the row after whose limit the score falls
  // to 0. With the default rows, 20 s lies halfway between A (15 s, 100 points) and B (25 s, 95
  // points), so the result is grade A with 97.5.
  const GradeRow rows[7] = {
      {scoreS.gradeEnum, scoreS.targetPontuation, scoreS.maxSeconds},
      {scoreA.gradeEnum, scoreA.targetPontuation, scoreA.maxSeconds},
      {scoreB.gradeEnum, scoreB.targetPontuation, scoreB.maxSeconds},
      {scoreC.gradeEnum, scoreC.targetPontuation, scoreC.maxSeconds},
      {scoreD.gradeEnum, scoreD.targetPontuation, scoreD.maxSeconds},
      {scoreE.gradeEnum, scoreE.targetPontuation, scoreE.maxSeconds},
      {scoreF.gradeEnum, scoreF.targetPontuation, scoreF.maxSeconds},
  };
  const GradeResult graded = GradeTime(rows, zeroScoreTime, stats.timeCompleted);
  ScoreData result;
  result.SetValues(graded.grade, graded.score, stats);
  return result;
}

float ScoreCalculation::InterpolateScore(float time, float t0, float t1, float score0, float score1) const {
  // The namespace qualifier is required: an unqualified call would find this member first and
  // recurse without end.
  return TenLevelsManager::InterpolateScore(time, t0, t1, score0, score1);
}

std::vector<ScoreCalculation::ScoreSetParams> ScoreCalculation::GetAllScoreParams() const {
  return {scoreS, scoreA, scoreB, scoreC, scoreD, scoreE, scoreF};
}

std::vector<ScoreParamsData> ScoreCalculation::GetAllScoreParamsData() const {
  std::vector<ScoreParamsData> out;
  for (const ScoreSetParams& row : GetAllScoreParams()) {
    out.emplace_back(row.gradeEnum, row.targetPontuation, row.maxSeconds,
                     static_cast<float>(GetScoreInt(row.targetPontuation)));
  }
  return out;
}

void ScoreCalculation::Simulate() { simulation.SetValues(Calculate(statsToSimulation.GetStats()), true); }

void ScoreCalculation::AlignScoresToA() {
  // Checked before a limit is written, so a short list changes nothing. Values after the fifth are
  // not read.
  if (scoreDeltas.size() < 5) {
    engine::LogError("[ScoreCalculation] AlignScoresToA: scoreDeltas needs at least 5 values");
    return;
  }
  // Summed left to right from A's limit, as the rows read: C = A + d0 + d1, and so on.
  float limit = scoreA.maxSeconds;
  // With A at 15 s and deltas 1, 2, 4, 6, 8 the limits become B 16, C 18, D 22, E 28 and F 36. S
  // and zeroScoreTime stay as they are.
  ScoreSetParams* rows[] = {&scoreB, &scoreC, &scoreD, &scoreE, &scoreF};
  for (size_t i = 0; i < 5; ++i) {
    limit += scoreDeltas[i];
    rows[i]->maxSeconds = limit;
  }
}

void ScoreCalculation::Reflect(engine::TypeBuilder<ScoreCalculation>& t) {
  t.Field("scoreS", &ScoreCalculation::scoreS);
  t.Field("scoreA", &ScoreCalculation::scoreA);
  t.Field("scoreB", &ScoreCalculation::scoreB);
  t.Field("scoreC", &ScoreCalculation::scoreC);
  t.Field("scoreD", &ScoreCalculation::scoreD);
  t.Field("scoreE", &ScoreCalculation::scoreE);
  t.Field("scoreF", &ScoreCalculation::scoreF);
  t.Field("zeroScoreTime", &ScoreCalculation::zeroScoreTime);
  t.Field("statsToSimulation", &ScoreCalculation::statsToSimulation);
  t.Field("simulation", &ScoreCalculation::simulation);
  t.Field("scoreDeltas", &ScoreCalculation::scoreDeltas);
}

void ScoreCalculation::ScoreSetParams::Reflect(engine::TypeBuilder<ScoreSetParams>& t) {
  t.Field("gradeEnum", &ScoreSetParams::gradeEnum);
  t.Field("targetPontuation", &ScoreSetParams::targetPontuation);
  t.Field("maxSeconds", &ScoreSetParams::maxSeconds);
}

void ScoreCalculation::StatsSimulate::Reflect(engine::TypeBuilder<StatsSimulate>& t) {
  t.Field("timeCompleted", &StatsSimulate::timeCompleted);
  t.Field("timeStopped", &StatsSimulate::timeStopped);
  t.Field("metersTraveled", &StatsSimulate::metersTraveled);
  t.Field("numberOfJumps", &StatsSimulate::numberOfJumps);
}

void ScoreCalculation::ScoreSimulate::Reflect(engine::TypeBuilder<ScoreSimulate>& t) {
  t.Field("_Grade", &ScoreSimulate::_Grade);
  t.Field("_Score", &ScoreSimulate::_Score);
  t.Field("_Stats", &ScoreSimulate::_Stats);
}

}  // namespace GameManager::TenLevelsManager
