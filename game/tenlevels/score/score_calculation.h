#pragma once
// The grading table of one level at one difficulty: seven grade rows (a time limit in seconds
// and a point target each) and the time at which the score reaches 0.
#include <string>
#include <vector>

#include "core/score/i_score_calculator.h"
#include "engine/core/type_builder_fwd.h"
#include "tenlevels/score/pontuations.h"
#include "tenlevels/score/score_data.h"
#include "tenlevels/score/score_params_data.h"
#include "tenlevels/stats/stats.h"
#include "tenlevels/ten_levels_enums.h"

namespace GameManager::TenLevelsManager {

class ScoreCalculation : public GameManager::Score::IScoreCalculator<ScoreData, Stats> {
 public:
  struct ScoreSetParams {
    EGrade gradeEnum = EGrade::Null;
    Pontuations targetPontuation = Pontuations::scoreMax;
    float maxSeconds = 0.0f;

    static void Reflect(engine::TypeBuilder<ScoreSetParams>& t);
  };

  // Inspector input of the simulation tool; only the time is used.
  struct StatsSimulate {
    float timeCompleted = 0.0f;
    float timeStopped = 0.0f;
    float metersTraveled = 0.0f;
    int numberOfJumps = 0;

    Stats GetStats() const;
    void SetValues(const Stats& other) { timeCompleted = other.timeCompleted; }

    static void Reflect(engine::TypeBuilder<StatsSimulate>& t);
  };

  // Inspector output of the simulation tool.
  struct ScoreSimulate {
    std::string _Grade = "null";
    float _Score = 0.0f;
    Stats _Stats;

    void SetValues(const ScoreData& NewScore, bool SetStats);

    static void Reflect(engine::TypeBuilder<ScoreSimulate>& t);
  };

  ScoreSetParams scoreS{EGrade::S, Pontuations::scoreMax, 10.0f};
  ScoreSetParams scoreA{EGrade::A, Pontuations::score100, 15.0f};
  ScoreSetParams scoreB{EGrade::B, Pontuations::score95, 25.0f};
  ScoreSetParams scoreC{EGrade::C, Pontuations::score90, 30.0f};
  ScoreSetParams scoreD{EGrade::D, Pontuations::score85, 35.0f};
  ScoreSetParams scoreE{EGrade::E, Pontuations::score80, 40.0f};
  ScoreSetParams scoreF{EGrade::F, Pontuations::score75, 45.0f};
  float zeroScoreTime = 60.0f;  // seconds
  StatsSimulate statsToSimulation;
  ScoreSimulate simulation;
  std::vector<float> scoreDeltas{1.0f, 2.0f, 4.0f, 6.0f, 8.0f, 10.0f};  // seconds

  ScoreCalculation() = default;
  ScoreCalculation(const ScoreCalculation&) = default;
  ScoreCalculation& operator=(const ScoreCalculation&) = default;
  ~ScoreCalculation() override = default;

  // Grades the run's time: a new record with the grade, the score to one decimal, a copy of
  // the statistics and an empty history.
  ScoreData Calculate(const Stats& stats) const override;
  int GetScoreInt(Pontuations p) const { return PontuationPoints(p); }
  float InterpolateScore(float time, float t0, float t1, float score0, float score1) const;
  // The seven rows in field order S, A, B, C, D, E, F (not sorted).
  std::vector<ScoreSetParams> GetAllScoreParams() const;
  std::vector<ScoreParamsData> GetAllScoreParamsData() const;

  // Inspector tools.
  void Simulate();
  // Sets the B..F limits to A's limit plus the running sums of the first five deltas.
  void AlignScoresToA();

  static void Reflect(engine::TypeBuilder<ScoreCalculation>& t);
};

}  // namespace GameManager::TenLevelsManager
