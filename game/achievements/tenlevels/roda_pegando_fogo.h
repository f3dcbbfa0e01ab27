#pragma once
// RodaPegandoFogo: levels finished without ever letting go of the accelerator, each level counted
// once. A run starts clean; any frame while its statistics are collected with the chair's
// throttle at 0.01 or below spoils it. The levels already counted (their build indices) are kept
// under "<id>_levelsCompleted", and the progress is their number.
#include <cstdint>
#include <string>
#include <vector>

#include "achievements/core/progressive_achievement_element.h"
#include "achievements/tenlevels/ten_levels_mode_lookup.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"

namespace Achievements::Scripts::TenLevels {

class RodaPegandoFogo : public ProgressiveAchievementElement {
 public:
  engine::Ref<GameManager::TenLevelsManager::TenLevelsGameMode> gameMode;
  // True from a run's start until the first frame of low throttle.
  bool peNoAcelerador = false;
  std::vector<std::int32_t> levelsCompletedList;

  // Throttle at or below this counts as letting go (a fraction of full throttle).
  static constexpr float kReleasedThrottle = 0.01f;

  void AwakeSetup() override;
  void StartLevel() { peNoAcelerador = true; }
  void CheckLevelsCompleted(const GameManager::TenLevelsManager::ScoreData& score, bool newRecord);
  void LateUpdate() override;

  void SaveData() override;
  void LoadData() override;
  void ResetData() override;

  static void Reflect(engine::TypeBuilder<RodaPegandoFogo>& t);

 private:
  std::string LevelsKey() const { return achievementID + "_levelsCompleted"; }
};

}  // namespace Achievements::Scripts::TenLevels
