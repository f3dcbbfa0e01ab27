/*
 * Carries a difficulty choice from the selected card to the game mode and on to the level list.
 * OnElementSelected caches the mode, copies the card's record and sets the mode's difficulty, then
 * UpdateLevels rebuilds the rows from that shared state. The rows live in a holder owned here,
 * which the level list only points to.
 */
#include "ui/tenlevels/difficulty_selection_manager_ui.h"

#include "core/manager/modular_game_manager.h"
#include "engine/core/log.h"
#include "engine/core/type_registry.h"
#include "tenlevels/mode/ten_levels_game_mode.h"
#include "ui/core/layout_refresh.h"
#include "ui/core/ui_manager_new.h"
#include "ui/tenlevels/levels_stats_selection_manager_ui.h"

namespace NewUIManager {

using GameManager::TenLevelsManager::ETenLevelsDifficulty;
using GameManager::TenLevelsManager::TenLevelsGameMode;

// Walks from the UI manager to the game manager to the mode, giving null as soon as one of them is
// missing.
TenLevelsGameMode* DifficultySelectionManagerUI::TenLevels() const {
  UIManagerNew* manager = uiManager.get();
  GameManager::ModularGameManager* game = manager != nullptr ? manager->GameManager() : nullptr;
  return game != nullptr ? game->GetGameModeByType<TenLevelsGameMode>() : nullptr;
}

void DifficultySelectionManagerUI::OnElementSelected(DifficultyData& selectedData, int) {
  getTenLevels = TenLevels();
  TenLevelsGameMode* mode = getTenLevels.get();
  if (mode == nullptr) {
    engine::LogError("TEN LEVELS É NULL", this);
    return;
  }
  // Must come before UpdateLevels, which takes the row colours from this copy.
  currentSelectedData = selectedData;
  hasSelectedData = true;
  mode->currentDifficulty = selectedData.difficulty;
  UpdateLevels(selectedData.difficulty);
  engine::Log("Dificuldade selecionada: " + selectedData.DifficultyName());
  UpdateLayoutIfPresent();
}

void DifficultySelectionManagerUI::UpdateLevels(ETenLevelsDifficulty difficulty) {
  LevelsStatsSelectionManagerUI* levels = levelsManagerUI.get();
  if (levels == nullptr) {
    engine::LogError("levelsManagerUI não referenciado em " + gameObject().name(), this);
    return;
  }
  // Uses the mode cached by the last selection, and looks it up when UpdateLevels is called before
  // there was one.
  TenLevelsGameMode* mode = getTenLevels ? getTenLevels.get() : TenLevels();
  // Refills the same holder, so its address stays the same across difficulties; its selected index
  // is reset as well.
  levelRows_.SetData(LevelStatsDataUI::RowsFor(mode, difficulty));
  levels->UpdateElementsWithNewData(&levelRows_);
  // Null until a card has been selected; the rows' SetupStyle receives that null as it is.
  const DifficultyData* style = hasSelectedData ? &currentSelectedData : nullptr;
  // Follows the rebinding because the style goes to the views, reached through each row; a row
  // without a view is skipped.
  for (LevelStatsDataUI& row : levelRows_.dataList) {
    if (LevelStatsElementUI* view = row.GetElement()) view->SetupStyle(style);
  }
  levels->SelectByIndex(0);
  if (engine::ui::ScrollRect* scroll = levels->scrollRect.get()) scroll->set_normalizedPosition({0.0f, 1.0f});
}

ETenLevelsDifficulty DifficultySelectionManagerUI::GetSelectedDifficulty() const {
  const DifficultyData* selected = GetSelectedData();
  return selected != nullptr ? selected->difficulty : ETenLevelsDifficulty::Easy;
}

void DifficultySelectionManagerUI::Reflect(engine::TypeBuilder<DifficultySelectionManagerUI>& t) {
  t.Base<BaseElementSelectable<DifficultyData, DifficultyElementUI>>();
  t.Field("levelsManagerUI", &DifficultySelectionManagerUI::levelsManagerUI);
}

}  // namespace NewUIManager
