/*
 * Supplies the concrete types that the score templates need, each built on the one before. A
 * RunStats goes into TimeCalculator, which returns a RunScore; DifficultyEntry ties a difficulty
 * to a record and a calculator, and Level searches a list of such entries. Reflection gives the
 * members their JSON names. RegisterTestEnums has to run before grades or difficulties are turned
 * into text.
 */
#pragma once
// Small records and a level setup built on the score bases, as a game mode builds its own.
#include <cstdint>
#include <string>

#include "core/game_modes/base_complex_level_setup_base.h"
#include "core/score/base_difficulty_score_data.h"
#include "core/score/base_graded_score_data.h"
#include "core/score/i_score_calculator.h"
#include "core/score/i_stats_data.h"
#include "engine/core/enum_names.h"
#include "engine/core/type_registry.h"

namespace gamecore_test {

struct RunStats : GameManager::Score::IStatsData<RunStats> {
  float timeCompleted = 0.0f;
  std::int32_t jumps = 0;

  void Reset() override {
    timeCompleted = 0.0f;
    jumps = 0;
  }
  // A new statistic must be added here as well as in Reset and Reflect. Clone builds on this
  // method and then picks it up too.
  void CopyFrom(const RunStats& other) override {
    timeCompleted = other.timeCompleted;
    jumps = other.jumps;
  }
  RunStats Clone() const override {
    RunStats copy;
    copy.CopyFrom(*this);
    return copy;
  }
  static void Reflect(engine::TypeBuilder<RunStats>& t) {
    t.Field("timeCompleted", &RunStats::timeCompleted);
    t.Field("jumps", &RunStats::jumps);
  }
};

enum class Grade : std::int32_t { Null = 0, S = 1, A = 2, B = 3 };
enum class Difficulty : std::int32_t { Easy = 0, Hard = 1 };

inline void RegisterTestEnums() {
  engine::RegisterEnum<Grade>("Grade", {{"Null", Grade::Null}, {"S", Grade::S}, {"A", Grade::A}, {"B", Grade::B}});
  engine::RegisterEnum<Difficulty>("Difficulty", {{"Easy", Difficulty::Easy}, {"Hard", Difficulty::Hard}});
}

struct RunScore : GameManager::Score::BaseGradedScoreData<RunScore, RunStats, Grade> {
  // Only the grade decides: a score of 0 with grade B still counts as a record.
  bool IsEmpty() const override { return m_GradeEnum == Grade::Null; }
  std::string GetGradeAsString(Grade grade) const override {
    // Null is shown as "--" although it is registered as "Null"; the other grades use their
    // registered name.
    return grade == Grade::Null ? "--" : engine::EnumName(grade);
  }
  Grade GetDefaultGrade() const override { return Grade::Null; }
  static void Reflect(engine::TypeBuilder<RunScore>& t) {
    t.Base<GameManager::Score::BaseGradedScoreData<RunScore, RunStats, Grade>>();
  }
};

// Jumps stay at 0. The statistics are a local, so the record relies on SetValues keeping its own
// copy.
inline RunScore MakeScore(float score, float time, Grade grade) {
  RunScore s;
  RunStats stats;
  stats.timeCompleted = time;
  s.SetValues(grade, score, stats);
  return s;
}

// 100 points minus one per second.
struct TimeCalculator : GameManager::Score::IScoreCalculator<RunScore, RunStats> {
  float basePoints = 100.0f;
  RunScore Calculate(const RunStats& stats) const override {
    // The grade is A whatever the score, and the score has no lower bound: 130 seconds against 100
    // points gives -30.
    return MakeScore(basePoints - stats.timeCompleted, stats.timeCompleted, Grade::A);
  }
  static void Reflect(engine::TypeBuilder<TimeCalculator>& t) { t.Field("basePoints", &TimeCalculator::basePoints); }
};

struct DifficultyEntry : GameManager::Score::BaseDifficultyScoreData<Difficulty, RunScore, RunStats, TimeCalculator> {
  static void Reflect(engine::TypeBuilder<DifficultyEntry>& t) {
    // The entry adds no fields; its JSON members come from the base's reflection.
    t.Base<GameManager::Score::BaseDifficultyScoreData<Difficulty, RunScore, RunStats, TimeCalculator>>();
  }
};

struct Level : GameManager::BaseComplexLevelSetupBase<Difficulty, RunScore, RunStats, TimeCalculator, DifficultyEntry> {
  static void Reflect(engine::TypeBuilder<Level>& t) {
    t.Base<GameManager::BaseComplexLevelSetupBase<Difficulty, RunScore, RunStats, TimeCalculator, DifficultyEntry>>();
  }
};

}  // namespace gamecore_test
