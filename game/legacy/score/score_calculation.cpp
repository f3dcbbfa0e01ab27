/*
 * Turns a completion time into a grade and a score by way of the shared ten-levels grading.
 * Calculate converts the six authored rows to that code's row type, lets it grade, and turns the
 * resulting number back into a letter. The other statistics do not affect the result and are only
 * carried along. Simulate runs the same path on authored input, so its output matches what a real
 * run with those numbers would get.
 */
#include "legacy/score/score_calculation.h"

#include <array>

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "tenlevels/score/time_grading.h"

namespace OldGameManager {

void RegisterScoreEnums() {
  // A static local is initialized once, so the repeated calls from RegisterTypes and the Reflect
  // functions register the names a single time.
  static const bool registered = [] {
    using G = ScoreCalculation::Grade;
    using P = ScoreCalculation::Pontuations;
    engine::RegisterEnum<G>("Grade", {{"A", G::A}, {"B", G::B}, {"C", G::C}, {"D", G::D}, {"E", G::E}, {"F", G::F}});
    engine::RegisterEnum<P>("Pontuations", {{"score100", P::score100},
                                            {"score95", P::score95},
                                            {"score90", P::score90},
                                            {"score85", P::score85},
                                            {"score80", P::score80},
                                            {"score75", P::score75}});
    return true;
  }();
  (void)registered;
}

PlayerStatsData ScoreCalculation::StatsSimulate::GetStats() const {
  PlayerStatsData stats;
  stats.timeCompleted = timeCompleted;
  stats.timeStopped = timeStopped;
  stats.metersTraveled = metersTraveled;
  stats.numberOfJumps = numberOfJumps;
  return stats;
}

void ScoreCalculation::StatsSimulate::SetValues(const PlayerStatsData& stats) {
  timeCompleted = stats.timeCompleted;
  timeStopped = stats.timeStopped;
  metersTraveled = stats.metersTraveled;
  numberOfJumps = stats.numberOfJumps;
}

// Without setStats the previous statistics stay beside the new grade and score.
void ScoreCalculation::ScoreSimulate::SetValues(const ScoreData& record, bool setStats) {
  _Grade = record._Grade;
  _Score = record._Score;
  if (setStats) _Stats.CopyFrom(record._Stats);
}

ScoreData ScoreCalculation::Calculate(const PlayerStatsData& stats) const {
  // The default B row becomes grade 1, 95 points and a limit of 15 seconds.
  const auto row = [](const ScoreSetParams& p) {
    return GameManager::TenLevelsManager::TimeRow{static_cast<int>(p.gradeEnum),
                                                  static_cast<float>(GetScoreInt(p.targetPontuation)), p.maxSeconds};
  };
  // The rows go over in the order A to F with their authored limits; nothing is sorted here.
  const std::array<GameManager::TenLevelsManager::TimeRow, 6> rows{row(scoreA), row(scoreB), row(scoreC),
                                                                    row(scoreD), row(scoreE), row(scoreF)};
  // The F row is passed a second time on its own, next to zeroScoreTime, the time at which the
  // score reaches 0.
  const auto graded = GameManager::TenLevelsManager::GradeByRows(rows, rows[5], zeroScoreTime, stats.timeCompleted,
                                                                 static_cast<int>(Grade::F));
  ScoreData result;
  result._Score = graded.score;
  // The number goes back to the enumeration it came from in the row conversion; a value outside A
  // to F reads "F".
  result._Grade = GetGradeString(static_cast<Grade>(graded.grade));
  result._Stats.CopyFrom(stats);
  return result;
}

float ScoreCalculation::InterpolateScore(float time, float t0, float t1, float score0, float score1) {
  return GameManager::TenLevelsManager::InterpolateScore(time, t0, t1, score0, score1);
}

int ScoreCalculation::GetScoreInt(Pontuations p) {
  const auto step = static_cast<int>(p);
  // score85 has the value 3, so it gives 100 - 15 = 85. The range check matters for values outside
  // the enumeration: 6 gives 0, not 70.
  return step >= 0 && step <= 5 ? 100 - 5 * step : 0;
}

std::string ScoreCalculation::GetGradeString(Grade g) {
  switch (g) {
    case Grade::A: return "A";
    case Grade::B: return "B";
    case Grade::C: return "C";
    case Grade::D: return "D";
    case Grade::E: return "E";
    // F leaves the switch and shares the final return with unknown values. With no default case,
    // compilers can warn when a new grade is not handled.
    case Grade::F: break;
  }
  return "F";
}

// Writes only to the simulation field, so trying out numbers never touches a level's records.
void ScoreCalculation::Simulate() { simulation.SetValues(Calculate(statsToSimulation.GetStats()), true); }

void ScoreCalculation::AlignScoresToA() {
  // The loop below reads five deltas, so a shorter list would be read past its end. It is refused
  // before a limit changes; entries after the fifth are ignored.
  if (scoreDeltas.size() < 5) {
    engine::LogError("[ScoreCalculation] AlignScoresToA: scoreDeltas precisa de pelo menos 5 valores");
    return;
  }
  ScoreSetParams* rows[] = {&scoreB, &scoreC, &scoreD, &scoreE, &scoreF};
  // With A at 10 seconds and the default deltas, B to F become 11, 12, 14, 16 and 18.
  // zeroScoreTime is not moved along.
  for (size_t i = 0; i < 5; ++i) rows[i]->maxSeconds = scoreA.maxSeconds + scoreDeltas[i];
}

void ScoreCalculation::Reflect(engine::TypeBuilder<ScoreCalculation>& t) {
  RegisterScoreEnums();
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
  // Both enumeration fields need their names, whichever of the two types is reflected first.
  RegisterScoreEnums();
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

}  // namespace OldGameManager
