#pragma once
// Counts, at every level completion, the (difficulty, main level) pairs whose stored record has
// one of the allowed grades: DeusDasBrenzo, SemiDeusDasBrenzo and MestreDasRodas, the same rule
// over their own authored lists. A difficulty listed twice counts twice; a level without an entry
// for a listed difficulty counts nothing there (the level lookup logs it).
#include <vector>

#include "achievements/core/progressive_achievement_element.h"
#include "achievements/tenlevels/ten_levels_mode_lookup.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "tenlevels/ten_levels_enums.h"

namespace Achievements::Scripts::TenLevels {

class GradeCountAchievement : public ProgressiveAchievementElement {
 public:
  std::vector<GameManager::TenLevelsManager::EGrade> allowedGrades;
  std::vector<GameManager::TenLevelsManager::ETenLevelsDifficulty> difficultiesList;
  engine::Ref<GameManager::TenLevelsManager::TenLevelsGameMode> gameMode;

  void AwakeSetup() override;
  void CheckLevelsCompleted(const GameManager::TenLevelsManager::ScoreData& score, bool newRecord);
  // Debug: logs every matching pair and the total without changing anything.
  void Debugar();

  static void Reflect(engine::TypeBuilder<GradeCountAchievement>& t);

 private:
  // The number of matching pairs; with `logPairs`, one line per pair.
  int CountGrades(bool logPairs);
};

class DeusDasBrenzo : public GradeCountAchievement {
 public:
  static void Reflect(engine::TypeBuilder<DeusDasBrenzo>& t);
};

class SemiDeusDasBrenzo : public GradeCountAchievement {
 public:
  static void Reflect(engine::TypeBuilder<SemiDeusDasBrenzo>& t);
};

class MestreDasRodas : public GradeCountAchievement {
 public:
  static void Reflect(engine::TypeBuilder<MestreDasRodas>& t);
};

}  // namespace Achievements::Scripts::TenLevels
