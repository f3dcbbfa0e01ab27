// The start-up quality switches in the preferences store: the first start's defaults, written
// once, what each stored switch does at start, the quick menu's controls, and the frame-time
// counter.
#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_service.h"
#include "options/quality_settings/display_fps.h"
#include "options/quality_settings/load_settings.h"
#include "options/quality_settings/quality_preferences.h"
#include "options/quality_settings/settings_menu.h"
#include "options_fixture.h"

namespace {

namespace prefs = QualityPreferences;

// Fixture for the start-up switches. It puts the engine in a state with the effects on, so that a
// switch stored as 0 has something visible to turn off.
class QualitySettingsTest : public options_test::OptionsTest {
 protected:
  QualitySettingsTest() {
    // The first start stores this size as the original one, and later checks for 1600 and 900 go
    // back to it.
    engine::Screen::SetResolution(1600, 900, engine::FullScreenMode::Windowed);
    CreateManagers();
    camera = &engine::CreateGameObject("Camera").AddComponent<engine::Camera>();
    camera->allowDynamicResolution = true;
    engine::RenderSettings::Current().fog = true;
    engine::DisplayService::Current().vSyncCount = 1;
    // A sample count above 0 on all three assets shows whether a start reaches each level's asset
    // and not just the current one.
    for (auto* asset : {&low, &medium, &high}) asset->msaaSampleCount = 4;
    profile.bloom.active = true;
  }

  // Adds a new loader and runs one frame for its start hook. The flag is set after the component
  // is added but before that frame, so the hook sees it. With false, the loader leaves the
  // resolution alone.
  Load_Settings& StartLoader(bool firstScene = true) {
    auto& loader = engine::CreateGameObject("Settings").AddComponent<Load_Settings>();
    loader.isFirstScene = firstScene;
    Step();
    return loader;
  }
  // The same store that the loader reads, so a value set here before StartLoader acts as one saved
  // by an earlier session.
  engine::save::IntPreferences& store() { return package().preferences(); }
  void Prefer(const char* key, int value) { ASSERT_TRUE(store().SetInt(key, value)); }

  engine::Camera* camera = nullptr;
};

TEST_F(QualitySettingsTest, TheFirstStartSwitchesEverythingOffAndKeepsTheScreensSize) {
  Load_Settings& loader = StartLoader();
  // The counter component is present only while its switch is on, so a stored 0 means that none is
  // added.
  EXPECT_EQ(loader.gameObject().GetComponent<Display_FPS>(), nullptr);
  EXPECT_FALSE(profile.bloom.active);
  EXPECT_FALSE(camera->renderPostProcessing);
  EXPECT_FALSE(camera->allowDynamicResolution);
  EXPECT_FALSE(engine::RenderSettings::Current().fog);
  EXPECT_EQ(engine::DisplayService::Current().vSyncCount, 0);
  for (auto* asset : {&low, &medium, &high}) {
    EXPECT_FALSE(asset->supportsHDR);
    // The anti-aliasing level is not among the written defaults; a missing key reads as 0, which
    // takes the assets from 4 samples to 0.
    EXPECT_EQ(asset->msaaSampleCount, 0);
  }
  EXPECT_EQ(quality().GetQualityLevel(), 0);
  EXPECT_EQ(engine::Screen::width(), 1600);
  EXPECT_EQ(engine::Screen::height(), 900);
  // The window keeps its size of 1600 by 900 but changes from windowed to full screen.
  EXPECT_EQ(engine::Screen::fullScreenMode(), engine::FullScreenMode::FullScreenWindow);

  // On disk: the switches, the first-run gate and the size; the two levels never written read 0.
  engine::save::IntPreferences onDisk(dataFolder() / "saves", "Preferences.json");
  // The fallback of -1 tells a stored value from a missing key, which a plain read would report as
  // 0.
  EXPECT_EQ(onDisk.GetInt(prefs::kFirstRun, -1), 1);
  EXPECT_EQ(onDisk.GetInt(prefs::kOriginalX), 1600);
  EXPECT_EQ(onDisk.GetInt(prefs::kOriginalY), 900);
  for (const char* key : {prefs::kDisplayFps, prefs::kBloomEffect, prefs::kPostEffects, prefs::kFogEffect,
                          prefs::kDynamicResolution, prefs::kVSync, prefs::kHdr, prefs::kQualityLevel}) {
    EXPECT_EQ(onDisk.GetInt(key, -1), 0) << key;
  }
  EXPECT_FALSE(onDisk.HasKey(prefs::kResolutionQuality));
  EXPECT_FALSE(onDisk.HasKey(prefs::kAntiAliasing));
}

TEST_F(QualitySettingsTest, TheDefaultsAreWrittenOnlyOnce) {
  StartLoader();
  Prefer(prefs::kOriginalX, 1000);
  Prefer(prefs::kBloomEffect, 1);
  // Differs from both stored sides. If the second start wrote its defaults again, the stored size
  // would become 800 by 600 and bloom would be back at 0.
  engine::Screen::SetResolution(800, 600, engine::FullScreenMode::Windowed);
  StartLoader(false);
  EXPECT_EQ(store().GetInt(prefs::kOriginalX), 1000);
  EXPECT_EQ(store().GetInt(prefs::kOriginalY), 900);
  EXPECT_TRUE(profile.bloom.active);
  // Not the first scene: the resolution is left alone.
  EXPECT_EQ(engine::Screen::width(), 800);
}

TEST_F(QualitySettingsTest, StoredSwitchesActAtStart) {
  // One stored switch and the engine state it should lead to. The state is read by a function
  // after the start and compared as text, so numbers, flags and sizes fit in one table.
  struct Case {
    const char* key;
    int stored;
    std::function<std::string()> engineValue;
    std::string expected;
  };
  auto samples = [&] { return engine::Format("{0} {1} {2}", low.msaaSampleCount, medium.msaaSampleCount, high.msaaSampleCount); };
  auto size = [] { return engine::Format("{0}x{1}", engine::Screen::width(), engine::Screen::height()); };
  // Resolution level 1 takes 70 percent of the original size: 1600 becomes 1120 and 900 becomes
  // 630. Quality level 7 is beyond the three levels, 0 to 2, so the level set before the start, 1,
  // stays.
  const Case cases[] = {
      {prefs::kVSync, 2, [] { return engine::Format("{0}", engine::DisplayService::Current().vSyncCount); }, "1"},
      {prefs::kAntiAliasing, 2, samples, "4 4 4"},
      {prefs::kAntiAliasing, 3, samples, "8 8 8"},
      {prefs::kAntiAliasing, 4, samples, "4 4 4"},  // unknown levels leave the assets alone
      {prefs::kHdr, 1, [&] { return engine::Format("{0}", high.supportsHDR); }, "True"},
      {prefs::kHdr, 2, [&] { return engine::Format("{0}", high.supportsHDR); }, "True"},
      {prefs::kResolutionQuality, 1, size, "1120x630"},
      {prefs::kResolutionQuality, 3, size, "480x360"},
      {prefs::kResolutionQuality, 5, size, "640x360"},
      {prefs::kQualityLevel, 2, [&] { return engine::Format("{0}", quality().GetQualityLevel()); }, "2"},
      {prefs::kQualityLevel, 7, [&] { return engine::Format("{0}", quality().GetQualityLevel()); }, "1"},
      {prefs::kPostEffects, 1, [&] { return engine::Format("{0}", camera->renderPostProcessing); }, "True"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::Format("{0} = {1}", c.key, c.stored));
    // A later start with the stored switch; the others as the first start left them.
    Prefer(prefs::kFirstRun, 1);
    // Scaled sizes are worked out from this stored size, not from the 640 by 360 window set below.
    Prefer(prefs::kOriginalX, 1600);
    Prefer(prefs::kOriginalY, 900);
    Prefer(c.key, c.stored);
    // Put back in each round, because the previous start has changed these shared assets.
    for (auto* asset : {&low, &medium, &high}) {
      asset->msaaSampleCount = 4;
      asset->supportsHDR = true;
    }
    engine::Screen::SetResolution(640, 360, engine::FullScreenMode::Windowed);
    quality().SetQualityLevel(1);
    StartLoader();
    EXPECT_EQ(c.engineValue(), c.expected);
    // Clears this round's switch, which would otherwise still act in the next one.
    store().DeleteAll();
  }
}

// The first-run mark keeps the start from writing defaults over these bad values. Both are
// skipped: the level stays at the default of 1 and the screen at 1600 by 900, with one warning for
// each.
TEST_F(QualitySettingsTest, ALevelOrSizeTheGameCannotUseIsSkippedWithAWarning) {
  Prefer(prefs::kFirstRun, 1);
  Prefer(prefs::kQualityLevel, 9);
  Prefer(prefs::kOriginalX, 0);
  Prefer(prefs::kOriginalY, 0);
  StartLoader();
  EXPECT_EQ(quality().GetQualityLevel(), 1);
  EXPECT_EQ(engine::Screen::width(), 1600);
  EXPECT_EQ(Logged(engine::LogLevel::Warning, "Quality level 9"), 1);
  EXPECT_EQ(Logged(engine::LogLevel::Warning, "[Load_Settings] Resolução 0x0 ignorada"), 1);
}

TEST_F(QualitySettingsTest, TheCounterShowsWhileItsSwitchIsOnAndNeverDividesByZero) {
  Prefer(prefs::kFirstRun, 1);
  Prefer(prefs::kDisplayFps, 1);
  Load_Settings& loader = StartLoader();
  auto* counter = loader.gameObject().GetComponent<Display_FPS>();
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(counter->fontStyle, engine::ui::FontStyle::Bold);
  EXPECT_EQ(counter->alignment, engine::text::TextAnchor::UpperRight);

  // Paused from the start: a frame time of 0 reads 0 fps.
  counter->deltaTime = 0.0f;
  // With time stopped the next frame adds nothing to the frame time, so it is still exactly 0 when
  // the label is made.
  engine::Time::SetTimeScale(0.0f);
  Step();
  const auto& labels = engine::ui::CurrentUi().debugLabels();
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0].text, "0.0 ms (0 fps)");
  // The font grows with the screen height: 900 * 2 / 30 gives 60.
  EXPECT_EQ(labels[0].style.fontSize, 900 * 2 / 30);
  EXPECT_EQ(labels[0].rect.width, 1600.0f);
  // 0.0125 s is 12.5 ms, and 1 / 0.0125 gives 80 frames per second.
  EXPECT_EQ(Display_FPS::CounterText(0.0125f), "12.5 ms (80 fps)");

  Prefer(prefs::kDisplayFps, 0);
  // The loader reads the switch again when told to; storing the 0 alone does not remove the
  // counter. A frame then passes before the component is looked up.
  loader.Update_DisplayFPS();
  Step();
  EXPECT_EQ(loader.gameObject().GetComponent<Display_FPS>(), nullptr);
}

TEST_F(QualitySettingsTest, TheQuickMenuShowsTheSwitchesAndStoresChangesAtTheEndOfTheFrame) {
  Prefer(prefs::kFirstRun, 1);
  Prefer(prefs::kFogEffect, 1);
  Prefer(prefs::kAntiAliasing, 3);
  // Kept from waking until the controls and their listeners are in place, since the menu's start
  // already sets the controls and relies on their change events.
  engine::GameObject& go = world().CreateUnderConstruction("QuickMenu", nullptr);
  auto& menu = go.AddComponent<Settings_Menu>();
  auto& fog = engine::CreateGameObject("Fog").AddComponent<engine::ui::Toggle>();
  auto& bloom = engine::CreateGameObject("Bloom").AddComponent<engine::ui::Toggle>();
  auto& samples = engine::CreateGameObject("AA").AddComponent<engine::ui::Dropdown>();
  // Both toggles begin off, so the stored fog value of 1 makes a real change and raises the event.
  fog.SetIsOnWithoutNotify(false);
  bloom.SetIsOnWithoutNotify(false);
  // The position in the list is the stored level, so the four entries have to exist before the
  // menu can select level 3, "8x".
  samples.AddOptions(std::vector<std::string>{"Off", "2x", "4x", "8x"});
  menu.fogEffect = &fog;
  menu.bloomEffect = &bloom;
  menu.antiAliasing = &samples;
  // The bindings the authoring data makes.
  fog.onValueChanged.AddListener([&](bool) { menu.Set_Fog_Effect(); });
  bloom.onValueChanged.AddListener([&](bool) { menu.Set_Bloom_Effect(); });
  samples.onValueChanged.AddListener([&](int) { menu.Set_Anti_Aliasing(); });
  world().FinishConstruction({&go});
  // Turned off by hand, so fog that is on later must have been applied through the menu.
  engine::RenderSettings::Current().fog = false;
  Step();
  // The start shows the stored switches, and the change events store and apply them again.
  EXPECT_TRUE(fog.isOn());
  EXPECT_EQ(samples.value(), 3);
  // The drop-down applies within the same frame: level 3 gives 8 samples. The fog toggle is
  // checked only after one more step, because toggles wait for the end of the frame.
  EXPECT_EQ(high.msaaSampleCount, 8);
  Step();
  EXPECT_TRUE(engine::RenderSettings::Current().fog);

  bloom.set_isOn(true);
  EXPECT_EQ(store().GetInt(prefs::kBloomEffect), 0);  // not before the end of the frame
  Step();
  EXPECT_EQ(store().GetInt(prefs::kBloomEffect), 1);
  EXPECT_TRUE(profile.bloom.active);
  // No step follows: level 1 is stored and the assets are at 2 samples as soon as the value is
  // set.
  samples.set_value(1);
  EXPECT_EQ(store().GetInt(prefs::kAntiAliasing), 1);  // drop-downs at once
  EXPECT_EQ(low.msaaSampleCount, 2);
}

}  // namespace
