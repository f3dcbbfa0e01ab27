/*
 * Asks each level for its record at one difficulty and turns the sums into an average score, a
 * total time and a grade, which CopyFrom and ConvertToScoreData then pass on.
 */
#include "tenlevels/score/global_score_data.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "tenlevels/level/level_setup.h"

namespace GameManager::TenLevelsManager {

void GlobalScoreData::UpdateFromAllLevels(std::vector<LevelSetup>& allLevels, ETenLevelsDifficulty difficulty) {
  ResetValues();
  float scoreSum = 0.0f;
  float timeSum = 0.0f;
  for (LevelSetup& level : allLevels) {
    const ScoreData* record = level.GetRecord(difficulty);
    if (record == nullptr) continue;
    // A record without points adds no time either.
    if (record->m_Score > 0.0f) {
      scoreSum += record->m_Score;
      timeSum += record->m_Stats.timeCompleted;
    }
  }
  const int levels = static_cast<int>(allLevels.size());
  // Divides by the whole list, not by the levels played: records of 110 and 90 in a list of four
  // give 200 / 4 = 50, an F. The test avoids dividing by zero.
  m_Score = levels > 0 ? scoreSum / static_cast<float>(levels) : 0.0f;
  m_Stats.SetTimeCompleted(timeSum);
  m_GradeEnum = CalculateGlobalGrade(m_Score);
  engine::Log(engine::Format("<color=green>[GlobalScore] Atualizado - Score: {0:F1}, Grade: {1}, Levels: {2}/{3}</color>",
                             m_Score, GradeName(m_GradeEnum), levels, levels));
}

// The first match wins, so the tests must stay in falling order. Exactly 100 is an A, 99.9 a B and
// 75 an E.
EGrade GlobalScoreData::CalculateGlobalGrade(float a) const {
  if (a > 100.0f) return EGrade::S;
  if (a >= 100.0f) return EGrade::A;
  if (a >= 95.0f) return EGrade::B;
  if (a >= 85.0f) return EGrade::C;
  if (a >= 80.0f) return EGrade::D;
  if (a >= 70.0f) return EGrade::E;
  if (a > 0.0f) return EGrade::F;
  return EGrade::Null;
}

void GlobalScoreData::CopyFrom(const GlobalScoreData& other) {
  m_GradeEnum = other.m_GradeEnum;
  m_Score = other.m_Score;
  m_Stats = other.m_Stats.Clone();
}

ScoreData GlobalScoreData::ConvertToScoreData() const {
  ScoreData out;
  out.SetValues(m_GradeEnum, m_Score, m_Stats);
  return out;
}

std::string GlobalScoreData::GetGradeAsString(EGrade grade) const { return GradeLetter(grade, "ERROR"); }

void GlobalScoreData::Reflect(engine::TypeBuilder<GlobalScoreData>& t) {
  t.Base<Base>();
}

}  // namespace GameManager::TenLevelsManager
