// The options screen in the game, driven through the UI as a player would: opened from a level's
// pause screen, a volume slider moved (the mixer's parameter follows in decibels), closed back to
// the pause screen; opened over the menu, a group's settings
// changed through their widgets and put back by its restore button; shadows switched off hiding
// the widgets that need them.
#include <gtest/gtest.h>

#include <cmath>

#include "audio/audio_manager.h"
#include "core/manager/modular_game_manager.h"
#include "core/save/save_package_slot.h"
#include "engine/input/input_system.h"
#include "engine/render/post_processing.h"
#include "engine/save/save_package.h"
#include "engine/ui/ui_driver.h"
#include "game_objects.h"
#include "game_types.h"
#include "options/graphics/bloom_option.h"
#include "options/graphics/colorblind_preset_option.h"
#include "options/graphics/shadow_options.h"
#include "options/model/options_file.h"
#include "options/screen/options_menu_manager.h"
#include "options/services/volume_options.h"
#include "runner/game_session.h"
#include "runtime_fixture.h"
#include "start_up_notices.h"
#include "tenlevels/mode/ten_levels_game_mode.h"
#include "ui/core/ui_manager_new.h"

namespace {

using namespace NewUIManager::OptionsManager;

// Runs the options screen inside a started game session and checks each change at several ends.
// The fixture starts the session and a UI driver; a test opens the screen, finds a setting with
// FindInGame and takes its on-screen widget with WidgetOf, which casts the setting's instanced
// prefab to the widget class asked for. Clicks then go through the driver, and the checks read the
// setting's value, the widget's display, the stored entry or the mixer and post-processing state
// behind it.
template <class W>
W& WidgetOf(SettingOptionBase& setting) {
  auto* widget = dynamic_cast<W*>(setting.InstancedPrefab());
  if (widget == nullptr) ADD_FAILURE() << "'" << setting.Key() << "' has no widget of the kind asked for";
  return *widget;
}

class OptionsScreenTest : public ::testing::Test {
 protected:
  // The order matters: types are registered before the session is built, and the driver needs the
  // runtime of a started session. A fatal assertion here makes gtest skip the test body, so tests
  // may rely on screen_ being set.
  void SetUp() override {
    wheelchair::RegisterGameTypes();
    session_ = std::make_unique<wheelchair::GameSession>(wheelchair::SessionSettings{WHEELCHAIR_SOURCE_CONTENT_DIR, data_.path(), 0});
    ASSERT_FALSE(session_->Start().has_value());
    ui_ = std::make_unique<engine::ui::UiDriver>(session_->runtime());
    ui_->Step(3);
    screen_ = dynamic_cast<OptionsMenuManager*>(NewUIManager::UIManagerNew::instance->OptionsMenuManager());
    ASSERT_NE(screen_, nullptr);
  }
  // The driver works on the session's runtime, so it goes first; data_ goes last, with the
  // fixture.
  void TearDown() override {
    ui_.reset();
    session_.reset();
  }

  // Calls the UI manager directly, without a click, so it works from the main menu as well as over
  // a paused level.
  void Open() {
    NewUIManager::UIManagerNew::instance->ShowOptions();
    ui_->Step();
    ASSERT_TRUE(screen_->IsVisible());
  }
  // A level played, paused with the pause key, and the pause screen's options button clicked.
  void OpenFromThePauseScreen() {
    ASSERT_TRUE(apps_test::CloseStartUpNotices(*ui_).ok());
    GameManager::ModularGameManager& manager = *session_->manager();
    manager.SetGameModeEnum(GameManager::EGameMode::TenLevels);
    auto& mode = *session_->mode();
    mode.StartInLevel(&mode.MainLevelsSetupList()[0], GameManager::TenLevelsManager::ETenLevelsDifficulty::Easy);
    // Loading spans several frames, so frames run until the loader is done; the limit turns a load
    // that never ends into a failure.
    ASSERT_TRUE(ui_->frames().RunUntil([&] { return !manager.SceneLoader().IsLoadingScene(); }, 20.0));
    ui_->Step();
    // Press and release get a frame each, so the game sees the key go down and then up, and it is
    // no longer held when the button is clicked.
    session_->input().Press("<Keyboard>/escape");
    ui_->Step();
    session_->input().Release("<Keyboard>/escape");
    ui_->Step();
    ASSERT_TRUE(manager.PauseManager().IsPaused());
    const engine::Status clicked = ui_->Click("Level/Pause/OptionsButton");
    ASSERT_TRUE(clicked.ok()) << clicked.message();
    ASSERT_TRUE(screen_->IsVisible());
  }
  void ShowTab(int index) {
    ASSERT_TRUE(ui_->Click(screen_->tabs[static_cast<size_t>(index)].instancedTabSetup->gameObject()).ok());
    ASSERT_EQ(screen_->ShownTab(), index);
  }
  // Reads the entry from the session's save package, bypassing the setting object. Callers pass
  // value_or a fallback that differs from the expected value, so a missing entry fails the check.
  template <class T>
  engine::Result<T> Stored(const std::string& key) {
    return session_->package().Load<T>(key, kOptionsFile);
  }
  engine::ui::UiDriver& ui() { return *ui_; }

  testing_support::TempFolder data_;
  std::unique_ptr<wheelchair::GameSession> session_;
  std::unique_ptr<engine::ui::UiDriver> ui_;
  // Not owned: it belongs to the running game and is valid only while session_ lives.
  OptionsMenuManager* screen_ = nullptr;
};

TEST_F(OptionsScreenTest, AVolumeSliderSetsTheMixerInDecibelsAndTheScreenCloses) {
  OpenFromThePauseScreen();
  EXPECT_EQ(screen_->ShownTab(), 0);  // the first tab's page on the first show
  ShowTab(2);

  auto& music = apps_test::FindInGame<MusicVolumeOption>();
  SliderOption& slider = WidgetOf<SliderOption>(music);
  // SetSlider returns the value the slider really landed on, which may be slightly off 25. The
  // later checks therefore compare with that value and not with 25.
  const engine::Result<float> moved = ui().SetSlider(*slider.slider, 25.0f);
  ASSERT_TRUE(moved.ok()) << moved.message();
  EXPECT_NEAR(music.TypedValue(), 25.0f, 0.5f);
  EXPECT_EQ(music.TypedValue(), moved.value());
  float decibels = 0.0f;
  ASSERT_TRUE(GlobalAudio::AudioManager::instance->myMixer->GetFloat("MusicVolume", decibels));
  // At exactly 25 percent this is 20 * log10(0.25), about -12.04 dB.
  EXPECT_NEAR(decibels, 20.0f * std::log10(music.TypedValue() / 100.0f), 1e-4f);
  EXPECT_EQ(Stored<float>("MusicVolume").value_or(-1.0f), music.TypedValue());
  // The label shows two decimals, so 25 reads "25.00".
  EXPECT_EQ(ui().Text(slider.valueLabel->gameObject().name()).value_or(""), engine::Format("{0:0.00}", music.TypedValue()));

  const engine::Status closed = ui().Click("Options/Root/Panel/Tabs/Close(Clone)");
  ASSERT_TRUE(closed.ok()) << closed.message();
  EXPECT_FALSE(screen_->IsVisible());
  EXPECT_TRUE(ui().IsVisible("Level/Pause/ResumeButton"));  // back on the pause screen
  EXPECT_TRUE(session_->manager()->PauseManager().IsPaused());
  // Closing reverts nothing; showing again reads the file and applies it.
  Open();
  // Showing the screen again keeps the tab that was open at closing instead of going back to the
  // first.
  EXPECT_EQ(screen_->ShownTab(), 2);
  ASSERT_TRUE(GlobalAudio::AudioManager::instance->myMixer->GetFloat("MusicVolume", decibels));
  EXPECT_NEAR(decibels, 20.0f * std::log10(music.TypedValue() / 100.0f), 1e-4f);
}

TEST_F(OptionsScreenTest, AGroupsRestoreButtonPutsItsSettingsBackAndTheWidgetsShowIt) {
  Open();
  auto& bloom = apps_test::FindInGame<BloomOption>();
  auto& colourBlind = apps_test::FindInGame<ColorblindPresetOption>();
  ToggleOption& bloomWidget = WidgetOf<ToggleOption>(bloom);
  DropdownOption& colourWidget = WidgetOf<DropdownOption>(colourBlind);

  ASSERT_TRUE(ui().Click(bloomWidget.disableState->gameObject()).ok());
  EXPECT_FALSE(bloom.TypedValue());
  ASSERT_TRUE(ui().Click(colourWidget.previousOption->gameObject()).ok());  // wraps to the last member
  EXPECT_EQ(colourBlind.TypedValue(), ColorblindPreset::Tritanopia);
  EXPECT_EQ(colourWidget.selectedOptionText->text(), "Tritanopia");
  auto* volume = dynamic_cast<engine::Volume*>(session_->manager()->PostProcessVolume());
  // The preset reaches the picture through the channel mixer, which is active for Tritanopia and
  // switched off again for Normal below.
  EXPECT_TRUE(volume->profile()->channelMixer.active);

  // The colour group's button (the second restore button of the page) restores only that group.
  engine::Transform& page = *screen_->tabs[0].instancedRootForTabContent;
  // The restore buttons are clones sharing one name, so they are told apart by their order among
  // the page's children: index 0 is bloom's group, index 1 the colour group. Adding a group to
  // this page changes the count checked below.
  std::vector<engine::GameObject*> restores;
  for (engine::Transform* child : page.children()) {
    if (child->gameObject().name() == "RestoreDefaults(Clone)") restores.push_back(&child->gameObject());
  }
  ASSERT_EQ(restores.size(), 2u);
  ASSERT_TRUE(ui().Click(*restores[1]).ok());
  EXPECT_EQ(colourBlind.TypedValue(), ColorblindPreset::Normal);
  EXPECT_EQ(colourWidget.selectedOptionText->text(), "Normal");
  EXPECT_FALSE(volume->profile()->channelMixer.active);
  EXPECT_EQ(Stored<ColorblindPreset>("ColorblindPreset").value_or(ColorblindPreset::Deuteranopia), ColorblindPreset::Normal);
  // Bloom is still off, which shows that the colour group's button left the other group alone.
  EXPECT_FALSE(bloom.TypedValue());

  ASSERT_TRUE(ui().Click(*restores[0]).ok());
  EXPECT_TRUE(bloom.TypedValue());
  // The toggle's two halves must swap their highlight too, not just the stored value.
  EXPECT_TRUE(bloomWidget.enableState->bgActive->enabled());
  EXPECT_FALSE(bloomWidget.disableState->bgActive->enabled());
}

TEST_F(OptionsScreenTest, ShadowsSwitchedOffHideTheirDistanceAndCascades) {
  Open();
  ShowTab(1);
  auto& quality = apps_test::FindInGame<ShadowQualityOption>();
  DropdownOption& widget = WidgetOf<DropdownOption>(quality);
  EXPECT_EQ(quality.TypedValue(), ShadowQualityPreset::High);
  // Three steps back lead from High to Disabled, so a preset added between them changes this
  // count.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(ui().Click(widget.previousOption->gameObject()).ok());
  EXPECT_EQ(quality.TypedValue(), ShadowQualityPreset::Disabled);
  // activeSelf reads the widget's own flag, so the result doesn't depend on whether its parents
  // are shown.
  EXPECT_FALSE(apps_test::FindInGame<ShadowDistanceOption>().InstancedPrefab()->gameObject().activeSelf());
  EXPECT_FALSE(apps_test::FindInGame<ShadowCascadeOption>().InstancedPrefab()->gameObject().activeSelf());
  ASSERT_TRUE(ui().Click(widget.nextOption->gameObject()).ok());
  // One step up from Disabled brings the distance widget back at once, without reopening the
  // screen.
  EXPECT_TRUE(apps_test::FindInGame<ShadowDistanceOption>().InstancedPrefab()->gameObject().activeSelf());
}

}  // namespace
