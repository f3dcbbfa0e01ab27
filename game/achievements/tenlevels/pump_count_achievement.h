#pragma once
// Counts the player's entries into the listed impulse pads during one run (from its start) and
// judges the count when the level is completed: Minimalista unlocks with at most `minPumpsUse`
// entries, Trapaceiro with at least that many. They sit in the level scene of their pads, with
// autoInitialize, and die with it.
#include <vector>

#include "achievements/core/single_achievement_element.h"
#include "achievements/tenlevels/ten_levels_mode_lookup.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"

namespace Achievements::Scripts::TenLevels {

class PumpCountAchievement : public SingleAchievementElement {
 public:
  std::vector<engine::Ref<GameManager::TenLevelsManager::GroundBoost>> groundBoosts;
  engine::Ref<GameManager::TenLevelsManager::TenLevelsGameMode> gameMode;
  int minPumpsUse = 2;
  int pumpsUsed = 0;

  void AwakeSetup() override;
  // One entry into a listed pad.
  void PumpUsed() { ++pumpsUsed; }
  // A run starts: no entries yet.
  void StartLevel() { pumpsUsed = 0; }
  void CheckLevelsCompleted(const GameManager::TenLevelsManager::ScoreData& score, bool newRecord);

  static void Reflect(engine::TypeBuilder<PumpCountAchievement>& t);

 protected:
  // Whether this run's entries earn the achievement.
  virtual bool Earned() const = 0;
};

class Minimalista : public PumpCountAchievement {
 public:
  static void Reflect(engine::TypeBuilder<Minimalista>& t);

 protected:
  bool Earned() const override { return pumpsUsed <= minPumpsUse; }
};

class Trapaceiro : public PumpCountAchievement {
 public:
  Trapaceiro() { minPumpsUse = 1; }
  static void Reflect(engine::TypeBuilder<Trapaceiro>& t);

 protected:
  bool Earned() const override { return pumpsUsed >= minPumpsUse; }
};

}  // namespace Achievements::Scripts::TenLevels
