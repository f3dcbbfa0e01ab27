// Every setting: its stored value reaches the engine when it starts, and a new value set through
// the widgets' path reaches the engine at once and is written under the setting's key.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/format.h"
#include "options/graphics/bloom_option.h"
#include "options/graphics/color_adjustment_options.h"
#include "options/graphics/colorblind_preset_option.h"
#include "options/graphics/interface_scale_option.h"
#include "options/graphics/render_scale_option.h"
#include "options/graphics/shadow_options.h"
#include "options/graphics/ssao_option.h"
#include "options/graphics/vsync_option.h"
#include "options/graphics/window_mode_option.h"
#include "options/services/sensitivity_options.h"
#include "options/services/unlock_achievement_audio_option.h"
#include "options/services/volume_options.h"
#include "options_fixture.h"

namespace {

using namespace NewUIManager::OptionsManager;
using engine::Format;

// Helpers that turn engine state into text, so that one table can compare decibels, sensitivities,
// colour channels and resolutions in the same way.
class SettingsTableTest : public options_test::OptionsTest {
 protected:
  // Two decimals hide the rounding of the logarithm: half volume is about -6.0206 dB and compares
  // as "-6.02".
  std::string Db(const char* parameter) { return Format("{0:0.00}", Decibels(parameter)); }
  // All three factors go into one string, so a setting that moved a neighbour's factor would fail
  // as well as one that missed its own.
  std::string Sensitivities() {
    const GameManager::ControllerManager& c = manager->ControllerManager();
    return Format("{0}/{1}/{2}", c.mouseSensitivity, c.gamepadSensitivity, c.mobileSensitivity);
  }
  std::string Mixer() {
    const engine::ChannelMixer& m = profile.channelMixer;
    // Each group between the bars is one output channel, fed by red, green and blue in that order.
    // In "70 30 0" the green output takes 70 from red and 30 from green.
    return Format("{0} {1} {2} {3} | {4} {5} {6} | {7} {8} {9}", m.active ? "on" : "off", m.redOutRedIn.value,
                  m.redOutGreenIn.value, m.redOutBlueIn.value, m.greenOutRedIn.value, m.greenOutGreenIn.value,
                  m.greenOutBlueIn.value, m.blueOutRedIn.value, m.blueOutGreenIn.value, m.blueOutBlueIn.value);
  }
  // Label is named by the caller and E is deduced. Only the preset is filled in here; the scale,
  // distance, resolution or count keeps the label's own default unless the caller sets it.
  template <class Label, class E>
  static Label Labelled(E preset) {
    Label l;
    l.preset = preset;
    return l;
  }
};

// One row of the table: how to create the setting, how to read its effect back from the engine,
// and the text expected after the start and after the change.
struct SettingCase {
  const char* name;
  // Stores the entry, then creates the setting (key "setting").
  std::function<SettingOptionBase&()> create;
  // Called twice per row, so it has to read the engine afresh each time and not capture a value
  // when the table is built.
  std::function<std::string()> engineValue;
  std::string afterStart;
  // May hold another type than the setting's own, which sends the row through the conversion: the
  // interface volume gets an Int32 and the shadow cascades a float.
  SettingValue changedTo;
  std::string afterChange;
};

TEST_F(SettingsTableTest, StoredValuesReachTheEngineAtStartAndChangesAtOnce) {
  // Has to come before the loop, which resets the controller manager through manager, and before
  // the readers that use manager and achievements.
  CreateManagers();
  engine::ui::CanvasScaler* scaler = &engine::CreateGameObject("Canvas").AddComponent<engine::ui::CanvasScaler>();
  const std::string key = "setting";
  // Stores under the argument's exact type, so the literals matter: 50.0f for a float setting,
  // std::int32_t{3} for an int one. An entry of the wrong type could load as the default instead.
  auto stored = [&](auto value) { Store(key, value); };

  // The lambdas capture locals by reference, so the table must not outlive this test body. Volumes
  // are percentages turned into decibels as 20 * log10(v / 100): 75 gives -2.50, 25 gives -12.04
  // and 10 gives -20.00. Zero has no logarithm and is expected at the floor of -80.
  const std::vector<SettingCase> cases = {
      {"MusicVolumeOption", [&]() -> SettingOptionBase& { stored(50.0f); return AddSetting<MusicVolumeOption>(key); },
       [&] { return Db("MusicVolume"); }, "-6.02", SettingValue::Of(75.0f), "-2.50"},
      {"SFXVolumeOption", [&]() -> SettingOptionBase& { stored(0.0f); return AddSetting<SFXVolumeOption>(key); },
       [&] { return Db("SFXVolume"); }, "-80.00", SettingValue::Of(100.0f), "0.00"},
      {"UIVolumeOption", [&]() -> SettingOptionBase& { stored(25.0f); return AddSetting<UIVolumeOption>(key); },
       [&] { return Db("UIVolume"); }, "-12.04", SettingValue::Of(std::int32_t{50}), "-6.02"},
      {"AmbientVolumeOption", [&]() -> SettingOptionBase& { stored(100.0f); return AddSetting<AmbientVolumeOption>(key); },
       [&] { return Db("AmbientVolume"); }, "0.00", SettingValue::Of(10.0f), "-20.00"},
      {"MouseSensitivityOption", [&]() -> SettingOptionBase& { stored(0.8f); return AddSetting<MouseSensitivityOption>(key); },
       [&] { return Sensitivities(); }, "0.8/0.25/0.25", SettingValue::Of(1.2f), "1.2/0.25/0.25"},
      {"GamepadSensitivityOption", [&]() -> SettingOptionBase& { stored(1.5f); return AddSetting<GamepadSensitivityOption>(key); },
       [&] { return Sensitivities(); }, "0.25/1.5/0.25", SettingValue::Of(0.5f), "0.25/0.5/0.25"},
      {"MobileSensitivityOption", [&]() -> SettingOptionBase& { stored(0.5f); return AddSetting<MobileSensitivityOption>(key); },
       [&] { return Sensitivities(); }, "0.25/0.25/0.5", SettingValue::Of(1.0f), "0.25/0.25/1"},
      // The interface sensitivity drives no look sensitivity.
      {"GamepadInterfaceSensitivityOption",
       [&]() -> SettingOptionBase& { stored(1.2f); return AddSetting<GamepadInterfaceSensitivityOption>(key); },
       [&] { return Sensitivities(); }, "0.25/0.25/0.25", SettingValue::Of(0.4f), "0.25/0.25/0.25"},
      {"BloomOption", [&]() -> SettingOptionBase& { stored(false); return AddSetting<BloomOption>(key); },
       [&] { return Format("{0} {1}", profile.bloom.intensity.value, profile.bloom.intensity.overrideState); },
       "0 True", SettingValue::Of(true), "0.5 True"},
      {"SSAOOption",
       [&]() -> SettingOptionBase& {
         stored(true);
         // The renderer data is handed over during setup, so it is in place when the start applies
         // the stored value.
         return AddSetting<SSAOOption>(key, [&](SSAOOption& s) { s.rendererData = &renderer; });
       },
       [&] { return Format("{0}", renderer.rendererFeatures[0].isActive); }, "True", SettingValue::Of(false), "False"},
      {"BrightnessOption", [&]() -> SettingOptionBase& { stored(0.25f); return AddSetting<BrightnessOption>(key); },
       [&] { return Format("{0}", profile.colorAdjustments.postExposure.value); }, "0.25", SettingValue::Of(-0.5f), "-0.5"},
      {"ColorHueOption", [&]() -> SettingOptionBase& { stored(90.0f); return AddSetting<ColorHueOption>(key); },
       [&] { return Format("{0}", profile.colorAdjustments.hueShift.value); }, "90", SettingValue::Of(-180.0f), "-180"},
      {"ContrastOption", [&]() -> SettingOptionBase& { stored(-20.0f); return AddSetting<ContrastOption>(key); },
       [&] { return Format("{0}", profile.colorAdjustments.contrast.value); }, "-20", SettingValue::Of(35.5f), "35.5"},
      {"SaturationOption", [&]() -> SettingOptionBase& { stored(40.0f); return AddSetting<SaturationOption>(key); },
       [&] { return Format("{0}", profile.colorAdjustments.saturation.value); }, "40", SettingValue::Of(-100.0f), "-100"},
      {"ColorblindPresetOption",
       [&]() -> SettingOptionBase& { stored(ColorblindPreset::Deuteranopia); return AddSetting<ColorblindPresetOption>(key); },
       [&] { return Mixer(); }, "on 62.5 37.5 0 | 70 30 0 | 0 3 97", SettingValue::Of(ColorblindPreset::Normal),
       "off 100 0 0 | 0 100 0 | 0 0 100"},
      {"InterfaceScaleOption",
       [&]() -> SettingOptionBase& {
         // The reference resolution is 1920x1080 divided by the scale: 0.5 gives 3840x2160, and
         // 1.1 gives 1745.5x981.8. The second result shows that the division starts from 1920x1080
         // each time; from the 3840 already set it would have been about 3490.9.
         stored(InterfaceScalePreset::Percent50);
         return AddSetting<InterfaceScaleOption>(key, [&](InterfaceScaleOption& s) {
           s._canvasScaler = scaler;
           auto half = Labelled<InterfaceScaleOption::OptionLabel>(InterfaceScalePreset::Percent50);
           half.scale = 0.5f;
           auto large = Labelled<InterfaceScaleOption::OptionLabel>(InterfaceScalePreset::Percent110);
           large.scale = 1.1f;
           // Both the stored preset and the one changed to need a label, since the scale is looked
           // up by preset.
           s.optionLabels = {half, large};
         });
       },
       [&] { return Format("{0:0.0}x{1:0.0}", scaler->referenceResolution().x, scaler->referenceResolution().y); },
       "3840.0x2160.0", SettingValue::Of(InterfaceScalePreset::Percent110), "1745.5x981.8"},
      {"RenderScaleOption",
       [&]() -> SettingOptionBase& {
         stored(RenderScalePreset::Percent50);
         return AddSetting<RenderScaleOption>(key, [&](RenderScaleOption& s) {
           auto half = Labelled<RenderScaleOption::OptionLabel>(RenderScalePreset::Percent50);
           half.scale = 0.5f;
           auto full = Labelled<RenderScaleOption::OptionLabel>(RenderScalePreset::Percent100);
           full.scale = 1.0f;
           s.optionLabels = {half, full};
         });
       },
       [&] { return Format("{0}", medium.renderScale); }, "0.5", SettingValue::Of(RenderScalePreset::Percent100), "1"},
      // An int setting takes a float as its nearest whole number.
      {"ShadowCascadeOption", [&]() -> SettingOptionBase& { stored(std::int32_t{3}); return AddSetting<ShadowCascadeOption>(key); },
       [&] { return Format("{0}", quality().currentRenderPipeline()->shadowCascadeCount); }, "3", SettingValue::Of(1.5f), "2"},
      {"ShadowDistanceOption",
       [&]() -> SettingOptionBase& {
         stored(ShadowDistancePreset::Far);
         return AddSetting<ShadowDistanceOption>(key, [&](ShadowDistanceOption& s) {
           // The labels carry the distances, so the expected 80 and 20 come from this setup and
           // not from the preset names.
           auto far = Labelled<ShadowDistanceOption::OptionLabel>(ShadowDistancePreset::Far);
           far.distance = 80;
           auto near = Labelled<ShadowDistanceOption::OptionLabel>(ShadowDistancePreset::Short);
           near.distance = 20;
           s.optionLabels = {far, near};
         });
       },
       [&] { return Format("{0}", quality().currentRenderPipeline()->shadowDistance); }, "80",
       SettingValue::Of(ShadowDistancePreset::Short), "20"},
      // Shadows off, then on again: the distance comes back at 50 m.
      {"ShadowQualityOption",
       [&]() -> SettingOptionBase& {
         stored(ShadowQualityPreset::Disabled);
         return AddSetting<ShadowQualityOption>(key, [&](ShadowQualityOption& s) {
           // The disabled label gets no resolution; the row still expects 256 px, with the
           // distance at 0.
           auto off = Labelled<ShadowQualityOption::OptionLabel>(ShadowQualityPreset::Disabled);
           auto best = Labelled<ShadowQualityOption::OptionLabel>(ShadowQualityPreset::High);
           best.resolution = 4096;
           s.optionLabels = {off, best};
         });
       },
       [&] {
         const engine::RenderPipelineAsset* a = quality().currentRenderPipeline();
         return Format("{0} px {1} m", a->mainLightShadowmapResolution, a->shadowDistance);
       },
       "256 px 0 m", SettingValue::Of(ShadowQualityPreset::High), "4096 px 50 m"},
      {"VSyncOption",
       [&]() -> SettingOptionBase& {
         stored(VSyncOptionPreset::Double);
         return AddSetting<VSyncOption>(key, [&](VSyncOption& s) {
           auto twice = Labelled<VSyncOption::OptionLabel>(VSyncOptionPreset::Double);
           twice.vsyncCount = 2;
           // The Off label leaves its count untouched, and the row expects 0 for it.
           s.optionLabels = {twice, Labelled<VSyncOption::OptionLabel>(VSyncOptionPreset::Off)};
         });
       },
       [&] { return Format("{0}", engine::DisplayService::Current().vSyncCount); }, "2",
       SettingValue::Of(VSyncOptionPreset::Off), "0"},
      {"WindowModeOption",
       [&]() -> SettingOptionBase& {
         // The display is set before the setting exists, so its start already sees 2560x1440. The
         // expected text has 60 as the refresh rate although the display is given 75.
         engine::DisplayService::Current().SetDisplay({2560, 1440, 75.0});
         stored(WindowMode::Fullscreen);
         return AddSetting<WindowModeOption>(key);
       },
       [&] {
         const engine::Resolution r = engine::Screen::currentResolution();
         return Format("{0} {1}x{2}@{3}", engine::FullScreenModeName(engine::Screen::fullScreenMode()), r.width, r.height,
                       r.refreshRate);
       },
       "FullScreenWindow 2560x1440@60", SettingValue::Of(WindowMode::Windowed), "MaximizedWindow 2560x1440@60"},
      {"UnlockAchievementAudioOption",
       [&]() -> SettingOptionBase& { stored(false); return AddSetting<UnlockAchievementAudioOption>(key); },
       [&] { return Format("{0}", achievements->enableAudio); }, "False", SettingValue::Of(true), "True"},
  };

  for (const SettingCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Sensitivities from an earlier row would show up in the next one: the mouse row ends at 1.2,
    // and the gamepad row expects 0.25 in that place.
    manager->ControllerManager() = GameManager::ControllerManager{};
    // Creation stores the entry first and then adds the setting, which loads it at once; the
    // engine is checked only after the Step below.
    SettingOptionBase& setting = c.create();
    Step();  // its start hook applies the stored value
    EXPECT_EQ(c.engineValue(), c.afterStart);
    setting.SetValue(c.changedTo);
    EXPECT_EQ(c.engineValue(), c.afterChange);
    // Checks that the key is present, not which value it holds.
    EXPECT_TRUE(OptionsFileHas(key));
    // The rows share one key, so the setting is destroyed and a frame is run before its entry is
    // deleted; the next row then starts without either.
    engine::Destroy(&setting.gameObject());
    Step();
    EXPECT_TRUE(package().DeleteKey(key, kOptionsFile).ok());
  }
}

TEST_F(SettingsTableTest, AnInterfaceScaleOfZeroOrLessIsSkippedWithAWarning) {
  auto* scaler = &engine::CreateGameObject("Canvas").AddComponent<engine::ui::CanvasScaler>();
  // Gives the scaler a known size, so the checks below can tell that a refused scale left it
  // alone.
  scaler->set_referenceResolution({1920, 1080});
  auto& scale = AddSetting<InterfaceScaleOption>("scale", [&](InterfaceScaleOption& s) {
    s._canvasScaler = scaler;
    // Used as divisors, these scales would give an infinite size for 0 and -1920x-1080 for -1.
    auto none = Labelled<InterfaceScaleOption::OptionLabel>(InterfaceScalePreset::Percent50);
    none.scale = 0.0f;
    auto negative = Labelled<InterfaceScaleOption::OptionLabel>(InterfaceScalePreset::Percent60);
    negative.scale = -1.0f;
    s.optionLabels = {none, negative};
  });
  Step();
  for (InterfaceScalePreset preset : {InterfaceScalePreset::Percent50, InterfaceScalePreset::Percent60}) {
    // Drops what the start or the previous preset logged, so the count of one belongs to this
    // preset alone.
    log().Clear();
    // The preset itself is a valid value of the setting's type, so it passes the conversion, and
    // the scale is turned down only when it is applied.
    scale.SetValue(SettingValue::Of(preset));
    EXPECT_EQ(scaler->referenceResolution(), engine::Vector2(1920, 1080));
    EXPECT_EQ(Logged(engine::LogLevel::Warning, "[InterfaceScaleOption] Escala"), 1);
  }
}

}  // namespace
