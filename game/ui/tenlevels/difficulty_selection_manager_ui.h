#pragma once
// DifficultySelectionManagerUI: the lobby's difficulty cards. Selecting a card sets the mode's
// difficulty and rebuilds the level rows for it, in the card's colours, with the first row
// selected and the list scrolled to the top.
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "tenlevels/ten_levels_enums.h"
#include "ui/selectable/base_element_selectable.h"
#include "ui/selectable/selectable_data_manager.h"
#include "ui/tenlevels/difficulty_data.h"
#include "ui/tenlevels/level_stats_data_ui.h"

namespace GameManager::TenLevelsManager {
class TenLevelsGameMode;
}

namespace NewUIManager {

class LevelsStatsSelectionManagerUI;

class DifficultySelectionManagerUI : public BaseElementSelectable<DifficultyData, DifficultyElementUI> {
 public:
  // --- authoring data
  engine::Ref<LevelsStatsSelectionManagerUI> levelsManagerUI;

  // --- state
  // The selected card (a copy of its record), when one was selected.
  DifficultyData currentSelectedData;
  bool hasSelectedData = false;

  void OnElementSelected(DifficultyData& selectedData, int index) override;
  // Rebinds the level rows to `difficulty`, styles them, selects the first and scrolls to the top.
  void UpdateLevels(GameManager::TenLevelsManager::ETenLevelsDifficulty difficulty);
  // The selected card's difficulty; Easy when none is selected.
  GameManager::TenLevelsManager::ETenLevelsDifficulty GetSelectedDifficulty() const;

  static void Reflect(engine::TypeBuilder<DifficultySelectionManagerUI>& t);

 private:
  GameManager::TenLevelsManager::TenLevelsGameMode* TenLevels() const;

  engine::Ref<GameManager::TenLevelsManager::TenLevelsGameMode> getTenLevels;
  // The rows the level list shows; the list holds them through this holder.
  SelectableDataManager<LevelStatsDataUI> levelRows_;
};

}  // namespace NewUIManager
