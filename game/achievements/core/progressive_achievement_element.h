#pragma once
// ProgressiveAchievementElement: an achievement with a count that unlocks once the count reaches
// its target. The count is saved under "<id>_progress" on every change, also after the unlock;
// lowering it never locks the achievement again.
#include <string>

#include "achievements/core/base_achievement_element.h"
#include "engine/core/type_builder_fwd.h"

namespace Achievements {

class ProgressiveAchievementElement : public BaseAchievementElement {
 public:
  std::string statsID;  // only logged
  int progressValue = 0;
  int targetValue = 0;

  int ProgressValue() const { return progressValue; }

  void AddIncrement(int increment);
  void SetStats(int setProgress);
  // Debug: one more.
  void DebugAddStats() { AddIncrement(1); }

  void SaveData() override;
  void LoadData() override;
  void ResetData() override;

  static void Reflect(engine::TypeBuilder<ProgressiveAchievementElement>& t);

 protected:
  std::string ProgressKey() const { return achievementID + "_progress"; }

 private:
  // Logs the progress, unlocks at the target, saves.
  void ProgressChanged();
};

}  // namespace Achievements
