/*
 * Enters the UI's enumerations and classes in the engine's type registry, so that authored content
 * can name them. The order goes from what is used to what uses it: the engine's UI and
 * localization types, then the shared enumerations, then the classes in groups, with the
 * ten-levels enumerations placed just ahead of their own classes. Classes such as NoticeManagerUI
 * list their fields in a static Reflect, so a new field is added there and a new class here.
 */
#include "ui/register_types.h"

#include "core/manager/game_mode_enums.h"
#include "engine/core/enum_names.h"
#include "engine/core/objects.h"
#include "engine/localization/register_types.h"
#include "engine/ui/register_types.h"
#include "ui/core/base_multi_scene_game_mode_ui_manager.h"
#include "ui/core/base_ui_screen.h"
#include "ui/core/screen_enums.h"
#include "ui/core/ui_manager_new.h"
#include "tenlevels/ten_levels_enums.h"
#include "ui/language/language_option_prefab.h"
#include "ui/language/language_selection_manager.h"
#include "ui/main_menu/game_mode_data.h"
#include "ui/main_menu/gm_selection_manager_ui.h"
#include "ui/main_menu/gm_selection_ui_screen.h"
#include "ui/main_menu/main_menu_manager_ui.h"
#include "ui/main_menu/start_menu_ui_screen.h"
#include "ui/notices/aviso_path_seguranca.h"
#include "ui/notices/aviso_save_corrompido.h"
#include "ui/notices/notice_manager_ui.h"
#include "ui/screens/main_loading_ui_screen.h"
#include "ui/selectable/base_selectable_element_ui.h"
#include "ui/tenlevels/additional_info_references_ui.h"
#include "ui/tenlevels/cell_grade_parameters_ui.h"
#include "ui/tenlevels/difficulty_selection_manager_ui.h"
#include "ui/tenlevels/gameplay_ui_screen.h"
#include "ui/tenlevels/grade_bg_data.h"
#include "ui/tenlevels/grade_bg_setup.h"
#include "ui/tenlevels/grade_parameters_manager_ui_screen.h"
#include "ui/tenlevels/level_result_ui_screen.h"
#include "ui/tenlevels/levels_stats_selection_manager_ui.h"
#include "ui/tenlevels/pause_ui_screen.h"
#include "ui/tenlevels/player_death_ui_screen.h"
#include "ui/tenlevels/record_element_data_ui.h"
#include "ui/tenlevels/record_element_setup_ui.h"
#include "ui/tenlevels/ten_levels_lobby_ui_screen.h"
#include "ui/tenlevels/ten_levels_ui_manager.h"
#include "ui/widgets/apply_color.h"
#include "ui/widgets/apply_text_size.h"
#include "ui/widgets/bg_screen_setup.h"
#include "ui/widgets/button_data.h"
#include "ui/widgets/button_settings_ui.h"
#include "ui/widgets/global_text_data.h"
#include "ui/widgets/localize_tmp_font.h"
#include "ui/widgets/localized_suffix.h"
#include "ui/widgets/ui_button_hold_detect.h"

namespace NewUIManager {

void RegisterTypes() {
  // These come first because the UI's fields refer to engine types: NoticeManagerUI holds an
  // Image, and MainLoadingUIScreen a Slider, a Label and a Sprite. Both calls are namespace
  // functions that happen to share their name with the engine::RegisterTypes template used below.
  engine::ui::RegisterTypes();
  engine::localization::RegisterTypes();
  // The cards name their game mode.
  GameManager::RegisterGameManagerEnums();
  RegisterScreenEnums();
  RegisterTextStyleEnums();
  // Each text is paired with its value by hand, so reordering the enumerators in C++ changes
  // nothing here. Renaming a text does matter, since content that uses the old one would no longer
  // match. The enumeration is registered under its bare name, without ApplyColor.
  engine::RegisterEnum<ApplyColor::ComponentType>("ComponentType", {{"None", ApplyColor::ComponentType::None},
                                                                    {"Image", ApplyColor::ComponentType::Image},
                                                                    {"Text", ApplyColor::ComponentType::Text}});
  // A value added to ModifyType needs its own pair here; the compiler does not report a missing
  // one.
  engine::RegisterEnum<LocalizedSuffix::ModifyType>(
      "ModifyType", {{"Prefix", LocalizedSuffix::ModifyType::Prefix}, {"Suffix", LocalizedSuffix::ModifyType::Suffix}});
  // BaseUIScreen stands ahead of MainLoadingUIScreen, whose Reflect names it as its base. The
  // class template BaseSelectableData has no entry of its own: records derived from it list its
  // fields through t.Base.
  engine::RegisterTypes<BaseUIScreen, UIManagerNew, BaseSingleSceneGameModeUIManager, BaseMultiSceneGameModeUIManager,
                        MainLoadingUIScreen, MainMenuManagerUI, GameModeData, GameModeSelectableElementUI,
                        BaseSelectableElementUI, ButtonData, ButtonSettingsUI, GlobalTextData, ApplyTextSize,
                        ApplyColor, LocalizeTmpFont, LocalizedSuffix, UIButtonHoldDetect, BgScreenSetup,
                        PersonalizedWarnings::AvisoSaveCorrompido>();
  // The main menu, the language picker and the notices.
  engine::RegisterTypes<StartMenuUIScreen, GmSelectionUIScreen, GmSelectionManagerUI, LanguageSelectionManager,
                        LanguageOptionPrefab, NoticeManagerUI, PersonalizedWarnings::AvisoPathSeguranca>();
  // The ten-levels lobby, in-game screens and grade badges, and the mode's UI manager; they name
  // difficulties and grades.
  GameManager::TenLevelsManager::RegisterTenLevelsEnums();
  // Keep this group and the next below RegisterTenLevelsEnums, so that the enumerations are known
  // before the classes that name them.
  engine::RegisterTypes<TenLevelsUIManager, TenLevelsLobbyUIScreen, DifficultySelectionManagerUI, DifficultyData,
                        DifficultyElementUI, LevelsStatsSelectionManagerUI, LevelStatsElementUI,
                        AdditionalInfoReferencesUI>();
  // Nested types such as GradeBgData::BgData get entries of their own beside the outer class.
  // Naming them needs the outer class's full definition, so a forward declaration cannot replace
  // its header.
  engine::RegisterTypes<GradeBgData, GradeBgData::BgData, GradeBgSetup, RecordElementDataUI, RecordElementSetupUI,
                        CellGradeParametersUI, GradeParametersManagerUIScreen, GameplayUIScreen, PauseUIScreen,
                        PlayerDeathUIScreen, LevelResultUIScreen, LevelResultUIScreen::RecordStyleData,
                        LevelResultUIScreen::RecordStyleSetup>();
}

}  // namespace NewUIManager
