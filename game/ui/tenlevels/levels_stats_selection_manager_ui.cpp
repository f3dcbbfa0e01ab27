/*
 * Adds to the selectable list a way to get from the selected row to its level, leaving the
 * selection itself to the base class.
 */
#include "ui/tenlevels/levels_stats_selection_manager_ui.h"

#include "engine/core/type_registry.h"

namespace NewUIManager {

GameManager::TenLevelsManager::LevelSetup* LevelsStatsSelectionManagerUI::GetSelectedLevel() const {
  const LevelStatsDataUI* selected = GetSelectedData();
  // No selection gives null silently, while a selected row whose level cannot be found gives null
  // with a log entry.
  return selected != nullptr ? selected->CurrentLevelSetup() : nullptr;
}

void LevelsStatsSelectionManagerUI::Reflect(engine::TypeBuilder<LevelsStatsSelectionManagerUI>& t) {
  t.Base<BaseElementSelectable<LevelStatsDataUI, LevelStatsElementUI>>();
  t.Field("scrollRect", &LevelsStatsSelectionManagerUI::scrollRect);
}

}  // namespace NewUIManager
