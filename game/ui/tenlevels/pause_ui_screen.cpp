/*
 * Shows the paused run's time and the level's record, and passes the player's choice on to the
 * mode. AwakeSetup binds the buttons, and StartSetup then finds the manager and mode that the
 * other methods need. OnScreenShow reads the time and record afresh, while Update watches the
 * pause key. The button methods do nothing when there is no mode.
 */
#include "ui/tenlevels/pause_ui_screen.h"

#include "core/manager/modular_game_manager.h"
#include "engine/core/type_registry.h"
#include "tenlevels/mode/ten_levels_game_mode.h"
#include "ui/core/options_hook.h"
#include "ui/core/ui_manager_new.h"
#include "ui/tenlevels/grade_parameters_manager_ui_screen.h"
#include "ui/tenlevels/pause_key.h"
#include "ui/tenlevels/screen_links.h"

namespace NewUIManager {

void PauseUIScreen::AwakeSetup() {
  // The buttons call this screen's own methods, which look the mode up when clicked, so they can
  // be bound before StartSetup has set tenLevels.
  BindButton(resumeButton, this, &PauseUIScreen::ResumeGame);
  BindButton(restartButton, this, &PauseUIScreen::Restart);
  BindButton(toMainMenuButton, this, &PauseUIScreen::ToMainMenu);
  BindButton(optionsButton, [] { OptionsHook::Open(); });
  BindButton(gradeParametersButton, static_cast<BaseUIScreen*>(gradeParametersUI.get()), &BaseUIScreen::Show);
}

void PauseUIScreen::StartSetup() {
  gameManager = UIManager() != nullptr ? UIManager()->GameManager() : nullptr;
  tenLevels = TenLevelsModeOf(UIManager());
}

// The time is written before the record row is checked, so it appears even on a screen without a
// row.
void PauseUIScreen::OnScreenShow() {
  GameManager::TenLevelsManager::TenLevelsGameMode* mode = tenLevels.get();
  if (mode == nullptr) return;
  if (engine::ui::Label* timer = timerTmp.get()) timer->set_text(mode->StatsCollector().GetCurrentTimeString());
  RecordElementSetupUI* row = recordElementSetupUI.get();
  if (row == nullptr) return;
  const GameManager::TenLevelsManager::ScoreData record = mode->GetCurrentLevelRecord();
  // One flag picks both the heading and the colours, so the two cannot disagree. Unlike on the
  // result screen, the row is shown for an empty record too, in its own style.
  const bool empty = record.IsEmpty();
  row->Setup(record, (empty ? emptyRecordHeadText : hasRecordHeadText).GetLocalizedString());
  row->SetStyle(empty ? emptyRecordData : hasRecordData);
  row->Show();
}

void PauseUIScreen::Update() {
  GameManager::ModularGameManager* manager = gameManager.get();
  GameManager::TenLevelsManager::TenLevelsGameMode* mode = tenLevels.get();
  // Tested before TakePauseKey because a granted press is used up for the frame; asking while the
  // game is not paused could take it from another screen.
  if (manager == nullptr || mode == nullptr || !manager->PauseManager().IsPaused()) return;
  if (!TakePauseKey(*this, manager)) return;
  BaseUIScreen* options = UIManager() != nullptr ? UIManager()->OptionsMenuManager() : nullptr;
  // Visible options are closed first and the game stays paused, so leaving from there takes two
  // presses: one hides the options, the next resumes.
  if (options != nullptr && options->IsVisible()) {
    options->Hide();
  } else {
    mode->LocalResume();
  }
}

void PauseUIScreen::ResumeGame() {
  if (GameManager::TenLevelsManager::TenLevelsGameMode* mode = tenLevels.get()) mode->LocalResume();
}

void PauseUIScreen::Restart() {
  if (GameManager::TenLevelsManager::TenLevelsGameMode* mode = tenLevels.get()) mode->RestartGame();
}

void PauseUIScreen::ToMainMenu() {
  if (GameManager::TenLevelsManager::TenLevelsGameMode* mode = tenLevels.get()) mode->ExitGame();
}

// gameManager and tenLevels are not registered, as StartSetup fills them. The three button actions
// are also registered as operations, so they can be called by name.
void PauseUIScreen::Reflect(engine::TypeBuilder<PauseUIScreen>& t) {
  t.Base<BaseUIScreen>();
  t.Field("resumeButton", &PauseUIScreen::resumeButton);
  t.Field("toMainMenuButton", &PauseUIScreen::toMainMenuButton);
  t.Field("restartButton", &PauseUIScreen::restartButton);
  t.Field("optionsButton", &PauseUIScreen::optionsButton);
  t.Field("gradeParametersButton", &PauseUIScreen::gradeParametersButton);
  t.Field("gradeParametersUI", &PauseUIScreen::gradeParametersUI);
  t.Field("timerTmp", &PauseUIScreen::timerTmp);
  t.Field("recordElementSetupUI", &PauseUIScreen::recordElementSetupUI);
  t.Field("hasRecordHeadText", &PauseUIScreen::hasRecordHeadText);
  t.Field("hasRecordData", &PauseUIScreen::hasRecordData);
  t.Field("emptyRecordHeadText", &PauseUIScreen::emptyRecordHeadText);
  t.Field("emptyRecordData", &PauseUIScreen::emptyRecordData);
  t.Operation("ResumeGame", &PauseUIScreen::ResumeGame);
  t.Operation("Restart", &PauseUIScreen::Restart);
  t.Operation("ToMainMenu", &PauseUIScreen::ToMainMenu);
}

}  // namespace NewUIManager
