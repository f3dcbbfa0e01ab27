#pragma once
// A runtime with what the settings drive: a save package on the test's data folder (the options
// file and the preferences), the persistent game manager with its post-processing volume (bloom,
// colour adjustments and channel mixer in its profile) and an achievements manager, the audio
// manager on a mixer with the four volume parameters, and three quality levels with their
// render-pipeline assets (the middle one also the default).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audio/audio_manager.h"
#include "audio/register_types.h"
#include "core/manager/i_achievements_manager.h"
#include "core/manager/modular_game_manager.h"
#include "core/register_types.h"
#include "core/save/save_package_slot.h"
#include "engine/audio/audio.h"
#include "engine/core.h"
#include "engine/display/display.h"
#include "engine/localization/register_types.h"
#include "engine/render/render.h"
#include "engine/save/save_package.h"
#include "engine/ui/register_types.h"
#include "input/InputContent.h"
#include "options/model/options_file.h"
#include "options/register_types.h"
#include "runtime_fixture.h"

namespace options_test {

class AchievementsDouble : public engine::Behaviour, public GameManager::IAchievementsManager {
 public:
  void AwakeInitialize(GameManager::ModularGameManager*, GameManager::IScreenManager*) override {}
  void SetEnableAudio(bool enabled) override { enableAudio = enabled; }
  bool enableAudio = true;
};

class OptionsTest : public testing_support::RuntimeTest {
 protected:
  OptionsTest() : package_(engine::save::SaveSettings{dataFolder() / "saves", "SaveFile.kvq", "Preferences.json", {}}) {
    engine::RegisterRenderTypes();
    engine::RegisterDisplayTypes();
    engine::ui::RegisterTypes();
    engine::localization::RegisterTypes();
    GameManager::RegisterTypes();
    GlobalAudio::RegisterTypes();
    NewUIManager::OptionsManager::RegisterTypes();
    GameManager::SaveManager::UseSavePackage(&package_);
    InputContent::SetContentFolder(WHEELCHAIR_SOURCE_CONTENT_DIR);
    BuildQualityLevels();
    BuildProfile();
    BuildMixer();
  }
  ~OptionsTest() override { GameManager::SaveManager::UseSavePackage(nullptr); }

  // The game manager, its volume and achievements manager, and the audio manager.
  void CreateManagers() {
    engine::GameObject& volumeObject = engine::CreateGameObject("PostProcessVolume");
    volume = &volumeObject.AddComponent<engine::Volume>();
    volume->sharedProfile = engine::Ref<engine::VolumeProfile>(&profile);
    achievements = &engine::CreateGameObject("Achievements").AddComponent<AchievementsDouble>();
    engine::GameObject& go = world().CreateUnderConstruction("GameManager", nullptr);
    manager = &go.AddComponent<GameManager::ModularGameManager>();
    manager->postProcessVolume = volume;
    manager->achievementsManager = achievements;
    world().FinishConstruction({&go});
    audio = &engine::CreateGameObject("AudioManager").AddComponent<GlobalAudio::AudioManager>();
    audio->myMixer = &mixer;
  }

  // A setting on an object of its own, configured before it wakes (its creation hook loads).
  template <class T>
  T& AddSetting(const std::string& key, const std::function<void(T&)>& configure = {}) {
    engine::GameObject& go = world().CreateUnderConstruction(key, nullptr);
    T& setting = go.AddComponent<T>();
    setting.key = key;
    if (configure) configure(setting);
    world().FinishConstruction({&go});
    return setting;
  }

  // The options file's entries.
  template <class T>
  void Store(const std::string& key, const T& value) {
    ASSERT_TRUE(package_.Save(key, value, NewUIManager::OptionsManager::kOptionsFile).ok());
  }
  template <class T>
  engine::Result<T> Stored(const std::string& key) {
    return package_.Load<T>(key, NewUIManager::OptionsManager::kOptionsFile);
  }
  bool OptionsFileHas(const std::string& key) {
    const engine::Result<bool> has = package_.KeyExists(key, NewUIManager::OptionsManager::kOptionsFile);
    return has.ok() && has.value();
  }
  std::filesystem::path OptionsFilePath() { return package_.PathOf(NewUIManager::OptionsManager::kOptionsFile).value(); }

  // Entries of `level` whose text contains `part`.
  int Logged(engine::LogLevel level, const std::string& part = "") {
    int n = 0;
    for (const engine::LogEntry& e : log().entries) {
      if (e.level == level && e.text.find(part) != std::string::npos) ++n;
    }
    return n;
  }

  float Decibels(const char* parameter) {
    float db = 0.0f;
    EXPECT_TRUE(mixer.GetFloat(parameter, db));
    return db;
  }

  engine::save::SavePackage& package() { return package_; }
  engine::QualitySettings& quality() { return engine::QualitySettings::Current(); }

  engine::VolumeProfile profile;
  engine::audio::AudioMixer mixer;
  engine::RendererData renderer;
  engine::RenderPipelineAsset low, medium, high;
  engine::Volume* volume = nullptr;
  AchievementsDouble* achievements = nullptr;
  GameManager::ModularGameManager* manager = nullptr;
  GlobalAudio::AudioManager* audio = nullptr;

 private:
  void BuildQualityLevels() {
    renderer.rendererFeatures.push_back({"ScreenSpaceAmbientOcclusion", engine::RendererFeatureKind::ScreenSpaceAmbientOcclusion, false});
    engine::QualityLevels levels;
    for (auto* asset : {&low, &medium, &high}) asset->rendererData = &renderer;
    levels.levels = {{"Low", &low}, {"Medium", &medium}, {"High", &high}};
    levels.defaultRenderPipeline = &medium;
    levels.defaultLevel = 1;
    quality().Use(levels);
  }
  void BuildProfile() {
    profile.bloom.present = true;
    profile.colorAdjustments.present = true;
    profile.channelMixer.present = true;
    profile.channelMixer.active = false;
  }
  void BuildMixer() {
    for (const char* group : {"Music", "SFX", "UI", "Ambient"}) {
      mixer.AddGroup(group);
      mixer.ExposeParameter(std::string(group) + "Volume", group);
    }
  }

  engine::save::SavePackage package_;
};

}  // namespace options_test
