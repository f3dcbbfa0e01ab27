#pragma once
// The legacy flow as the game authors it: the legacy main menu scene from the source content at
// build index 0 (the legacy managers, their screens, the loading screen and the gamepad cursor),
// and three level scenes made in code at 1 to 3, each with a spawn point, a floor (not level 3:
// its chair falls) and a finish line far ahead. The menu's level list is cut to those three.
#include <gtest/gtest.h>

#include <string>

#include "core/save/save_package_slot.h"
#include "engine/audio/audio_service.h"
#include "engine/core.h"
#include "engine/input/input_service.h"
#include "engine/input/input_system.h"
#include "engine/localization/localization_service.h"
#include "engine/localization/register_types.h"
#include "engine/physics/box_collider.h"
#include "engine/save/save_package.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/register_types.h"
#include "engine/ui/ui_driver.h"
#include "input/InputContent.h"
#include "legacy/manager/game_manager_old.h"
#include "legacy/manager/loading_manager_ui.h"
#include "legacy/register_types.h"
#include "legacy/screens/ui_manager_old.h"
#include "player/register_types.h"
#include "result_assertions.h"
#include "runtime_fixture.h"
#include "tenlevels/mode/end_level_trigger_ten_levels.h"
#include "tenlevels/register_types.h"
#include "ui/register_types.h"

namespace legacy_test {

using OldGameManager::GameManagerOld;
using OldGameManager::OldDifficulty;
using OldGameManager::OldGameMode;
using OldUIManager::UIManagerOld;

class LegacyFlowTest : public testing_support::RuntimeTest {
 protected:
  static constexpr int kLevels = 3;

  LegacyFlowTest()
      : package_(engine::save::SaveSettings{dataFolder() / "saves", "SaveFile.kvq", "Preferences.json", {}}),
        ui_(runtime()) {
    engine::ui::RegisterTypes();
    engine::localization::RegisterTypes();
    WheelchairPlayer::RegisterTypes();
    GameManager::TenLevelsManager::RegisterTypes();
    NewUIManager::RegisterTypes();
    OldGameManager::RegisterTypes();
    GameManager::SaveManager::UseSavePackage(&package_);
    EXPECT_TRUE(testing_support::IsOk(scenes().UseContent(WHEELCHAIR_SOURCE_CONTENT_DIR)));
    InputContent::SetContentFolder(WHEELCHAIR_SOURCE_CONTENT_DIR);
    runtime().Service<engine::audio::AudioService>().SetContentRoot(WHEELCHAIR_SOURCE_CONTENT_DIR);
    EXPECT_TRUE(runtime().Service<engine::localization::LocalizationService>().Initialize().ok());
    input().AddVirtualDevices();
    engine::BuildSettings build;
    build.scenes.push_back({"LegacyMainMenu", "scenes/legacy_main_menu.scene.json", {}});
    for (int i = 1; i <= kLevels; ++i) {
      build.scenes.push_back({"Level" + std::to_string(i), "", [i](engine::Scene&) { BuildLevel(i != kLevels); }});
    }
    scenes().UseBuildSettings(std::move(build));
  }
  ~LegacyFlowTest() override { GameManager::SaveManager::UseSavePackage(nullptr); }

  static void BuildLevel(bool withFloor) {
    engine::GameObject& spawn = engine::CreateGameObject("SpawnPoint");
    spawn.set_tag("PlayerPosSpawn");
    spawn.transform().SetPosition({0.0f, 0.5f, 0.0f});
    if (withFloor) {
      engine::GameObject& floor = engine::CreateGameObject("Floor");
      floor.transform().SetPosition({0.0f, -0.5f, 0.0f});
      floor.AddComponent<engine::BoxCollider>().set_size({40.0f, 1.0f, 200.0f});
    }
    engine::GameObject& finish = engine::CreateGameObject("Finish");
    finish.transform().SetPosition({0.0f, 1.0f, 90.0f});
    finish.AddComponent<engine::BoxCollider>().set_size({40.0f, 2.0f, 1.0f});
    finish.AddComponent<GameManager::TenLevelsManager::EndLevelTriggerTenLevels>();
  }

  // Loads the legacy menu and lets its screens start.
  void StartGame() {
    ASSERT_TRUE(engine::SceneManager::LoadScene(0));
    manager = GameManagerOld::instance.get();
    screens = UIManagerOld::instance.get();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(screens, nullptr);
    manager->gm_TenLevelsGameMode._LevelsDataManager.levelsDataList.resize(kLevels);
    Step();
  }

  // Runs frames until the legacy loading screen is idle (at most 10 s).
  void FinishLoading() {
    Step();
    driver().RunUntil([] { return !OldGameManager::LoadingManagerUI::instance->IsLoading(); }, 10.0);
  }

  // From the main menu: the play button, the first card at `difficulty`, the page's play button.
  void PlayTenLevels(OldDifficulty difficulty = OldDifficulty::Easy) {
    ASSERT_TRUE(testing_support::IsOk(ui().Click("LegacyPlay")));
    if (difficulty == OldDifficulty::Hard) {
      Step(3);  // the drop-down's labels arrive
      ASSERT_TRUE(testing_support::IsOk(ui().PickDropdownOption("LegacyCardTenLevelsDifficulty", 1)));
      ASSERT_TRUE(testing_support::IsOk(ui().Click("LegacyCardTenLevels")));
    }
    ASSERT_TRUE(testing_support::IsOk(ui().Click("LegacyModePlay")));
    FinishLoading();
  }

  int ActiveScene() const { return engine::SceneManager::GetActiveScene().buildIndex(); }
  int Count(engine::LogLevel level, const std::string& text) {
    int n = 0;
    for (const engine::LogEntry& e : log().entries) n += e.level == level && e.text == text;
    return n;
  }

  engine::SceneService& scenes() { return runtime().Service<engine::SceneService>(); }
  engine::input::InputSystem& input() { return engine::input::InputOf(runtime()); }
  engine::save::SavePackage& package() { return package_; }
  engine::ui::UiDriver& ui() { return ui_; }
  engine::localization::LocalizationService& localization() {
    return runtime().Service<engine::localization::LocalizationService>();
  }

  GameManagerOld* manager = nullptr;
  UIManagerOld* screens = nullptr;

 private:
  engine::save::SavePackage package_;
  engine::ui::UiDriver ui_;
};

}  // namespace legacy_test
