#pragma once
// UnlockAchievementAudioOption: whether an achievement's unlock plays its sound. It writes the
// achievements manager's switch: the one referenced here, else the game manager's, which it then
// keeps.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "options/model/setting_option.h"

namespace NewUIManager::OptionsManager {

class UnlockAchievementAudioOption : public SettingOption<bool> {
 public:
  // --- authoring data: the achievements manager (a component implementing IAchievementsManager)
  engine::Ref<engine::Behaviour> achievements;

  void ApplyUnlockAudio(bool enabled);

  void Start() override;

  static void Reflect(engine::TypeBuilder<UnlockAchievementAudioOption>& t);
};

}  // namespace NewUIManager::OptionsManager
