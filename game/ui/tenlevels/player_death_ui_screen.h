#pragma once
// PlayerDeathUIScreen: the level lost: restart, main menu, options and grade table buttons, over
// the level (its clock still runs beneath).
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "ui/core/base_ui_screen.h"
#include "ui/widgets/button_settings_ui.h"

namespace GameManager::TenLevelsManager {
class TenLevelsGameMode;
}

namespace NewUIManager {

class GradeParametersManagerUIScreen;

class PlayerDeathUIScreen : public BaseUIScreen {
 public:
  // --- authoring data
  // Kept for the authoring data; nothing reads it.
  engine::Ref<engine::Behaviour> tenLevelsUIManager;
  engine::Ref<ButtonSettingsUI> restartButton;
  engine::Ref<ButtonSettingsUI> toMainMenuButton;
  engine::Ref<ButtonSettingsUI> optionsButton;
  engine::Ref<ButtonSettingsUI> gradeParametersButton;
  engine::Ref<GradeParametersManagerUIScreen> gradeParametersUI;

  // The mode; restart, main menu, options and grade table.
  void AwakeSetup() override;

  static void Reflect(engine::TypeBuilder<PlayerDeathUIScreen>& t);

 private:
  engine::Ref<GameManager::TenLevelsManager::TenLevelsGameMode> tenLevels;
};

}  // namespace NewUIManager
