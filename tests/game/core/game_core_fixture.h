#pragma once
// A fresh runtime with what the game core needs around it: a save package on the test's data
// folder, a build of scenes made in code, the input-action asset from the source content, and
// stand-ins for the higher subsystems the core calls through its interfaces.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/manager/i_achievements_manager.h"
#include "core/manager/i_screen_manager.h"
#include "core/manager/modular_game_manager.h"
#include "core/save/corrupted_save_notice.h"
#include "core/save/save_package_slot.h"
#include "core/scene_management/i_loading_screen.h"
#include "engine/core.h"
#include "engine/save/save_package.h"
#include "engine/scene/scene_manager.h"
#include "input/InputContent.h"
#include "runtime_fixture.h"

namespace gamecore_test {

// Every call a stand-in sees, in order, as "Who.What".
inline std::vector<std::string>* g_calls = nullptr;
inline void Note(const std::string& call) {
  if (g_calls != nullptr) g_calls->push_back(call);
}
// The same, also written to the log, for the start-up steps whose order the log shows.
inline void NoteAndLog(const std::string& call) {
  Note(call);
  engine::Log(call);
}

class NoticeDouble : public engine::Behaviour, public GameManager::SaveManager::ICorruptedSaveNotice {
 public:
  void Awake() override { GameManager::SaveManager::CorruptedSaveNotice::Register(*this); }
  void Show() override { ++shown; }
  int shown = 0;
};

class ScreenManagerDouble : public engine::Behaviour, public GameManager::IScreenManager {
 public:
  void Awake() override { GameManager::IScreenManager::RegisterInstance(*this); }
  void AwakeInitialize(GameManager::ModularGameManager* gameManager) override {
    NoteAndLog("UIManagerNew.AwakeInitialize");
    received = gameManager;
  }
  GameManager::ModularGameManager* received = nullptr;
};

class AchievementsDouble : public engine::Behaviour, public GameManager::IAchievementsManager {
 public:
  void AwakeInitialize(GameManager::ModularGameManager* gameManager, GameManager::IScreenManager* uiManager) override {
    NoteAndLog("AchievementsManager.AwakeInitialize");
    receivedManager = gameManager;
    receivedUi = uiManager;
  }
  void SetEnableAudio(bool enabled) override { enableAudio = enabled; }
  GameManager::ModularGameManager* receivedManager = nullptr;
  GameManager::IScreenManager* receivedUi = nullptr;
  bool enableAudio = true;
};

class LoadingScreenDouble : public engine::Behaviour, public GameManager::ILoadingScreen {
 public:
  void Show() override { Note("Loading.Show"); }
  void SetBg(engine::Object* bg) override {
    Note("Loading.SetBg");
    background = bg;
  }
  void UpdateLoadingProgress(float progress) override { shownProgress.push_back(progress); }
  void Hide() override { Note("Loading.Hide"); }
  const engine::Object* background = nullptr;
  std::vector<float> shownProgress;
};

class GameCoreTest : public testing_support::RuntimeTest {
 protected:
  GameCoreTest()
      : package_(engine::save::SaveSettings{dataFolder() / "saves", "SaveFile.kvq", "Preferences.json", {}}) {
    g_calls = &calls;
    GameManager::SaveManager::UseSavePackage(&package_);
    InputContent::SetContentFolder(WHEELCHAIR_SOURCE_CONTENT_DIR);
    SetScenes({"MainMenu", "Level1", "Level2"});
  }
  ~GameCoreTest() override { g_calls = nullptr; }

  engine::save::SavePackage& package() { return package_; }
  engine::SceneService& scenes() { return runtime().Service<engine::SceneService>(); }

  // A build of empty scenes made in code; `onBuild` (when set) fills each as it activates.
  void SetScenes(const std::vector<std::string>& names) {
    engine::BuildSettings settings;
    for (const std::string& name : names) {
      settings.scenes.push_back({name, "", [this](engine::Scene& scene) {
                                   if (onBuild) onBuild(scene);
                                 }});
    }
    scenes().UseBuildSettings(std::move(settings));
  }

  // A game manager in its own scene object, set up by `configure` before it wakes.
  GameManager::ModularGameManager& CreateManager(
      const std::function<void(GameManager::ModularGameManager&)>& configure = {}) {
    engine::GameObject& go = world().CreateUnderConstruction("GameManager", nullptr);
    auto& manager = go.AddComponent<GameManager::ModularGameManager>();
    if (configure) configure(manager);
    world().FinishConstruction({&go});
    return manager;
  }

  template <class T>
  T& CreateComponent(const std::string& name) {
    return engine::CreateGameObject(name).AddComponent<T>();
  }

  // True when an entry of `level` starts with `prefix` (the save package's own message follows).
  bool Logged(engine::LogLevel level, const std::string& prefix) {
    for (const engine::LogEntry& e : log().entries) {
      if (e.level == level && e.text.rfind(prefix, 0) == 0) return true;
    }
    return false;
  }

  std::vector<std::string> calls;
  std::function<void(engine::Scene&)> onBuild;

 private:
  engine::save::SavePackage package_;
};

}  // namespace gamecore_test
