// The game-mode UI managers: found at start-up, they look their mode up and have it wire its
// events to them, before any screen is set up, so they hear every event first.
#include <gtest/gtest.h>

#include "ui/core/base_multi_scene_game_mode_ui_manager.h"
#include "ui_fixture.h"

namespace ui_screens_test {
namespace {

using gamecore_test::Note;
using GameManager::EGameMode;

// Checks start-up wiring by recording calls rather than by mocking. Each UI hook here adds a "UI."
// line to the same list that the test mode and the menu screen write to, so one comparison covers
// both which calls came and in what order. The fixture pairs mode and manager through the
// TenLevels value, StartGame runs the wiring, and the tests then fire the mode's events by hand.
class ModeUI : public NewUIManager::BaseMultiSceneGameModeUIManager {
 public:
  BaseUIScreen* GetStartScreenUI() override { return startScreen; }
  void OnSceneLoadedUI() override { Note("UI.SceneLoaded"); }
  void OnGameStartedUI() override { Note("UI.GameStarted"); }
  void OnRestartGameUI() override { Note("UI.RestartGame"); }
  void OnPlayerDeathUI() override { Note("UI.PlayerDeath"); }
  void OnChallengeCompletedUI() override { Note("UI.ChallengeCompleted"); }
  void OnExitGameUI() override { Note("UI.ExitGame"); }
  void OnLocalPauseUI() override { Note("UI.LocalPause"); }
  void OnLocalResumeUI() override { Note("UI.LocalResume"); }
  void OnLevelChangedUI(int level) override { Note("UI.LevelChanged " + std::to_string(level)); }
  void OnLevelCompletedUI(const GameManager::Score::IScoreData& scoreData, bool newRecord) override {
    Note(std::string("UI.LevelCompleted ") + (newRecord ? "new" : "old"));
    // Keeps the address, not a copy, so a test can check that the very object given to the event
    // arrives here. It is valid only while the caller's record lives.
    lastRecord = &scoreData;
  }
  // The note comes before the base call, so it marks the moment registration begins. The base
  // version must still run, since this override replaces it.
  void RegisterEventsUI() override {
    Note("UI.RegisterEventsUI");
    BaseMultiSceneGameModeUIManager::RegisterEventsUI();
  }
  BaseUIScreen* startScreen = nullptr;
  const GameManager::Score::IScoreData* lastRecord = nullptr;
};

class SetUpNoter : public TestScreen {
 public:
  void AwakeSetup() override { Note("Screen.AwakeSetup"); }
};

class GameModeUIManagerTest : public UiScreensTest {
 protected:
  GameModeUIManagerTest() {
    // The only screen that notes its set-up, so the list gets a single "Screen.AwakeSetup" line to
    // compare against.
    mainMenu->startScreenUI = &MakeScreen<SetUpNoter>("Menu");
    mode = &CreateComponent<gamecore_test::TestMode>("TenLevels");
    modeUI = &CreateComponent<ModeUI>("TenLevelsUIManager");
    // The key the manager finds its mode by; it has to be set before StartGame, which does the
    // lookup.
    modeUI->gameMode = EGameMode::TenLevels;
  }
  gamecore_test::TestMode* mode = nullptr;
  ModeUI* modeUI = nullptr;
};

TEST_F(GameModeUIManagerTest, TheModeIsWiredToItsUIManagerBeforeTheScreensAreSetUp) {
  StartGame(mode);
  EXPECT_EQ(modeUI->UIManager(), uiManager);
  EXPECT_EQ(modeUI->GameManager(), manager);
  EXPECT_EQ(modeUI->GameModeScript(), mode);
  EXPECT_EQ(modeUI->AudioManager(), nullptr);  // the game manager references none
  EXPECT_EQ(mode->m_GmUIManager(), modeUI);
  EXPECT_EQ(calls, (std::vector<std::string>{"TestMode.AwakeInitialize", "UI.RegisterEventsUI", "Screen.AwakeSetup"}));
  EXPECT_TRUE(log().HasText("<color=cyan>GameModeUIManager configurado com sucesso!</color>"));
  EXPECT_TRUE(log().HasText("<color=cyan>MultiScene GameModeUIManager configurado!</color>"));

  // Drops the start-up lines so the next comparison holds only the events fired below.
  calls.clear();
  // Added after the wiring, so its line must come right after "UI.GameStarted"; the other way
  // round would mean the manager subscribed too late.
  mode->gameStarted.AddListener([] { Note("Later.GameStarted"); });
  mode->RaiseLifecycle();
  mode->levelChanged.Invoke(3);
  gamecore_test::RunScore record;
  mode->levelCompleted.Invoke(record, true);
  EXPECT_EQ(calls, (std::vector<std::string>{"UI.SceneLoaded", "UI.GameStarted", "Later.GameStarted", "UI.RestartGame",
                                             "UI.PlayerDeath", "UI.ChallengeCompleted", "UI.ExitGame", "UI.LocalPause",
                                             "UI.LocalResume", "UI.LevelChanged 3", "UI.LevelCompleted new"}));
  EXPECT_EQ(modeUI->lastRecord, &record);
}

TEST_F(GameModeUIManagerTest, AManagerWithoutARegisteredModeIsWiredToNothing) {
  // Replaces the constructor's TenLevels while the lookup is still to come.
  modeUI->gameMode = EGameMode::None;
  StartGame(mode);
  EXPECT_TRUE(log().Has(engine::LogLevel::Error, "Não é possível obter um GameModeEnum None"));
  EXPECT_EQ(modeUI->GameModeScript(), nullptr);
  EXPECT_EQ(mode->m_GmUIManager(), nullptr);
  // The failed lookup leaves out "UI.RegisterEventsUI" but does not stop the screens from being
  // set up.
  EXPECT_EQ(calls, (std::vector<std::string>{"TestMode.AwakeInitialize", "Screen.AwakeSetup"}));
  calls.clear();
  // The events still fire; an empty list shows that no hook was subscribed.
  mode->RaiseLifecycle();
  EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace ui_screens_test
