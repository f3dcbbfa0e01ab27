// The ten-levels in-game screens as the main menu scene holds them, played through their keys and
// buttons: pause and resume, the grade table, death and restart, and the result a second after
// the finish with its record row, cancelled when the player leaves the level within that second.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/manager/modular_game_manager.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/input/input_service.h"
#include "engine/input/input_system.h"
#include "engine/localization/localization_service.h"
#include "engine/ui/ui_driver.h"
#include "game_types.h"
#include "input/InputGetKeys.h"
#include "player/root/player_ref_ten_levels.h"
#include "runner/game_session.h"
#include "runtime_fixture.h"
#include "start_up_notices.h"
#include "tenlevels/mode/player_link.h"
#include "tenlevels/mode/ten_levels_game_mode.h"
#include "ui/core/base_ui_screen.h"
#include "ui/core/options_hook.h"
#include "ui/core/ui_manager_new.h"
#include "ui/tenlevels/ten_levels_ui_manager.h"

namespace {

using GameManager::TenLevelsManager::ETenLevelsDifficulty;
using GameManager::TenLevelsManager::TenLevelsGameMode;

constexpr const char* kEscape = "<Keyboard>/escape";

// Each test gets a session of its own over the source content, with a fresh temporary data folder,
// so no record or setting passes from one test to the next. The tests act through the helpers and
// then read visibility, label texts, input maps and log lines. The members are public because the
// captureless lambdas in the table of ways to leave a level call them through a plain
// InGameScreensTest reference, which protected access would refuse.
class InGameScreensTest : public ::testing::Test {
 public:
  // The order matters: the sink is added before the session exists, so start-up messages are
  // captured too, and the UI driver is built on the runtime of a session already started. English
  // is selected because the tests compare exact English texts. The start-up notices are closed
  // last, after the frame that runs the start hooks. Checks here are EXPECT, since googletest's
  // ASSERT macros cannot be used in a constructor.
  InGameScreensTest() {
    wheelchair::RegisterGameTypes();
    engine::AddLogSink(log);
    session = std::make_unique<wheelchair::GameSession>(
        wheelchair::SessionSettings{WHEELCHAIR_SOURCE_CONTENT_DIR, data.path(), 0});
    const auto error = session->Start();
    // The streamed part is evaluated only when the expectation fails, so the optional is
    // dereferenced only when it holds an error.
    EXPECT_FALSE(error.has_value()) << *error;
    ui = std::make_unique<engine::ui::UiDriver>(session->runtime());
    auto& localization = session->runtime().Service<engine::localization::LocalizationService>();
    localization.SetSelectedLocale(localization.FindLocale("en"));
    ui->Step();  // the start hooks
    const engine::Status closed = apps_test::CloseStartUpNotices(*ui);
    EXPECT_TRUE(closed.ok()) << closed.message();
    manager().SetGameModeEnum(GameManager::EGameMode::TenLevels);
  }
  // Tears down in the reverse of the set-up: the driver refers to the session's runtime and must
  // go first, and the sink is removed last so that it still hears what the session logs while
  // closing.
  ~InGameScreensTest() override {
    ui.reset();
    session.reset();
    engine::RemoveLogSink(log);
  }

  GameManager::ModularGameManager& manager() { return *session->manager(); }
  TenLevelsGameMode& mode() { return *session->mode(); }
  // The cast is to a reference, so a mode UI of another type throws std::bad_cast instead of
  // giving a null to check. The screen manager's instance must already exist, which holds once the
  // constructor has run.
  NewUIManager::TenLevelsUIManager& modeUI() {
    return dynamic_cast<NewUIManager::TenLevelsUIManager&>(*NewUIManager::UIManagerNew::instance->TenLevelsManagerUI());
  }
  // Runs frames until the scene loader is idle, within a limit of 20.0, and hands back whether
  // that happened. Callers wrap it in ASSERT_TRUE, because checks made in the middle of a load
  // would say nothing about the level.
  bool Loaded() { return ui->frames().RunUntil([&] { return !manager().SceneLoader().IsLoadingScene(); }, 20.0); }
  // `level` is a zero-based index into the mode's own list and must be within it; the mode is
  // given a pointer to that entry, not a copy. A failed ASSERT in here returns from this helper
  // only, and the calling test goes on.
  void Play(int level) {
    mode().StartInLevel(&mode().MainLevelsSetupList()[static_cast<size_t>(level)], ETenLevelsDifficulty::Easy);
    ASSERT_TRUE(Loaded());
    ui->Step();  // the screens' first frame in the level
  }
  // The run's clock started, as the chair's first movement starts it, then `seconds` of driving.
  void Drive(double seconds) {
    mode().GameStarted();
    ui->frames().RunFor(seconds);
  }
  // The press and the release each get a frame, so the key is up again at the end and the next tap
  // counts as a new press.
  void TapEscape() {
    session->input().Press(kEscape);
    ui->Step();
    session->input().Release(kEscape);
    ui->Step();
  }
  bool Shows(const std::string& path) { return ui->IsVisible(path); }
  // A failed lookup comes back as its message in angle brackets, so a comparison with the expected
  // text fails and prints the reason.
  std::string Text(const std::string& path) {
    auto text = ui->Text(path);
    return text ? text.value() : "<" + text.message() + ">";
  }
  bool Paused() { return manager().PauseManager().IsPaused(); }
  // A failed click is recorded with its path but does not stop the test. No frame is stepped here,
  // so a test that needs one for the click's effect calls ui->Step() itself.
  void Click(const std::string& path) {
    const engine::Status clicked = ui->Click(path);
    EXPECT_TRUE(clicked.ok()) << path << ": " << clicked.message();
  }

  // Declared before the session, so it is destroyed after it and the folder outlasts whatever uses
  // it.
  testing_support::TempFolder data;
  std::shared_ptr<engine::CaptureLogSink> log = std::make_shared<engine::CaptureLogSink>();
  std::unique_ptr<wheelchair::GameSession> session;
  std::unique_ptr<engine::ui::UiDriver> ui;
};

TEST_F(InGameScreensTest, ThePauseKeyAndTheResumeButtonPauseAndResumeTheLevel) {
  Play(0);
  EXPECT_TRUE(Shows("Level/Gameplay/TimerBox"));
  EXPECT_TRUE(InputGetKeys::Global().Get()->enabled());
  // Driving first moves the clock off zero, so the timer comparisons below are made on a running
  // time.
  Drive(1.0);
  const std::string timer = Text("Level/Gameplay/TimerBox/Timer");
  EXPECT_EQ(timer, mode().StatsCollector().GetCurrentTimeString());

  // One press pauses and is not also taken by the pause screen that shows in its frame.
  session->input().Press(kEscape);
  // The key stays down for all three frames: holding it must not pause and then resume again.
  ui->Step(3);
  EXPECT_TRUE(Paused());
  EXPECT_TRUE(Shows("Level/Pause/ResumeButton"));
  EXPECT_FALSE(Shows("Level/Gameplay/TimerBox"));
  EXPECT_TRUE(InputGetKeys::UI().Get()->enabled());
  EXPECT_FALSE(InputGetKeys::Global().Get()->enabled());
  EXPECT_EQ(Text("Level/Pause/Panel/Timer"), mode().StatsCollector().GetCurrentTimeString());
  // The data folder is new and nothing has been finished yet, so the record panel shows its
  // placeholders.
  EXPECT_EQ(Text("Level/Pause/Panel/Record/HeaderBg/Header"), "No record yet");
  EXPECT_EQ(Text("Level/Pause/Panel/Record/Badge/Grade"), "--");
  EXPECT_EQ(Text("Level/Pause/Panel/Record/Time"), "00:00.00");
  EXPECT_EQ(Text("Level/Pause/ResumeButton"), "Resume");
  // The game stands still while paused.
  const std::string paused = mode().StatsCollector().GetCurrentTimeString();
  ui->frames().RunFor(0.5);
  EXPECT_EQ(mode().StatsCollector().GetCurrentTimeString(), paused);

  // The next press resumes.
  session->input().Release(kEscape);
  // The release needs a frame of its own, or the following tap would begin with the key still
  // held.
  ui->Step();
  TapEscape();
  EXPECT_FALSE(Paused());
  EXPECT_TRUE(Shows("Level/Gameplay/TimerBox"));
  EXPECT_FALSE(Shows("Level/Pause/ResumeButton"));

  // And the button.
  TapEscape();
  ASSERT_TRUE(Paused());
  Click("Level/Pause/ResumeButton");
  EXPECT_FALSE(Paused());
  EXPECT_TRUE(Shows("Level/Gameplay/TimerBox"));
  EXPECT_TRUE(InputGetKeys::Global().Get()->enabled());
  // Two pauses, the held press and the later tap, and two resumes, one by key and one by button. A
  // pause that toggled twice within one press would raise these counts.
  EXPECT_EQ(log->Count("<color=orange>[TenLevelsGameMode]</color> <color=white>LocalPause()</color>"), 2);
  EXPECT_EQ(log->Count("<color=orange>[TenLevelsGameMode]</color> <color=white>LocalResume()</color>"), 2);
  EXPECT_EQ(log->Count("<color=green>[TenLevelsUIManager]</color> <color=white>OnLocalPauseUI()</color>"), 2);
}

TEST_F(InGameScreensTest, ThePauseKeyDoesNothingWhileALevelLoadsOrOutsideALevel) {
  // At the main menu no in-game screen shows: the key pauses nothing.
  TapEscape();
  EXPECT_FALSE(Paused());
  Play(0);
  mode().RestartGame();
  // Confirms that the load is still under way, so the tap below really falls inside it.
  ASSERT_TRUE(manager().SceneLoader().IsLoadingScene());
  TapEscape();
  ASSERT_TRUE(Loaded());
  ui->Step();
  EXPECT_FALSE(Paused());
  EXPECT_TRUE(Shows("Level/Gameplay/TimerBox"));
  // A count of zero also rules out a pause that began and was undone before the checks above.
  EXPECT_EQ(log->Count("<color=orange>[TenLevelsGameMode]</color> <color=white>LocalPause()</color>"), 0);
}

TEST_F(InGameScreensTest, TheOptionsButtonsOpenTheOptionsWhichThePauseKeyClosesBeforeItResumes) {
  Play(0);
  TapEscape();
  NewUIManager::UIManagerNew& screens = *NewUIManager::UIManagerNew::instance;
  NewUIManager::BaseUIScreen* options = screens.OptionsMenuManager();
  ASSERT_NE(options, nullptr);
  Click("Level/Pause/OptionsButton");
  EXPECT_TRUE(options->IsVisible());
  EXPECT_TRUE(Shows("Level/Pause/ResumeButton"));  // beneath, still current
  TapEscape();
  EXPECT_FALSE(options->IsVisible());
  EXPECT_TRUE(Paused());
  TapEscape();
  EXPECT_FALSE(Paused());

  // The options screen may name its own way in; every screen's options button calls it.
  int opened = 0;
  // The lambda refers to the local `opened`, so the hook must be emptied before this test returns;
  // the Set({}) below does that.
  NewUIManager::OptionsHook::Set([&opened] { ++opened; });
  mode().PlayerDeath();
  ui->Step();
  Click("Level/Death/OptionsButton");
  EXPECT_EQ(opened, 1);
  // The hook takes the place of the options screen: the click counted once, and the screen stayed
  // hidden.
  EXPECT_FALSE(options->IsVisible());
  // With neither, a click opens nothing and complains of nothing.
  NewUIManager::OptionsHook::Set({});
  screens.optionsMenuManager = nullptr;
  // Clears earlier entries so that the loop below judges only what the next click logs.
  log->Clear();
  Click("Level/Death/OptionsButton");
  for (const engine::LogEntry& e : log->entries) EXPECT_EQ(e.level, engine::LogLevel::Info) << e.text;
}

TEST_F(InGameScreensTest, TheGradeTableListsTheLevelsLimitsFromSToFAndClosesWithThePauseScreen) {
  Play(0);
  TapEscape();
  Click("Level/Pause/GradesButton");
  ui->Step();
  ASSERT_TRUE(Shows("Level/Grades/CloseButton"));
  // The rows of level 1 on Easy, best first, each with its own limit.
  const auto params = mode().CurrentLevel()->GetScoreCalculation(ETenLevelsDifficulty::Easy)->GetAllScoreParamsData();
  // An ASSERT, because the loop below indexes seven entries of this list.
  ASSERT_EQ(params.size(), 7u);
  engine::GameObject* rows = ui->Find("Level/Grades/Panel/List/Rows").value();
  ASSERT_EQ(rows->transform().childCount(), 7);
  const char* letters[] = {"S", "A", "B", "C", "D", "E", "F"};
  const char* labels[] = {"110", "+95", "+90", "+85", "+80", "+75", "+70"};
  for (int i = 0; i < 7; ++i) {
    engine::GameObject& row = rows->transform().GetChild(i)->gameObject();
    SCOPED_TRACE(i);
    EXPECT_EQ(row.transform().Find("Badge/Grade")->gameObject().GetComponent<engine::ui::Label>()->text(), letters[i]);
    EXPECT_EQ(row.transform().Find("Score")->gameObject().GetComponent<engine::ui::Label>()->text(), labels[i]);
    // F0 prints the limit without decimals, so a limit of 35.0 seconds would read "<35s".
    EXPECT_EQ(row.transform().Find("Time")->gameObject().GetComponent<engine::ui::Label>()->text(),
              engine::Format("<{0:F0}s", params[static_cast<size_t>(i)].maxSeconds));
  }
  // Shown again it lists the same seven rows, not fourteen.
  Click("Level/Grades/CloseButton");
  EXPECT_FALSE(Shows("Level/Grades/CloseButton"));
  Click("Level/Pause/GradesButton");
  ui->Step();
  // `rows` was found before the table was closed, so this also relies on the same container object
  // being kept between showings.
  EXPECT_EQ(rows->transform().childCount(), 7);
  // Resuming hides the pause screen, and the table with it.
  Click("Level/Grades/CloseButton");
  Click("Level/Pause/GradesButton");
  // The table is open at this point. Unlike the options screen, it does not use up the key: a
  // single tap resumes the level.
  TapEscape();
  EXPECT_FALSE(Paused());
  EXPECT_FALSE(Shows("Level/Grades/CloseButton"));
  EXPECT_FALSE(Shows("Level/Pause/ResumeButton"));
}

TEST_F(InGameScreensTest, ADeathShowsTheDeathScreenWhoseRestartPlaysTheLevelAgain) {
  Play(0);
  Drive(0.5);
  PlayerRefTenLevels* player = PlayerRefTenLevels::instance.get();
  ASSERT_NE(player, nullptr);
  engine::Event<>* fallen = GameManager::TenLevelsManager::PlayerLink::FallenEvent(*player).get();
  ASSERT_NE(fallen, nullptr);
  // Raises the player's own event instead of calling the mode's PlayerDeath, so the link from the
  // player to the mode and on to the screen is covered as well.
  fallen->Invoke();
  ui->Step();
  EXPECT_TRUE(Shows("Level/Death/RestartButton"));
  EXPECT_EQ(Text("Level/Death/Panel/Title"), "You fell!");
  EXPECT_TRUE(InputGetKeys::UI().Get()->enabled());
  // The clock runs on beneath the death screen; the pause key does not reach the level.
  const std::string atDeath = mode().StatsCollector().GetCurrentTimeString();
  ui->frames().RunFor(0.3);
  EXPECT_NE(mode().StatsCollector().GetCurrentTimeString(), atDeath);
  TapEscape();
  EXPECT_FALSE(Paused());

  Click("Level/Death/RestartButton");
  EXPECT_TRUE(manager().SceneLoader().IsLoadingScene());
  ASSERT_TRUE(Loaded());
  ui->Step();
  EXPECT_FALSE(Shows("Level/Death/RestartButton"));
  EXPECT_TRUE(Shows("Level/Gameplay/TimerBox"));
  // Drive is not called after the restart, so the clock has to stand at zero.
  EXPECT_EQ(mode().StatsCollector().GetCurrentTimeString(), "00:00.00");
  // Reads the instance again: `player` was taken before the reload and must not be used after it.
  EXPECT_NE(PlayerRefTenLevels::instance.get(), nullptr);
  EXPECT_EQ(log->Count("<color=green>[TenLevelsUIManager]</color> <color=white>OnPlayerDeathUI()</color>"), 1);
  EXPECT_EQ(log->Count("<color=green>[TenLevelsUIManager]</color> <color=white>OnRestartGameUI()</color>"), 1);
}

TEST_F(InGameScreensTest, TheResultShowsOneSecondAfterTheFinishWithItsTextsSetAtTheFinish) {
  Play(0);
  Drive(2.0);
  mode().LevelCompleted();
  // The texts are there at once; the screen a second of game time later.
  EXPECT_EQ(Text("Level/Result/Border/Panel/Title"), "Level 1 complete!");
  EXPECT_EQ(Text("Level/Result/Border/Panel/Time"), mode().GetCurrentLevelRecord().m_Stats.GetTimeString());
  EXPECT_EQ(Text("Level/Result/Border/Panel/Badge/Grade"), "S");
  EXPECT_EQ(Text("Level/Result/Border/Panel/HeaderBg/Header"), "New record!");
  EXPECT_TRUE(modeUI().ResultPending());
  ui->frames().RunFor(0.9);
  EXPECT_FALSE(Shows("Level/Result/NextButton"));
  // 0.9 and 0.15 make 1.05 seconds, so the two checks lie on either side of the one-second delay.
  ui->frames().RunFor(0.15);
  EXPECT_TRUE(Shows("Level/Result/NextButton"));
  EXPECT_FALSE(modeUI().ResultPending());
  EXPECT_EQ(Text("Level/Result/NextButton"), "Next level");
  EXPECT_TRUE(InputGetKeys::UI().Get()->enabled());
  EXPECT_EQ(log->Count("<color=green>[TenLevelsUIManager]</color> <color=white>OnLevelCompletedUI()</color>"), 1);

  Click("Level/Result/NextButton");
  ASSERT_TRUE(Loaded());
  EXPECT_EQ(mode().CurrentIndex(), 1);
  ui->Step();
  EXPECT_TRUE(Shows("Level/Gameplay/TimerBox"));
  EXPECT_FALSE(Shows("Level/Result/NextButton"));
}

TEST_F(InGameScreensTest, LeavingTheLevelWithinTheSecondCancelsThePendingResult) {
  struct Leave {
    const char* how;
    // A plain function pointer is enough because the lambdas capture nothing and receive the
    // fixture as their argument.
    void (*leave)(InGameScreensTest&);
  };
  const Leave ways[] = {
      {"restart from the pause screen", [](InGameScreensTest& t) {
         t.TapEscape();
         t.Click("Level/Pause/RestartButton");
       }},
      {"the main menu from the pause screen", [](InGameScreensTest& t) {
         t.TapEscape();
         t.Click("Level/Pause/MainMenuButton");
       }},
      {"another scene loaded", [](InGameScreensTest& t) { t.manager().SceneLoader().LoadScene(2); }},
  };
  for (const Leave& way : ways) {
    SCOPED_TRACE(way.how);
    Play(0);
    Drive(0.5);
    mode().LevelCompleted();
    // 0.4 of the second has passed, so the result is still pending when the level is left.
    ui->frames().RunFor(0.4);
    ASSERT_TRUE(modeUI().ResultPending());
    way.leave(*this);
    ASSERT_TRUE(Loaded());
    // Well beyond the 0.6 seconds that were left: a result that was not cancelled would have had
    // time to appear.
    ui->frames().RunFor(2.0);
    EXPECT_FALSE(modeUI().ResultPending());
    EXPECT_FALSE(Shows("Level/Result/NextButton"));
    // Sets the mode as the constructor did, so the next pass begins alike whichever way this one
    // left the level.
    manager().SetGameModeEnum(GameManager::EGameMode::TenLevels);
  }
  // This line is logged when the result is shown, not at the finish, so zero over the three passes
  // means that none ever appeared.
  EXPECT_EQ(log->Count("<color=green>[TenLevelsUIManager]</color> <color=white>OnLevelCompletedUI()</color>"), 0);
}

TEST_F(InGameScreensTest, TheResultsRecordRowShowsTheBeatenOrTheStandingRecord) {
  struct Finish {
    double seconds;
    bool rowShown;
    const char* head;  // the result's header
    const char* rowHead;
  };
  // A first finish (no record before it), a faster one, then a slower one; all three between
  // the level's A and C limits, where the score follows the time.
  const Finish finishes[] = {
      {40.0, false, "New record!", ""},
      {38.5, true, "New record!", "Previous record"},
      {42.0, true, "Your time", "Record"},
  };
  Play(0);
  std::string previousTime;
  // The passes build on each other, since restarting keeps the session and its records. The 40.0
  // run has no row and leaves its time in previousTime; the 38.5 run must show that time as the
  // beaten record and then replaces it; the 42.0 run must show the 38.5 run's time as the standing
  // record. Reordering the table breaks this chain.
  for (const Finish& finish : finishes) {
    SCOPED_TRACE(finish.seconds);
    Drive(finish.seconds);
    mode().LevelCompleted();
    ui->frames().RunFor(1.1);
    ASSERT_TRUE(Shows("Level/Result/NextButton"));
    EXPECT_EQ(Text("Level/Result/Border/Panel/HeaderBg/Header"), finish.head);
    EXPECT_EQ(Shows("Level/Result/Border/Panel/Record"), finish.rowShown);
    if (finish.rowShown) {
      EXPECT_EQ(Text("Level/Result/Border/Panel/Record/HeaderBg/Header"), finish.rowHead);
      // The beaten record, or the standing one: the first run's time either way.
      EXPECT_EQ(Text("Level/Result/Border/Panel/Record/Time"), previousTime);
    }
    // Updated only after the row was checked, so each pass compares with the record as it stood
    // before its own finish.
    if (previousTime.empty()) previousTime = Text("Level/Result/Border/Panel/Time");
    // The exact comparison of doubles holds because the value is the same literal as in the table,
    // never computed. Change both together.
    if (finish.seconds == 38.5) previousTime = Text("Level/Result/Border/Panel/Time");
    Click("Level/Result/RestartButton");
    ASSERT_TRUE(Loaded());
    ui->Step();
  }
}

TEST_F(InGameScreensTest, TheLastLevelsResultLeadsBackToTheMainMenu) {
  Play(mode().TotalLevels() - 1);
  Drive(1.0);
  // Finishes through ChallengeCompleted instead of LevelCompleted; the result follows after the
  // same delay, hence the 1.1 seconds below.
  mode().ChallengeCompleted();
  ui->frames().RunFor(1.1);
  ASSERT_TRUE(Shows("Level/Result/NextButton"));
  EXPECT_EQ(Text("Level/Result/Border/Panel/Title"), "Challenge complete!");
  EXPECT_EQ(Text("Level/Result/NextButton"), "Back to the menu");
  Click("Level/Result/NextButton");
  ASSERT_TRUE(Loaded());
  // Build index 0 is the main menu scene, so the button must have loaded that scene and not merely
  // hidden the result.
  EXPECT_EQ(session->runtime().world().activeScene()->buildIndex(), 0);
  ui->Step();
  EXPECT_FALSE(Shows("Level/Result/NextButton"));
  EXPECT_FALSE(Shows("Level/Gameplay/TimerBox"));
  EXPECT_EQ(log->Count("<color=green>[TenLevelsUIManager]</color> <color=white>OnExitGameUIUI()</color>"), 1);
}

}  // namespace
