#pragma once
// TenLevelsLobbyUIScreen: the screen a ten-levels run starts from: the difficulty cards, the
// level rows of the selected difficulty (record time, grade badge, lock) and the play button,
// which starts the selected level at the selected difficulty through the mode. Records and locks
// are shown afresh every time the screen shows.
#include "engine/core/ref.h"
#include "engine/core/type_builder_fwd.h"
#include "tenlevels/ten_levels_enums.h"
#include "ui/core/base_ui_screen.h"
#include "ui/selectable/selectable_data_manager.h"
#include "ui/tenlevels/difficulty_data.h"
#include "ui/tenlevels/level_stats_data_ui.h"

namespace GameManager::TenLevelsManager {
class TenLevelsGameMode;
}

namespace NewUIManager {

class ButtonSettingsUI;
class DifficultySelectionManagerUI;
class LevelsStatsSelectionManagerUI;

class TenLevelsLobbyUIScreen : public BaseUIScreen {
 public:
  // --- authoring data
  SelectableDataManager<DifficultyData> difficultyDataManager;
  engine::Ref<ButtonSettingsUI> backButton;
  engine::Ref<ButtonSettingsUI> playButton;
  engine::Ref<DifficultySelectionManagerUI> difficultyManagerUI;
  engine::Ref<LevelsStatsSelectionManagerUI> levelsManagerUI;

  GameManager::TenLevelsManager::TenLevelsGameMode* TenLevels() const;

  // Binds the buttons, takes the mode, fills the difficulty cards (the first one selected) and
  // the level rows.
  void AwakeSetup() override;
  void SetupLevelList(GameManager::TenLevelsManager::ETenLevelsDifficulty difficulty);
  // The play button: the selected level at the selected difficulty.
  void PlayGameMode();

  void OnEnable() override;

  static void Reflect(engine::TypeBuilder<TenLevelsLobbyUIScreen>& t);

 private:
  engine::Ref<GameManager::TenLevelsManager::TenLevelsGameMode> gm_TenLevels;
  SelectableDataManager<LevelStatsDataUI> levelRows_;
};

}  // namespace NewUIManager
