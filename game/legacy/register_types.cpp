/*
 * Hands the engine the legacy types in one pass. The enumerations go first, then the level and
 * scoring types, the input type and last the menu types. A class added to the legacy flow needs an
 * entry in one of these lists to be registered by this function.
 */
#include "legacy/register_types.h"

#include "engine/core/objects.h"
#include "input/LocalEnableInput.h"
#include "legacy/legacy_enums.h"
#include "legacy/manager/game_manager_old.h"
#include "legacy/manager/level_data_and_score_manager.h"
#include "legacy/manager/loading_manager_ui.h"
#include "legacy/manager/ten_levels_mode.h"
#include "legacy/play/level_play_setup_old.h"
#include "legacy/pointer/gamepad_cursor_ui.h"
#include "legacy/pointer/legacy_leftovers.h"
#include "legacy/pointer/ui_get_mobile_touch_old.h"
#include "legacy/score/level_setup.h"
#include "legacy/score/level_stats_manager_old.h"
#include "legacy/score/player_stats_data.h"
#include "legacy/score/score_calculation.h"
#include "legacy/score/score_data.h"
#include "legacy/score/stats_data_scriptable_old.h"
#include "legacy/screens/button_scene_setup_old.h"
#include "legacy/screens/legacy_screens.h"
#include "legacy/screens/legacy_ui_enums.h"
#include "legacy/screens/level_result_ui.h"
#include "legacy/screens/ui_manager_old.h"
#include "legacy/selection/difficult_selector_ui.h"
#include "legacy/selection/game_mode_selection_setup_ui_old.h"
#include "legacy/selection/game_mode_stats_setup_ui_old.h"
#include "legacy/selection/older_game_mode_element_ui.h"
#include "legacy/selection/record_widgets.h"

namespace OldGameManager {

void RegisterTypes() {
  // Several registered types have enumeration fields, so the enumeration names come before them.
  // The Reflect functions of LevelSetup, ScoreCalculation and DifficultyStatsPair also ask for the
  // names they need, so they do not rely on this order alone.
  RegisterLegacyEnums();
  RegisterScoreEnums();
  OldUIManager::RegisterLegacyUIEnums();
  // Value types stand before the types that hold them: PlayerStatsData before ScoreData, the
  // nested ScoreCalculation types before ScoreCalculation, and that before LevelSetup.
  engine::RegisterTypes<PlayerStatsData, ScoreData, GlobalScoreData, ScoreCalculation::ScoreSetParams,
                        ScoreCalculation::StatsSimulate, ScoreCalculation::ScoreSimulate, ScoreCalculation, LevelSetup,
                        AdditionalInfoSetupOld, StatsDataScriptableOld, DifficultyStatsPair, LevelStatsManagerOld,
                        LevelDataAndScoreManager, TenLevelsMode, EndlessRunner2D, GameManagerOld, LoadingManagerUI,
                        LevelPlaySetupOld, FinishLineOld>();
  // The legacy menu creates the shared input set itself (the current game manager does it in the
  // current flow).
  engine::RegisterTypes<LocalEnableInput>();
  using namespace OldUIManager;
  // The using directive above lets this list name the OldUIManager types without a prefix. The
  // empty leftover types are listed too, since content may still name them.
  engine::RegisterTypes<GamepadCursorUI, UIGetMobileTouchOld, ButtonSetupManagerSceneOld, LevelsManagerOld,
                        LevelScoreSetupUI, OlderGameModeElementUI, GameModeSelectionSetupUIOld,
                        DifficultSelectorUI::DifficultyOptionsSetup, DifficultSelectorUI, GameModeStatsSetupUIOld,
                        RecordStatsElementWithIconUI, LevelListElementUI, RecordListSetupUI, ButtonSceneSetupOld,
                        MobileUISetup, GameModeManagerUI, MainMenuPanelUI, GraphicsSettingsUI, PauseMenuUI,
                        FallenUISetup, LevelResultUI, UIManagerOld>();
}

}  // namespace OldGameManager
