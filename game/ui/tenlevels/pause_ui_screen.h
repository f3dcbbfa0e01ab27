#pragma once
// PauseUIScreen: the level paused: the time so far, the level's record at this difficulty, and
// resume, restart, main menu, options and grade table buttons. The pause key resumes (or first
// closes the options screen when it is open).
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "engine/localization/localized_string.h"
#include "engine/ui/label.h"
#include "ui/core/base_ui_screen.h"
#include "ui/tenlevels/record_element_data_ui.h"
#include "ui/tenlevels/record_element_setup_ui.h"
#include "ui/widgets/button_settings_ui.h"

namespace GameManager {
class ModularGameManager;
}
namespace GameManager::TenLevelsManager {
class TenLevelsGameMode;
}

namespace NewUIManager {

class GradeParametersManagerUIScreen;

class PauseUIScreen : public BaseUIScreen {
 public:
  // --- authoring data
  engine::Ref<ButtonSettingsUI> resumeButton;
  engine::Ref<ButtonSettingsUI> toMainMenuButton;
  engine::Ref<ButtonSettingsUI> restartButton;
  engine::Ref<ButtonSettingsUI> optionsButton;
  engine::Ref<ButtonSettingsUI> gradeParametersButton;
  engine::Ref<GradeParametersManagerUIScreen> gradeParametersUI;
  engine::Ref<engine::ui::Label> timerTmp;
  engine::Ref<RecordElementSetupUI> recordElementSetupUI;
  engine::localization::LocalizedString hasRecordHeadText;
  RecordElementDataUI hasRecordData;
  engine::localization::LocalizedString emptyRecordHeadText;
  RecordElementDataUI emptyRecordData;

  // Binds the five buttons.
  void AwakeSetup() override;
  // The game manager and its ten-levels mode.
  void StartSetup() override;
  // The time and the record row (an empty record shows "--" and 00:00.00 under its own head).
  void OnScreenShow() override;
  // The pause key, while this screen shows and the game is paused.
  void Update() override;

  // The buttons: the mode's LocalResume, RestartGame and ExitGame.
  void ResumeGame();
  void Restart();
  void ToMainMenu();

  static void Reflect(engine::TypeBuilder<PauseUIScreen>& t);

 private:
  engine::Ref<GameManager::TenLevelsManager::TenLevelsGameMode> tenLevels;
  engine::Ref<GameManager::ModularGameManager> gameManager;
};

}  // namespace NewUIManager
