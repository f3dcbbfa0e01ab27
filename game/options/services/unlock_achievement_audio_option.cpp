/*
 * Passes a bool setting to the achievements manager's audio switch, both at start and through the
 * callback given to Init. The manager is looked up on the first apply that finds the reference
 * empty.
 */
#include "options/services/unlock_achievement_audio_option.h"

#include "core/manager/i_achievements_manager.h"
#include "core/manager/modular_game_manager.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"

namespace NewUIManager::OptionsManager {

void UnlockAchievementAudioOption::Reflect(engine::TypeBuilder<UnlockAchievementAudioOption>& t) {
  t.Base<SettingOption<bool>>();
  t.Field("achievements", &UnlockAchievementAudioOption::achievements);
}

void UnlockAchievementAudioOption::Start() {
  Init([this](bool enabled) { ApplyUnlockAudio(enabled); });
  // Sets the switch from the value held at start, without waiting for a change.
  ApplyUnlockAudio(typedValue);
}

void UnlockAchievementAudioOption::ApplyUnlockAudio(bool enabled) {
  // While the reference stays empty the lookup is repeated at each apply, so an early failure is
  // not final.
  if (!achievements) {
    if (GameManager::ModularGameManager* manager = GameManager::ModularGameManager::instance.get()) {
      achievements = manager->AchievementsManager();
    }
  }
  // The field accepts any Behaviour, so the interface is checked at run time; an empty reference
  // and a component of the wrong kind both give null and end in the warning.
  auto* manager = dynamic_cast<GameManager::IAchievementsManager*>(achievements.get());
  if (manager == nullptr) {
    engine::LogWarning("[UnlockAchievementAudioOption] AchievementsManager não encontrado!", this);
    return;
  }
  manager->SetEnableAudio(enabled);
  engine::Log(std::string("[UnlockAchievementAudioOption] Conquista Desbloqueada ") + (enabled ? "ativado" : "desativado"),
              this);
}

}  // namespace NewUIManager::OptionsManager
