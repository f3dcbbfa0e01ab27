/*
 * An achievement without a count: the first request after initialisation unlocks it through the
 * manager, later ones only save the flag again, and requests before initialisation do nothing.
 */
#include "achievements/core/single_achievement_element.h"

#include "achievements/core/achievements_manager.h"
#include "engine/core/type_registry.h"

namespace Achievements {

void SingleAchievementElement::UnlockAchievement() {
  AchievementsManager* manager = Manager();
  if (manager == nullptr) return;
  if (!unlocked) {
    manager->UnlockAchievement(achievementID);
    unlocked = true;
  }
  SaveData();
}

void SingleAchievementElement::Reflect(engine::TypeBuilder<SingleAchievementElement>& t) {
  t.Base<BaseAchievementElement>();
  t.Operation("UnlockAchievement", &SingleAchievementElement::UnlockAchievement);
}

}  // namespace Achievements
