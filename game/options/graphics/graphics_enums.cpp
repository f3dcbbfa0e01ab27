/*
 * Registers the member names of the seven graphics and display enums with the engine's enum
 * registry. BuildTables in EnumSettingOption reads that registry through GetEnumInfo to walk an
 * enum's members and to name, in a warning, each one that has no label. When GetEnumInfo gives it
 * null, BuildTables skips that check and still fills its tables. Each pair holds the enumerator
 * itself, so the numeric values stay defined in the header alone.
 */
#include "options/graphics/graphics_enums.h"

#include "engine/core/enum_names.h"

namespace NewUIManager::OptionsManager {

// Must run before the settings build their tables (in Start, or at the first GetLocalizedLabel),
// because the missing-label check happens only during that build.
void RegisterGraphicsEnums() {
  // An enumerator added to the header needs a pair here too: the label check walks the registered
  // members, so one left out could lack a label without any warning.
  engine::RegisterEnum<ColorblindPreset>("ColorblindPreset", {{"Normal", ColorblindPreset::Normal},
                                                              {"Protanopia", ColorblindPreset::Protanopia},
                                                              {"Deuteranopia", ColorblindPreset::Deuteranopia},
                                                              {"Tritanopia", ColorblindPreset::Tritanopia}});
  // These names carry no factor. The scale comes from the authored optionLabels record, so
  // Percent80 means 0.8 only if its record says so.
  engine::RegisterEnum<InterfaceScalePreset>("InterfaceScalePreset", {{"Percent50", InterfaceScalePreset::Percent50},
                                                                      {"Percent60", InterfaceScalePreset::Percent60},
                                                                      {"Percent70", InterfaceScalePreset::Percent70},
                                                                      {"Percent80", InterfaceScalePreset::Percent80},
                                                                      {"Percent90", InterfaceScalePreset::Percent90},
                                                                      {"Percent100", InterfaceScalePreset::Percent100},
                                                                      {"Percent110", InterfaceScalePreset::Percent110}});
  // The steps are uneven (20, 25, 30, then 70, 75, 80), so a member's number can't be turned into
  // a percentage by arithmetic: Percent70 is 6, Percent75 is 7 and Percent80 is 8.
  engine::RegisterEnum<RenderScalePreset>("RenderScalePreset", {{"Percent20", RenderScalePreset::Percent20},
                                                                {"Percent25", RenderScalePreset::Percent25},
                                                                {"Percent30", RenderScalePreset::Percent30},
                                                                {"Percent40", RenderScalePreset::Percent40},
                                                                {"Percent50", RenderScalePreset::Percent50},
                                                                {"Percent60", RenderScalePreset::Percent60},
                                                                {"Percent70", RenderScalePreset::Percent70},
                                                                {"Percent75", RenderScalePreset::Percent75},
                                                                {"Percent80", RenderScalePreset::Percent80},
                                                                {"Percent90", RenderScalePreset::Percent90},
                                                                {"Percent100", RenderScalePreset::Percent100}});
  // ShadowDistanceOption passes no warning format to BuildTables, so a member without a label goes
  // unreported for this enum.
  engine::RegisterEnum<ShadowDistancePreset>("ShadowDistancePreset", {{"Short", ShadowDistancePreset::Short},
                                                                      {"Medium", ShadowDistancePreset::Medium},
                                                                      {"Far", ShadowDistancePreset::Far},
                                                                      {"Ultra", ShadowDistancePreset::Ultra}});
  engine::RegisterEnum<ShadowQualityPreset>("ShadowQualityPreset", {{"Disabled", ShadowQualityPreset::Disabled},
                                                                    {"Low", ShadowQualityPreset::Low},
                                                                    {"Medium", ShadowQualityPreset::Medium},
                                                                    {"High", ShadowQualityPreset::High},
                                                                    {"Ultra", ShadowQualityPreset::Ultra}});
  engine::RegisterEnum<VSyncOptionPreset>(
      "VSyncOptionPreset",
      {{"Off", VSyncOptionPreset::Off}, {"On", VSyncOptionPreset::On}, {"Double", VSyncOptionPreset::Double}});
  engine::RegisterEnum<WindowMode>("WindowMode", {{"Windowed", WindowMode::Windowed}, {"Fullscreen", WindowMode::Fullscreen}});
}

}  // namespace NewUIManager::OptionsManager
