#pragma once
// The grading table of one legacy level (both difficulties share it): six rows A to F, each a
// grade, a point target and a time limit in seconds, and the time at which the score reaches 0.
// A completion time becomes a letter grade A to F and a score from 0 to 100 with one decimal.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/type_builder_fwd.h"
#include "legacy/score/player_stats_data.h"
#include "legacy/score/score_data.h"

namespace OldGameManager {

class ScoreCalculation {
 public:
  // The stored grade text is the member's name.
  enum class Grade : std::int32_t { A = 0, B = 1, C = 2, D = 3, E = 4, F = 5 };
  // score100 is worth 100 points, each later member 5 fewer; any other value 0.
  enum class Pontuations : std::int32_t { score100 = 0, score95 = 1, score90 = 2, score85 = 3, score80 = 4, score75 = 5 };

  struct ScoreSetParams {
    Grade gradeEnum = Grade::A;
    Pontuations targetPontuation = Pontuations::score100;
    float maxSeconds = 0.0f;

    static void Reflect(engine::TypeBuilder<ScoreSetParams>& t);
  };

  // Authoring-tool input of the simulation.
  struct StatsSimulate {
    float timeCompleted = 0.0f;
    float timeStopped = 0.0f;
    float metersTraveled = 0.0f;
    int numberOfJumps = 0;

    PlayerStatsData GetStats() const;
    void SetValues(const PlayerStatsData& stats);

    static void Reflect(engine::TypeBuilder<StatsSimulate>& t);
  };

  // Authoring-tool output of the simulation.
  struct ScoreSimulate {
    std::string _Grade = ScoreData::kNoGrade;
    float _Score = 0.0f;
    PlayerStatsData _Stats;

    void SetValues(const ScoreData& record, bool setStats);

    static void Reflect(engine::TypeBuilder<ScoreSimulate>& t);
  };

  ScoreSetParams scoreA{Grade::A, Pontuations::score100, 10.0f};
  ScoreSetParams scoreB{Grade::B, Pontuations::score95, 15.0f};
  ScoreSetParams scoreC{Grade::C, Pontuations::score90, 20.0f};
  ScoreSetParams scoreD{Grade::D, Pontuations::score85, 25.0f};
  ScoreSetParams scoreE{Grade::E, Pontuations::score80, 30.0f};
  ScoreSetParams scoreF{Grade::F, Pontuations::score75, 40.0f};
  float zeroScoreTime = 60.0f;  // seconds
  StatsSimulate statsToSimulation;
  ScoreSimulate simulation;
  std::vector<float> scoreDeltas{1.0f, 2.0f, 4.0f, 6.0f, 8.0f};  // seconds

  // Grades the completion time: a new record with the score, the grade's letter and a copy of
  // the statistics.
  ScoreData Calculate(const PlayerStatsData& stats) const;
  static float InterpolateScore(float time, float t0, float t1, float score0, float score1);
  static int GetScoreInt(Pontuations p);
  static std::string GetGradeString(Grade g);

  // Authoring tools.
  void Simulate();
  // Rows B to F get A's limit plus the delta at their position (not summed up).
  void AlignScoresToA();

  static void Reflect(engine::TypeBuilder<ScoreCalculation>& t);
};

// Registers the member names of the grading enumerations (idempotent).
void RegisterScoreEnums();

}  // namespace OldGameManager
