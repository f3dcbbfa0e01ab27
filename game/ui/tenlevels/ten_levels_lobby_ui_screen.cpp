/*
 * Runs the lobby where a level and a difficulty are picked. AwakeSetup finds the mode, fills the
 * difficulty cards and then builds the level rows for the selected card. PlayGameMode reads both
 * selections back from the two selection managers when play is pressed, so this class keeps no
 * copy of them. The rows live in a member that the level list is given by address.
 */
#include "ui/tenlevels/ten_levels_lobby_ui_screen.h"

#include "core/manager/modular_game_manager.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "tenlevels/mode/ten_levels_game_mode.h"
#include "ui/core/ui_manager_new.h"
#include "ui/tenlevels/difficulty_selection_manager_ui.h"
#include "ui/tenlevels/levels_stats_selection_manager_ui.h"
#include "ui/widgets/button_binding.h"

namespace NewUIManager {

using GameManager::TenLevelsManager::ETenLevelsDifficulty;
using GameManager::TenLevelsManager::TenLevelsGameMode;

TenLevelsGameMode* TenLevelsLobbyUIScreen::TenLevels() const { return gm_TenLevels.get(); }

void TenLevelsLobbyUIScreen::AwakeSetup() {
  BindButton(backButton, *this, &TenLevelsLobbyUIScreen::GoBack);
  BindButton(playButton, *this, &TenLevelsLobbyUIScreen::PlayGameMode);
  UIManagerNew* manager = UIManager();
  GameManager::ModularGameManager* game = manager != nullptr ? manager->GameManager() : nullptr;
  // The mode is stored before SetupLevelList runs, because the level rows are built from it.
  gm_TenLevels = game != nullptr ? game->GetGameModeByType<TenLevelsGameMode>() : nullptr;
  DifficultySelectionManagerUI* difficulties = difficultyManagerUI.get();
  // The buttons are already bound at this point, so back still works when a list is unset, and
  // play ends in the error of PlayGameMode.
  if (difficulties == nullptr || levelsManagerUI.get() == nullptr) {
    engine::LogError("difficultyManagerUI ou levelsManagerUI não referenciado em " + gameObject().name(), this);
    return;
  }
  // The cards must be initialised first: the next line asks them which difficulty is selected.
  difficulties->Initialize(&difficultyDataManager, manager);
  SetupLevelList(difficulties->GetSelectedDifficulty());
}

void TenLevelsLobbyUIScreen::SetupLevelList(ETenLevelsDifficulty difficulty) {
  LevelsStatsSelectionManagerUI* levels = levelsManagerUI.get();
  DifficultySelectionManagerUI* difficulties = difficultyManagerUI.get();
  if (levels == nullptr || difficulties == nullptr) return;
  // New rows replace the old ones before the list is initialised with them. The list gets a
  // pointer to `levelRows_`, so the rows must be a member and not a local.
  levelRows_.SetData(LevelStatsDataUI::RowsFor(gm_TenLevels.get(), difficulty));
  levels->Initialize(&levelRows_, UIManager());
  // Runs last, once the level list holds the rows of this difficulty.
  difficulties->UpdateLevels(difficulty);
}

void TenLevelsLobbyUIScreen::PlayGameMode() {
  TenLevelsGameMode* mode = gm_TenLevels.get();
  LevelsStatsSelectionManagerUI* levels = levelsManagerUI.get();
  DifficultySelectionManagerUI* difficulties = difficultyManagerUI.get();
  // All three are checked again at the click, since AwakeSetup may have found no mode or returned
  // early. Nothing starts unless all are there.
  if (mode == nullptr || levels == nullptr || difficulties == nullptr) {
    engine::LogError("TEN LEVELS É NULL", this);
    return;
  }
  mode->StartInLevel(levels->GetSelectedLevel(), difficulties->GetSelectedDifficulty());
}

// Only refreshes the elements of both lists; the rows are not rebuilt here, as that is the work of
// SetupLevelList.
void TenLevelsLobbyUIScreen::OnEnable() {
  if (DifficultySelectionManagerUI* difficulties = difficultyManagerUI.get()) difficulties->RefreshElements();
  if (LevelsStatsSelectionManagerUI* levels = levelsManagerUI.get()) levels->RefreshElements();
}

void TenLevelsLobbyUIScreen::Reflect(engine::TypeBuilder<TenLevelsLobbyUIScreen>& t) {
  t.Base<BaseUIScreen>();
  t.Field("difficultyDataManager", &TenLevelsLobbyUIScreen::difficultyDataManager);
  t.Field("backButton", &TenLevelsLobbyUIScreen::backButton);
  t.Field("playButton", &TenLevelsLobbyUIScreen::playButton);
  t.Field("difficultyManagerUI", &TenLevelsLobbyUIScreen::difficultyManagerUI);
  t.Field("levelsManagerUI", &TenLevelsLobbyUIScreen::levelsManagerUI);
  t.Operation("PlayGameMode", &TenLevelsLobbyUIScreen::PlayGameMode);
}

}  // namespace NewUIManager
