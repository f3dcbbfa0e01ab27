#pragma once
// LevelStatsDataUI: one row of the lobby's level list: a level of the mode's list at a
// difficulty. A locked level's row is not selectable. The row names its level by its place in the
// mode's list, so a row outliving the mode reads as having no level.
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "tenlevels/level/level_setup.h"
#include "tenlevels/ten_levels_enums.h"
#include "ui/selectable/base_selectable_data.h"

namespace GameManager::TenLevelsManager {
class TenLevelsGameMode;
}

namespace NewUIManager {

class LevelStatsElementUI;

class LevelStatsDataUI : public BaseSelectableData<LevelStatsElementUI> {
 public:
  LevelStatsDataUI() = default;
  LevelStatsDataUI(GameManager::TenLevelsManager::TenLevelsGameMode* mode, int levelIndex,
                   GameManager::TenLevelsManager::ETenLevelsDifficulty difficulty);

  // The level at `levelIndex` of `mode`'s list, at `difficulty`.
  void Initialize(GameManager::TenLevelsManager::TenLevelsGameMode* mode, int levelIndex,
                  GameManager::TenLevelsManager::ETenLevelsDifficulty difficulty);
  // The level, or null (logged) when the row has none.
  GameManager::TenLevelsManager::LevelSetup* CurrentLevelSetup() const;
  GameManager::TenLevelsManager::ETenLevelsDifficulty CurrentDifficulty() const { return currentDifficulty; }
  GameManager::TenLevelsManager::TenLevelsGameMode* Mode() const;

  // The level's scene id as text.
  std::string GetDisplayName() const override;
  void SetupElement(LevelStatsElementUI* view) override;

  // One row per level of the mode's list, in order, at `difficulty`.
  static std::vector<LevelStatsDataUI> RowsFor(GameManager::TenLevelsManager::TenLevelsGameMode* mode,
                                               GameManager::TenLevelsManager::ETenLevelsDifficulty difficulty);

 private:
  GameManager::TenLevelsManager::LevelSetup* Level() const;

  engine::Ref<GameManager::TenLevelsManager::TenLevelsGameMode> mode_;
  int levelIndex_ = -1;
  GameManager::TenLevelsManager::ETenLevelsDifficulty currentDifficulty = GameManager::TenLevelsManager::ETenLevelsDifficulty::Easy;
};

}  // namespace NewUIManager

// The row view and its record name each other; both are complete by the end of either header.
#include "ui/tenlevels/level_stats_element_ui.h"
