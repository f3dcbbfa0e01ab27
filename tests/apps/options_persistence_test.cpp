// Options changed in one run of the game are in force from the start of the next: two sessions,
// one after the other, on the same data folder.
#include <gtest/gtest.h>

#include <cmath>

#include "audio/audio_manager.h"
#include "core/manager/modular_game_manager.h"
#include "engine/render/post_processing.h"
#include "engine/render/render_pipeline.h"
#include "game_objects.h"
#include "game_types.h"
#include "options/graphics/colorblind_preset_option.h"
#include "options/quality_settings/quality_preferences.h"
#include "options/services/sensitivity_options.h"
#include "options/services/volume_options.h"
#include "runner/game_session.h"
#include "runtime_fixture.h"

namespace {

using namespace NewUIManager::OptionsManager;

// Sets three options and a quality level in a first session, ends it, then starts a second on the
// same folder and checks the places where the game uses them: the audio mixer, the post-processing
// profile, the controller manager and the quality settings. The options' own values are not read
// back, so a value that was stored but not applied at start fails here.
TEST(OptionsPersistenceTest, OptionsChangedInOneRunAreInForceAtTheStartOfTheNext) {
  wheelchair::RegisterGameTypes();
  // Declared before both sessions, so it is destroyed after them and the folder outlives each.
  testing_support::TempFolder data;
  {
    wheelchair::GameSession session({WHEELCHAIR_SOURCE_CONTENT_DIR, data.path(), 0});
    ASSERT_FALSE(session.Start().has_value());
    session.runtime().Frame(1.0f / 60.0f);
    apps_test::FindInGame<MusicVolumeOption>().SetValue(SettingValue::Of(30.0f));
    apps_test::FindInGame<ColorblindPresetOption>().SetValue(SettingValue::Of(ColorblindPreset::Tritanopia));
    apps_test::FindInGame<MouseSensitivityOption>().SetValue(SettingValue::Of(1.1f));
    QualityPreferences::SetInt(QualityPreferences::kQualityLevel, 2);
    QualityPreferences::Save();
  }
  // The first session ended with the block above, so the two never exist side by side.
  wheelchair::GameSession session({WHEELCHAIR_SOURCE_CONTENT_DIR, data.path(), 0});
  ASSERT_FALSE(session.Start().has_value());
  session.runtime().Frame(1.0f / 60.0f);

  float music = 0.0f;
  ASSERT_NE(GlobalAudio::AudioManager::instance.get(), nullptr);
  ASSERT_TRUE(GlobalAudio::AudioManager::instance->myMixer->GetFloat("MusicVolume", music));
  // 30 percent is a gain of 0.3, and 20 * log10(0.3) is about -10.46 dB.
  EXPECT_NEAR(music, 20.0f * std::log10(0.3f), 1e-4f);
  auto* volume = dynamic_cast<engine::Volume*>(session.manager()->PostProcessVolume());
  ASSERT_NE(volume, nullptr);
  const engine::ChannelMixer& mixer = volume->profile()->channelMixer;
  EXPECT_TRUE(mixer.active);
  EXPECT_EQ(mixer.greenOutBlueIn.value, 56.7f);
  // Compared exactly: 1.1f must come back without any rounding.
  EXPECT_EQ(session.manager()->ControllerManager().mouseSensitivity, 1.1f);
  EXPECT_EQ(engine::QualitySettings::Current().GetQualityLevel(), 2);
}

}  // namespace
