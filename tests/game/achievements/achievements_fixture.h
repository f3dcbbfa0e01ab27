#pragma once
// The ten-levels test runtime with the achievements around it: the game manager with the mode
// (three levels), an audio manager whose ui channel has a source of its own, and the
// achievements manager with its root, all woken in one batch as the main menu does. Tests add
// achievements (and what they watch) before the game starts.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../tenlevels/ten_levels_fixture.h"
#include "achievements/core/achievements_manager.h"
#include "achievements/core/base_achievement_element.h"
#include "achievements/core/progressive_achievement_element.h"
#include "achievements/register_types.h"
#include "audio/audio_manager.h"
#include "audio/register_types.h"
#include "core/save/save_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "levelobjects/boost/ground_boost.h"
#include "levelobjects/register_types.h"

namespace achievements_test {

using Achievements::AchievementsManager;
using Achievements::BaseAchievementElement;
using Achievements::ProgressiveAchievementElement;
using GameManager::SaveManager::SaveManager;
using GameManager::TenLevelsManager::EGrade;
using GameManager::TenLevelsManager::ETenLevelsDifficulty;
using GameManager::TenLevelsManager::GroundBoost;
using GameManager::TenLevelsManager::ScoreData;
using GameManager::TenLevelsManager::TenLevelsGameMode;

// The texts the manager logs for an unlock.
inline std::string UnlockLine(const std::string& id) { return "CONQUISTA '" + id + "' DESBLOQUEADA!"; }

class AchievementsTest : public tenlevels_test::TenLevelsTest {
 public:
  // Public, so tables of cases can build and feed the game.
  using TenLevelsTest::log;
  using TenLevelsTest::mode_;

 protected:
  AchievementsTest() {
    Achievements::RegisterTypes();
    GlobalAudio::RegisterTypes();
    LevelObjects::RegisterTypes();
    unlockClip_ = engine::audio::AudioClip::Constant("unlock", 0.5f, 30.0f, 8000);
  }

 public:
  // An object for the game's batch, under `parent` (the achievements' root when null).
  engine::GameObject& Object(const std::string& name, engine::Transform* parent = nullptr) {
    engine::GameObject& go = world().CreateUnderConstruction(name, nullptr);
    go.transform().SetParent(parent != nullptr ? parent : &root_->transform());
    batch_.push_back(&go);
    return go;
  }
  // An achievement on an object of its own, under `parent` (the root when null).
  template <class T>
  T& Add(const std::string& id, engine::Transform* parent = nullptr) {
    T& element = Object(id, parent).template AddComponent<T>();
    element.achievementID = id;
    return element;
  }
  template <class T>
  T& AddProgressive(const std::string& id, int target, engine::Transform* parent = nullptr) {
    T& element = Add<T>(id, parent);
    element.targetValue = target;
    return element;
  }
  // An impulse pad (outside the root).
  GroundBoost& Pad(const std::string& name) {
    engine::GameObject& go = world().CreateUnderConstruction(name, nullptr);
    batch_.push_back(&go);
    go.AddComponent<engine::BoxCollider>().set_size({4.0f, 1.0f, 1.0f});
    GroundBoost& pad = go.AddComponent<GroundBoost>();
    pad.impulseType = GameManager::TenLevelsManager::EImpulseType::Impulse;
    return pad;
  }

  // Builds the game with what `setUp` adds, then runs the first frame (the start hooks).
  TenLevelsGameMode& StartGame(const std::function<void()>& setUp = {}) {
    onManagerBuild = [this, setUp](engine::GameObject& managerObject, std::vector<engine::GameObject*>& batch) {
      engine::GameObject& audioObject = world().CreateUnderConstruction("AudioManager", nullptr);
      audioObject.transform().SetParent(&managerObject.transform());
      audio = &audioObject.AddComponent<GlobalAudio::AudioManager>();
      engine::GameObject& channel = world().CreateUnderConstruction("UiChannel", nullptr);
      channel.transform().SetParent(&audioObject.transform());
      uiSource = &channel.AddComponent<engine::audio::AudioSource>();
      uiSource->set_playOnAwake(false);
      audio->ui.audioSource = uiSource;

      engine::GameObject& achievementsObject = world().CreateUnderConstruction("Achievements", nullptr);
      achievementsObject.transform().SetParent(&managerObject.transform());
      achievements = &achievementsObject.AddComponent<AchievementsManager>();
      achievements->unlockedAchievementClip.clip = unlockClip_.get();
      root_ = &world().CreateUnderConstruction("Conquistas", nullptr);
      root_->transform().SetParent(&achievementsObject.transform());
      if (withRoot) achievements->rootAchievements = &root_->transform();
      batch_ = {&audioObject, &channel, &achievementsObject, root_};
      if (setUp) setUp();
      manager_->audioManager = audio;
      if (withAchievementsManager) manager_->achievementsManager = achievements;
      batch.insert(batch.end(), batch_.begin(), batch_.end());
    };
    TenLevelsGameMode& mode = CreateMode(configureMode);
    Step();
    return mode;
  }

  // A level's record at a difficulty, as a graded finish would store it.
  void Record(int level, ETenLevelsDifficulty difficulty, EGrade grade) {
    GameManager::TenLevelsManager::Stats stats;
    stats.SetTimeCompleted(40.0f);
    ScoreData run;
    run.SetValues(grade, 90.0f, stats);
    mode_->mainLevelsList[static_cast<size_t>(level)].ForceSetValues(difficulty, run);
  }
  // The mode's level-completed event, as a finish raises it.
  void LevelCompleted() { mode_->OnLevelCompleted().Invoke(ScoreData(), false); }

  int UnlockSounds() const { return uiSource->oneShotCount(); }

  GlobalAudio::AudioManager* audio = nullptr;
  engine::audio::AudioSource* uiSource = nullptr;
  AchievementsManager* achievements = nullptr;
  // Authoring switches read by StartGame.
  bool withRoot = true;
  bool withAchievementsManager = true;
  std::function<void(TenLevelsGameMode&)> configureMode;

 private:
  std::unique_ptr<engine::audio::AudioClip> unlockClip_;
  engine::GameObject* root_ = nullptr;
  std::vector<engine::GameObject*> batch_;
};

}  // namespace achievements_test
