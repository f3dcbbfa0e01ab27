/*
 * Recounts the main levels' stored records with an allowed grade at each level completion and
 * passes the total to SetStats. Because the total is rebuilt each time, finishing a level again
 * cannot count its record twice. CountGrades serves both the real check and the log-only Debugar.
 * The three concrete classes add nothing but their reflection.
 */
#include "achievements/tenlevels/grade_count_achievement.h"

#include <algorithm>

#include "achievements/tenlevels/ten_levels_mode_lookup.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "tenlevels/mode/ten_levels_game_mode.h"

namespace Achievements::Scripts::TenLevels {

using GameManager::TenLevelsManager::DifficultyName;
using GameManager::TenLevelsManager::ETenLevelsDifficulty;
using GameManager::TenLevelsManager::GradeName;
using GameManager::TenLevelsManager::LevelSetup;
using GameManager::TenLevelsManager::ScoreData;
using GameManager::TenLevelsManager::TenLevelsGameMode;

void GradeCountAchievement::AwakeSetup() {
  gameMode =
      WatchLevelCompletions(*this, [this](const ScoreData& score, bool isNew) { CheckLevelsCompleted(score, isNew); });
}

// Walks all main levels once for each listed difficulty and adds one per match. With two
// difficulties and ten levels the result lies between 0 and 20. A missing mode or an empty list
// gives 0.
int GradeCountAchievement::CountGrades(bool logPairs) {
  TenLevelsGameMode* mode = gameMode.get();
  if (mode == nullptr) return 0;
  int total = 0;
  for (const ETenLevelsDifficulty difficulty : difficultiesList) {
    for (LevelSetup& level : mode->MainLevelsSetupList()) {
      const ScoreData* record = level.GetRecord(difficulty);
      // The null test has to come first, since the grade is read through the pointer. A grade
      // matches by being in the list, not by rank, so one better than the listed grades does not
      // count unless it is listed too.
      if (record == nullptr ||
          std::find(allowedGrades.begin(), allowedGrades.end(), record->m_GradeEnum) == allowedGrades.end()) {
        continue;
      }
      ++total;
      if (logPairs) {
        engine::Log(engine::Format("Level ID {0} - Tem nota {1} - superior ou igual a A na dificuldade {2}",
                                   level.SceneID, GradeName(record->m_GradeEnum), DifficultyName(difficulty)),
                    this);
      }
    }
  }
  return total;
}

// The score passed in is not read. A run just finished counts only if its record is already stored
// when the event reaches this method.
void GradeCountAchievement::CheckLevelsCompleted(const ScoreData&, bool) { SetStats(CountGrades(false)); }

void GradeCountAchievement::Debugar() {
  const int total = CountGrades(true);
  engine::Log(engine::Format("[{0}] Total: {1}", typeName(), total), this);
}

void GradeCountAchievement::Reflect(engine::TypeBuilder<GradeCountAchievement>& t) {
  t.Base<ProgressiveAchievementElement>();
  t.Field("allowedGrades", &GradeCountAchievement::allowedGrades);
  t.Field("difficultiesList", &GradeCountAchievement::difficultiesList);
  t.Field("gameMode", &GradeCountAchievement::gameMode);
  t.Operation("Debugar", &GradeCountAchievement::Debugar);
}

void DeusDasBrenzo::Reflect(engine::TypeBuilder<DeusDasBrenzo>& t) { t.Base<GradeCountAchievement>(); }

void SemiDeusDasBrenzo::Reflect(engine::TypeBuilder<SemiDeusDasBrenzo>& t) { t.Base<GradeCountAchievement>(); }

void MestreDasRodas::Reflect(engine::TypeBuilder<MestreDasRodas>& t) { t.Base<GradeCountAchievement>(); }

}  // namespace Achievements::Scripts::TenLevels
