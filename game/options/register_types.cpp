/*
 * Makes the types of the options code known to the engine through a single call, RegisterTypes.
 * Enumerations go through two helper functions and one inline table, component types through lists
 * of template arguments. A new setting or widget class has to be added to one of these lists to be
 * registered here.
 */
#include "options/register_types.h"

#include "engine/core/enum_names.h"
#include "engine/core/objects.h"
#include "options/graphics/bloom_option.h"
#include "options/graphics/color_adjustment_options.h"
#include "options/graphics/colorblind_preset_option.h"
#include "options/graphics/graphics_enums.h"
#include "options/graphics/interface_scale_option.h"
#include "options/graphics/render_scale_option.h"
#include "options/graphics/shadow_options.h"
#include "options/graphics/ssao_option.h"
#include "options/graphics/vsync_option.h"
#include "options/graphics/window_mode_option.h"
#include "options/model/option_enums.h"
#include "options/quality_settings/display_fps.h"
#include "options/quality_settings/load_settings.h"
#include "options/quality_settings/settings_menu.h"
#include "options/screen/dropdown_option.h"
#include "options/screen/options_layout.h"
#include "options/screen/options_menu_manager.h"
#include "options/screen/slider_option.h"
#include "options/screen/tab_references.h"
#include "options/screen/toggle_option.h"
#include "options/screen/toggle_option_reference.h"
#include "options/services/sensitivity_options.h"
#include "options/services/unlock_achievement_audio_option.h"
#include "options/services/volume_options.h"

namespace NewUIManager::OptionsManager {

void RegisterTypes() {
  RegisterOptionEnums();
  RegisterGraphicsEnums();
  engine::RegisterTypes<BloomOption, SSAOOption, BrightnessOption, ColorHueOption, ContrastOption, SaturationOption,
                        ColorblindPresetOption, InterfaceScaleOption, RenderScaleOption, ShadowCascadeOption,
                        ShadowDistanceOption, ShadowQualityOption, VSyncOption, WindowModeOption>();
  engine::RegisterTypes<AmbientVolumeOption, MusicVolumeOption, SFXVolumeOption, UIVolumeOption,
                        MouseSensitivityOption, MobileSensitivityOption, GamepadSensitivityOption,
                        GamepadInterfaceSensitivityOption, UnlockAchievementAudioOption>();
  // Each string is paired by hand with its enumerator, so a new enumerator needs a new pair.
  // OptionSetup's spawnOptionType field uses this enumeration.
  engine::RegisterEnum<SpawnOptionTypeUI>("SpawnOptionTypeUI",
                                         {{"Option", SpawnOptionTypeUI::Option}, {"Other", SpawnOptionTypeUI::Other}});
  // The leading colons are needed: inside this namespace a plain OptionsManager would name the
  // enclosing NewUIManager::OptionsManager, not the global namespace that holds TabReferences.
  engine::RegisterTypes<OptionsMenuManager, ::OptionsManager::TabReferences, ToggleOptionReference, ToggleOption,
                        DropdownOption, SliderOption>();
  // Settings_Menu is declared outside any namespace; unqualified lookup still finds it from here.
  engine::RegisterTypes<Load_Settings, Settings_Menu, Display_FPS>();
}

}  // namespace NewUIManager::OptionsManager
