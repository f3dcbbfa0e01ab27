/*
 * Holds the start-up and storage that the concrete achievements share. Initialize is called by the
 * manager, or by Start for elements that set `autoInitialize`, and leads through LoadData to
 * AwakeSetup. From then on Manager() returns the manager, and derived classes test it to refuse
 * earlier requests.
 */
#include "achievements/core/base_achievement_element.h"

#include "achievements/core/achievements_manager.h"
#include "core/save/save_manager.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"

namespace Achievements {

using GameManager::SaveManager::SaveManager;

void BaseAchievementElement::Initialize(AchievementsManager* getManager) {
  // Leaves the element uninitialised, so a later call with a real manager still works.
  if (getManager == nullptr) return;
  if (initialized_) {
    engine::LogWarning("[" + typeName() + "] Conquista '" + achievementID +
                           "' já inicializada; nova inicialização ignorada.",
                       this);
    return;
  }
  // Set before the virtual calls below, so Manager() already answers inside them and a nested
  // Initialize is turned away.
  initialized_ = true;
  achievement = getManager;
  LoadData();
  AwakeSetup();
}

AchievementsManager* BaseAchievementElement::Manager() const { return initialized_ ? achievement.get() : nullptr; }

// A missing key loads as false, which also replaces an `unlocked` value authored in the scene.
void BaseAchievementElement::LoadData() { unlocked = SaveManager::Load(UnlockedKey(), false); }

void BaseAchievementElement::SaveData() { SaveManager::Save(UnlockedKey(), unlocked); }

void BaseAchievementElement::ResetData() {
  unlocked = false;
  SaveManager::DeleteKey(UnlockedKey());
}

void BaseAchievementElement::DebugDesbloquearConquista() {
  if (AchievementsManager* manager = Manager()) manager->UnlockAchievement(achievementID);
}

void BaseAchievementElement::Start() {
  if (!autoInitialize) return;
  AchievementsManager* manager = AchievementsManager::instance.get();
  // The manager must have claimed `instance` before this hook runs; otherwise the element stays
  // uninitialised and ignores requests.
  if (manager == nullptr) {
    engine::LogError("AchievementsManager.instance é nulo", this);
    return;
  }
  Initialize(manager);
}

void BaseAchievementElement::Reflect(engine::TypeBuilder<BaseAchievementElement>& t) {
  t.Base<engine::Behaviour>();
  t.Field("autoInitialize", &BaseAchievementElement::autoInitialize);
  t.Field("achievementID", &BaseAchievementElement::achievementID);
  t.Field("description", &BaseAchievementElement::description);
  t.Field("unlocked", &BaseAchievementElement::unlocked);
  t.Field("achievement", &BaseAchievementElement::achievement);
  t.Operation("DebugDesbloquearConquista", &BaseAchievementElement::DebugDesbloquearConquista);
}

}  // namespace Achievements
