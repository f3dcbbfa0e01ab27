#pragma once
// Every main level completed at one difficulty: Campeaobrenzo at Easy, DomadorDeRodas at Hard.
// Their target is the number of main levels when they are set up; the count is taken again from
// the stored records at every level completion.
#include "achievements/core/progressive_achievement_element.h"
#include "achievements/tenlevels/ten_levels_mode_lookup.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "tenlevels/ten_levels_enums.h"

namespace Achievements::Scripts::TenLevels {

class LevelsCompletedAtDifficulty : public ProgressiveAchievementElement {
 public:
  engine::Ref<GameManager::TenLevelsManager::TenLevelsGameMode> gameMode;

  void AwakeSetup() override;
  void CheckLevelsCompleted(const GameManager::TenLevelsManager::ScoreData& score, bool newRecord);
  // Debug: logs the count without changing anything.
  void Debugar();

  static void Reflect(engine::TypeBuilder<LevelsCompletedAtDifficulty>& t);

 protected:
  virtual GameManager::TenLevelsManager::ETenLevelsDifficulty Difficulty() const = 0;

 private:
  int CompletedLevels() const;
};

class Campeaobrenzo : public LevelsCompletedAtDifficulty {
 public:
  static void Reflect(engine::TypeBuilder<Campeaobrenzo>& t);

 protected:
  GameManager::TenLevelsManager::ETenLevelsDifficulty Difficulty() const override {
    return GameManager::TenLevelsManager::ETenLevelsDifficulty::Easy;
  }
};

class DomadorDeRodas : public LevelsCompletedAtDifficulty {
 public:
  static void Reflect(engine::TypeBuilder<DomadorDeRodas>& t);

 protected:
  GameManager::TenLevelsManager::ETenLevelsDifficulty Difficulty() const override {
    return GameManager::TenLevelsManager::ETenLevelsDifficulty::Hard;
  }
};

}  // namespace Achievements::Scripts::TenLevels
