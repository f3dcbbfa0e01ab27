#pragma once
// A runtime with what the ten-levels mode needs around it: a save package on the test's data
// folder, a build of scenes made in code (a menu and level scenes with a spawn point), the game
// manager with the mode on its object, and a record of the mode's events in order.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/manager/modular_game_manager.h"
#include "core/save/game_mode_save_manager.h"
#include "core/save/save_package_slot.h"
#include "engine/audio/audio_service.h"
#include "engine/core.h"
#include "engine/core/type_registry.h"
#include "engine/input/input_service.h"
#include "engine/physics/box_collider.h"
#include "engine/save/save_package.h"
#include "engine/scene/scene_manager.h"
#include "input/InputContent.h"
#include "player/base_player_ref.h"
#include "player/register_types.h"
#include "player/root/player_ref_ten_levels.h"
#include "result_assertions.h"
#include "runtime_fixture.h"
#include "tenlevels/mode/ten_levels_game_mode.h"
#include "tenlevels/register_types.h"

namespace tenlevels_test {

using namespace GameManager::TenLevelsManager;

inline constexpr const char* kChairTemplate = "player/wheelchair.template.json";
inline constexpr const char* kEasyPreset = "player/presets/easy.asset.json";
inline constexpr const char* kHardPreset = "player/presets/hard.asset.json";

// A player root of another kind than the ten-levels one.
class OtherPlayerRoot : public BasePlayerRef {
 public:
  void GetComponents() override {}
  static void Reflect(engine::TypeBuilder<OtherPlayerRoot>& t) { t.Base<BasePlayerRef>(); }
};

inline LevelSetup MakeLevel(int sceneId, bool withHard = true) {
  LevelSetup level;
  level.SceneID = sceneId;
  DifficultyScoreData easy;
  easy.LevelDifficulty = ETenLevelsDifficulty::Easy;
  level.difficultyScores.push_back(easy);
  if (withHard) {
    DifficultyScoreData hard;
    hard.LevelDifficulty = ETenLevelsDifficulty::Hard;
    level.difficultyScores.push_back(hard);
  }
  return level;
}

class TenLevelsTest : public testing_support::RuntimeTest {
 protected:
  static constexpr const char* kScoresFile = "TenLevelsScores.kvq";

  TenLevelsTest()
      : package_(engine::save::SaveSettings{dataFolder() / "saves", "SaveFile.kvq", "Preferences.json", {}}) {
    RegisterTypes();
    WheelchairPlayer::RegisterTypes();
    GameManager::SaveManager::UseSavePackage(&package_);
    // The game's content: its layer names (the player's "VelnaRef"), the player template and
    // presets. The scene list is replaced by scenes made in code below.
    EXPECT_TRUE(testing_support::IsOk(scenes().UseContent(WHEELCHAIR_SOURCE_CONTENT_DIR)));
    InputContent::SetContentFolder(WHEELCHAIR_SOURCE_CONTENT_DIR);
    runtime().Service<engine::audio::AudioService>().SetContentRoot(WHEELCHAIR_SOURCE_CONTENT_DIR);
    engine::input::InputOf(runtime()).AddVirtualDevices();
    engine::BuildSettings settings;
    settings.scenes.push_back({"MainMenu", "", [](engine::Scene&) {}});
    for (int i = 1; i <= 3; ++i) {
      settings.scenes.push_back({"Level" + std::to_string(i), "", [this](engine::Scene& scene) {
                                   engine::GameObject& spawn = engine::CreateGameObject("SpawnPoint");
                                   spawn.set_tag("PlayerPosSpawn");
                                   spawn.transform().SetPosition(spawnPosition);
                                   engine::GameObject& ground = engine::CreateGameObject("Ground");
                                   ground.transform().SetPosition({0.0f, -0.5f, 0.0f});
                                   ground.AddComponent<engine::BoxCollider>().set_size({400.0f, 1.0f, 400.0f});
                                   if (onLevelBuild) onLevelBuild(scene);
                                 }});
    }
    scenes().UseBuildSettings(std::move(settings));
  }
  ~TenLevelsTest() override { GameManager::SaveManager::UseSavePackage(nullptr); }

  engine::save::SavePackage& package() { return package_; }
  engine::SceneService& scenes() { return runtime().Service<engine::SceneService>(); }

  // The game manager with the mode on its object; `configure` sets the mode up before start-up
  // (start-up loads the records).
  TenLevelsGameMode& CreateMode(const std::function<void(TenLevelsGameMode&)>& configure = {}) {
    engine::GameObject& go = world().CreateUnderConstruction("GameManager", nullptr);
    manager_ = &go.AddComponent<GameManager::ModularGameManager>();
    mode_ = &go.AddComponent<TenLevelsGameMode>();
    manager_->tenLevels = mode_;
    mode_->mainLevelsList = {MakeLevel(1), MakeLevel(2), MakeLevel(3)};
    engine::GameObject& playerTemplate = world().CreateTemplate("Player");
    mode_->playerPrefab = &playerTemplate.AddComponent<OtherPlayerRoot>();
    if (configure) configure(*mode_);
    std::vector<engine::GameObject*> batch = {&go};
    if (onManagerBuild) onManagerBuild(go, batch);
    world().FinishConstruction(batch);
    Record(*mode_);
    return *mode_;
  }

  // Appends "Event(args)" for every mode event, in the order they are raised.
  void Record(TenLevelsGameMode& mode) {
    mode.OnSceneLoaded().AddListener([this] { events.push_back("SceneLoaded"); });
    mode.OnGameStarted().AddListener([this] { events.push_back("GameStarted"); });
    mode.OnRestartGame().AddListener([this] { events.push_back("RestartGame"); });
    mode.OnExitGame().AddListener([this] { events.push_back("ExitGame"); });
    mode.OnPlayerDeath().AddListener([this] { events.push_back("PlayerDeath"); });
    mode.OnChallengeCompleted().AddListener([this] { events.push_back("ChallengeCompleted"); });
    mode.OnLocalPause().AddListener([this] { events.push_back("LocalPause"); });
    mode.OnLocalResume().AddListener([this] { events.push_back("LocalResume"); });
    mode.OnLevelChanged().AddListener([this](int i) { events.push_back("LevelChanged(" + std::to_string(i) + ")"); });
    mode.OnLevelCompleted().AddListener([this](const ScoreData& score, bool isNew) {
      events.push_back(engine::Format("LevelCompleted({0}, {1}, {2})", score.GradeString(), score.m_Score, isNew));
      lastCompleted = score;
    });
  }

  // Runs frames until no scene load is running (at most 10 s).
  void FinishLoading() {
    driver().RunUntil([this] { return !manager_->SceneLoader().IsLoadingScene(); }, 10.0);
  }

  // Starts `levelIndex` at `difficulty` and waits for its set-up.
  void PlayLevel(int levelIndex, ETenLevelsDifficulty difficulty) {
    mode_->StartInLevel(&mode_->mainLevelsList[static_cast<size_t>(levelIndex)], difficulty);
    FinishLoading();
  }

  // Makes the mode spawn the game's wheelchair template with the presets of both difficulties.
  void UseChair(TenLevelsGameMode& mode) {
    const engine::Result<engine::GameObject*> chair = scenes().content().LoadTemplate(kChairTemplate);
    ASSERT_TRUE(testing_support::IsOk(chair));
    mode.playerPrefab = chair.value()->GetComponent<PlayerRefTenLevels>();
    mode.easyDifficultyParameters.wcPreset =
        dynamic_cast<WheelChairDataPreset*>(scenes().content().LoadAsset(kEasyPreset).value_or(nullptr));
    mode.hardDifficultyParameters.wcPreset =
        dynamic_cast<WheelChairDataPreset*>(scenes().content().LoadAsset(kHardPreset).value_or(nullptr));
  }
  engine::input::InputSystem& input() { return engine::input::InputOf(runtime()); }

  std::vector<std::string> Keys() { return GameManager::SaveManager::GameModeSaveManager::GetKeys(kScoresFile); }

  GameManager::ModularGameManager* manager_ = nullptr;
  TenLevelsGameMode* mode_ = nullptr;
  std::vector<std::string> events;
  ScoreData lastCompleted;
  std::function<void(engine::Scene&)> onLevelBuild;
  // Adds objects built under construction to the game manager's batch, so they wake with it.
  std::function<void(engine::GameObject& managerObject, std::vector<engine::GameObject*>& batch)> onManagerBuild;
  // Where the level scenes put their spawn point: seat height above the ground.
  engine::Vector3 spawnPosition{2.0f, 0.5f, 4.0f};

 private:
  engine::save::SavePackage package_;
};

}  // namespace tenlevels_test
