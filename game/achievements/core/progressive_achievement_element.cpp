/*
 * Adds a saved count to the base achievement. Both ways of changing it, relative and absolute, end
 * in ProgressChanged, which logs, unlocks at most once until a reset, and saves; the storage
 * overrides extend the base versions so flag and count travel together.
 */
#include "achievements/core/progressive_achievement_element.h"

#include "achievements/core/achievements_manager.h"
#include "core/save/save_manager.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"

namespace Achievements {

using GameManager::SaveManager::SaveManager;

void ProgressiveAchievementElement::AddIncrement(int increment) {
  if (Manager() == nullptr) return;
  // Not clamped: 9 plus 5 with a target of 10 stores 14, and a negative increment lowers the
  // count.
  progressValue += increment;
  ProgressChanged();
}

void ProgressiveAchievementElement::SetStats(int setProgress) {
  if (Manager() == nullptr) return;
  progressValue = setProgress;
  ProgressChanged();
}

void ProgressiveAchievementElement::ProgressChanged() {
  // Used without a null check, because both callers have already tested Manager().
  AchievementsManager* manager = Manager();
  manager->AddStats(statsID, progressValue);
  // With a target of 10, the step from 9 to 10 unlocks and a later 11 does not. A target of 0
  // unlocks on the first change that leaves the count at 0 or more.
  if (progressValue >= targetValue && !unlocked) {
    manager->UnlockAchievement(achievementID);
    unlocked = true;
    engine::Log("[SetStats] DESBLOQUEADO", this);
  }
  SaveData();
}

// Only reads the values; a stored count already at the target with the flag still false unlocks on
// the next change.
void ProgressiveAchievementElement::LoadData() {
  BaseAchievementElement::LoadData();
  progressValue = SaveManager::Load(ProgressKey(), 0);
}

void ProgressiveAchievementElement::SaveData() {
  BaseAchievementElement::SaveData();
  SaveManager::Save(ProgressKey(), progressValue);
}

void ProgressiveAchievementElement::ResetData() {
  BaseAchievementElement::ResetData();
  progressValue = 0;
  SaveManager::DeleteKey(ProgressKey());
}

void ProgressiveAchievementElement::Reflect(engine::TypeBuilder<ProgressiveAchievementElement>& t) {
  t.Base<BaseAchievementElement>();
  t.Field("statsID", &ProgressiveAchievementElement::statsID);
  t.Field("progressValue", &ProgressiveAchievementElement::progressValue);
  t.Field("targetValue", &ProgressiveAchievementElement::targetValue);
  t.Operation("DebugAddStats", &ProgressiveAchievementElement::DebugAddStats);
}

}  // namespace Achievements
