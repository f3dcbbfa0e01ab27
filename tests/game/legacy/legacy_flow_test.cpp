// The legacy flow from its own main menu, pressed through the UI driver: the mode cards and the
// statistics panel, the levels by build index, the pause, fallen and result screens, and the
// gamepad cursor.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/display/display.h"
#include "engine/ui/image.h"
#include "input/InputGetKeys.h"
#include "legacy/play/level_play_setup_old.h"
#include "legacy/pointer/gamepad_cursor_ui.h"
#include "legacy/selection/older_game_mode_element_ui.h"
#include "legacy_fixture.h"
#include "player/root/player_ref_ten_levels.h"

namespace legacy_test {
namespace {

using OldUIManager::GameplayState;
using OldUIManager::InputState;

bool OnlyMapEnabled(const char* map) {
  for (const char* name : EntradasGlobais::kMapNames) {
    if (InputGetKeys::Maps->asset->FindActionMap(name)->enabled() != (std::string(name) == map)) return false;
  }
  return true;
}

TEST_F(LegacyFlowTest, TheMenusLeadToTheModeCardsAndTheirStatistics) {
  localization().SetSelectedLocale(localization().FindLocale("en"));
  StartGame();
  EXPECT_TRUE(ui().IsVisible("LegacyStartMenu"));
  EXPECT_FALSE(ui().IsVisible("LegacyModeSelection"));
  EXPECT_EQ(screens->GetGameplayState(), GameplayState::MainMenu);
  EXPECT_TRUE(OnlyMapEnabled("UI"));
  EXPECT_FALSE(ui().IsVisible("LegacyLevelTime"));
  // The page's first card is chosen as the screens start, before any button is pressed.
  EXPECT_EQ(manager->GetGameMode(), OldGameMode::TenLevels);

  // Esc in the main menu does nothing.
  input().Press("<Keyboard>/escape");
  Step();
  input().Release("<Keyboard>/escape");
  EXPECT_FALSE(ui().IsVisible("LegacyPauseMenu"));

  // Play opens the mode page with the first card chosen.
  ASSERT_TRUE(testing_support::IsOk(ui().Click("LegacyPlay")));
  EXPECT_TRUE(ui().IsVisible("LegacyModeSelection"));
  EXPECT_FALSE(ui().IsVisible("LegacyStartMenu"));
  EXPECT_EQ(manager->GetGameMode(), OldGameMode::TenLevels);
  EXPECT_EQ(manager->GetCurrentDifficulty(), OldDifficulty::Easy);
  EXPECT_EQ(ui().Text("LegacyCardTenLevelsIndex").value(), "Challenge 0");
  EXPECT_EQ(ui().Text("LegacyCardEndlessIndex").value(), "Challenge 1");
  EXPECT_EQ(ui().Text("LegacyCardTenLevelsTitle").value(), "Ten Levels");
  EXPECT_TRUE(ui().FindComponent<engine::ui::Image>("LegacyCardTenLevelsOutline").value()->enabled());
  EXPECT_FALSE(ui().FindComponent<engine::ui::Image>("LegacyCardEndlessOutline").value()->enabled());
  EXPECT_EQ(ui().Text("LegacyStatsHeader").value(), "Records — Ten Levels");
  // No level has a record yet: every figure reads "--".
  EXPECT_EQ(ui().Text("LegacyGradeValue").value(), "--");
  EXPECT_EQ(ui().Text("LegacyAverageValue").value(), "--");
  EXPECT_EQ(ui().Text("LegacyTotalTimeValue").value(), "--");

  // The index texts follow the language.
  localization().SetSelectedLocale(localization().FindLocale("pt-BR"));
  EXPECT_EQ(ui().Text("LegacyCardEndlessIndex").value(), "Desafio 1");

  // The drop-down sets the card's difficulty; the manager hears of it when the card is chosen.
  Step(3);
  ASSERT_TRUE(testing_support::IsOk(ui().PickDropdownOption("LegacyCardTenLevelsDifficulty", 1)));
  EXPECT_EQ(ui().Text("LegacyCardTenLevelsCaption").value(), "2. Difícil");
  EXPECT_EQ(manager->GetCurrentDifficulty(), OldDifficulty::Easy);
  ASSERT_TRUE(testing_support::IsOk(ui().Click("LegacyCardTenLevels")));
  EXPECT_EQ(manager->GetCurrentDifficulty(), OldDifficulty::Hard);

  // The endless card: its own panel settings, without figures.
  ASSERT_TRUE(testing_support::IsOk(ui().Click("LegacyCardEndless")));
  EXPECT_EQ(manager->GetGameMode(), OldGameMode::EndlessRunner2D);
  EXPECT_FALSE(ui().IsVisible("LegacyGradeRow"));
  EXPECT_EQ(ui().Text("LegacyStatsObjective").value(), "Ainda não há percurso neste modo.");

  // Back to the start menu; the settings panel shows over it and closes.
  ASSERT_TRUE(testing_support::IsOk(ui().Click("LegacyModeBack")));
  EXPECT_TRUE(ui().IsVisible("LegacyStartMenu"));
  ASSERT_TRUE(testing_support::IsOk(ui().Click("LegacySettings")));
  EXPECT_TRUE(ui().IsVisible("LegacySettingsPanel"));
  EXPECT_TRUE(ui().IsVisible("LegacyStartMenu"));
  ASSERT_TRUE(testing_support::IsOk(ui().Click("LegacySettingsClose")));
  EXPECT_FALSE(ui().IsVisible("LegacySettingsPanel"));
}

TEST_F(LegacyFlowTest, LevelsFollowTheBuildIndexUntilTheLastReturnsToTheMenu) {
  StartGame();
  PlayTenLevels();
  ASSERT_EQ(ActiveScene(), 1);
  EXPECT_EQ(screens->GetGameplayState(), GameplayState::Gameplay);
  EXPECT_TRUE(OnlyMapEnabled("Global"));
  EXPECT_TRUE(ui().IsVisible("LegacyLevelTime"));
  EXPECT_EQ(Count(engine::LogLevel::Warning, "Tentativa de ativar MainMenu fora da cena 0."), 1);

  // Back from the first level reloads it, without the warning.
  manager->ReturnPreviousLevel();
  FinishLoading();
  EXPECT_EQ(ActiveScene(), 1);
  EXPECT_EQ(Count(engine::LogLevel::Warning, "Retornou para a cena anterior"), 0);

  manager->LoadNextLevel();
  FinishLoading();
  manager->LoadNextLevel();
  FinishLoading();
  ASSERT_EQ(ActiveScene(), 3);
  manager->ReturnPreviousLevel();
  FinishLoading();
  EXPECT_EQ(ActiveScene(), 2);
  EXPECT_EQ(Count(engine::LogLevel::Warning, "Retornou para a cena anterior"), 1);

  // Past the last level: the main menu, no mode chosen, the running mode kept.
  manager->LoadNextLevel();
  FinishLoading();
  manager->LoadNextLevel();
  FinishLoading();
  EXPECT_TRUE(log().Has(engine::LogLevel::Info, "TODOS OS LEVELS FINALIZADO"));
  EXPECT_EQ(ActiveScene(), 0);
  EXPECT_EQ(manager->GetGameMode(), OldGameMode::None);
  EXPECT_TRUE(ui().IsVisible("LegacyStartMenu"));
  manager->ReturnMainMenu();
  EXPECT_TRUE(log().Has(engine::LogLevel::Warning, "O Jogo não está em nenhum modo no momento"));
  manager->LoadNextLevel();
  FinishLoading();
  EXPECT_EQ(ActiveScene(), 1);

  // A scene outside the build is refused; a load while one runs is ignored.
  manager->LoadScene(9);
  EXPECT_TRUE(log().Has(engine::LogLevel::Error, "Scene ID 9 inválido!"));
  manager->LoadScene(2);
  manager->LoadScene(3);
  FinishLoading();
  EXPECT_EQ(ActiveScene(), 2);
}

TEST_F(LegacyFlowTest, PauseStopsTimeAndTheFinishShowsTheResultWithTheDifficultysRecords) {
  localization().SetSelectedLocale(localization().FindLocale("en"));
  StartGame();
  PlayTenLevels(OldDifficulty::Hard);
  ASSERT_EQ(ActiveScene(), 1);
  Step(2);
  ASSERT_TRUE(PlayerRefTenLevels::instance);
  EXPECT_EQ(screens->player.get(), PlayerRefTenLevels::instance.get());

  // Global Esc opens the pause menu and stops time; the settings panel opens over it; UI Esc
  // closes both and time runs again.
  input().Press("<Keyboard>/escape");
  Step();
  input().Release("<Keyboard>/escape");
  Step();
  EXPECT_TRUE(ui().IsVisible("LegacyPauseMenu"));
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_TRUE(OnlyMapEnabled("UI"));
  ASSERT_TRUE(testing_support::IsOk(ui().Click("LegacyPauseSettings")));
  EXPECT_TRUE(ui().IsVisible("LegacySettingsPanel"));
  EXPECT_TRUE(ui().IsVisible("LegacyPauseMenu"));
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  input().Press("<Keyboard>/escape");
  Step();
  input().Release("<Keyboard>/escape");
  EXPECT_FALSE(ui().IsVisible("LegacyPauseMenu"));
  EXPECT_FALSE(ui().IsVisible("LegacySettingsPanel"));
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_TRUE(OnlyMapEnabled("Global"));

  // The on-screen pause button shows in play; the continue button closes the menu.
  Step();
  ASSERT_TRUE(ui().IsVisible("LegacyPauseButton"));
  ASSERT_TRUE(testing_support::IsOk(ui().Click("LegacyPauseButton")));
  EXPECT_TRUE(ui().IsVisible("LegacyPauseMenu"));
  ASSERT_TRUE(testing_support::IsOk(ui().Click("LegacyContinue")));
  EXPECT_FALSE(ui().IsVisible("LegacyPauseMenu"));

  // Drive two seconds; the level time follows the run.
  input().Press("<Keyboard>/w");
  RunFor(2.0);
  input().Release("<Keyboard>/w");
  Step();
  auto& levels = manager->gm_TenLevelsGameMode._LevelsDataManager;
  const float runTime = levels.levelsDataList[0].GetTime();
  EXPECT_GT(runTime, 1.5f);
  EXPECT_EQ(ui().Text("LegacyLevelTime").value(), levels.levelsDataList[0].GetCurrentScore()._Stats.GetTimeString());

  auto* play = manager->GetComponent<OldGameManager::LevelPlaySetupOld>();
  ASSERT_NE(play, nullptr);
  play->FinishRun();
  Step();
  EXPECT_TRUE(ui().IsVisible("LegacyLevelResult"));
  EXPECT_EQ(ui().Text("LegacyResultHeader").value(), "Level completed!");
  EXPECT_EQ(ui().Text("LegacyResultLevel").value(), "Level 1");
  EXPECT_EQ(ui().Text("LegacyResultGradeValue").value(), "A");
  EXPECT_EQ(ui().Text("LegacyResultScoreValue").value(), "100");
  EXPECT_TRUE(ui().IsVisible("LegacyNewRecord"));
  EXPECT_TRUE(ui().IsVisible("LegacyResultNext"));
  EXPECT_EQ(ui().Text("LegacyResultRecordTimeValue").value(), ui().Text("LegacyResultTimeValue").value());

  // The Hard record and Hard's global record changed; Easy's stayed empty. All four are saved.
  EXPECT_FLOAT_EQ(levels.levelsDataList[0]._RecordDataHard._Score, 100.0f);
  EXPECT_TRUE(levels.levelsDataList[0]._RecordDataEasy.IsEmpty());
  EXPECT_NEAR(levels._GlobalScoreHard._Score, 100.0f / kLevels, 1e-4);
  EXPECT_EQ(levels._GlobalScoreHard._Grade, "F");
  EXPECT_TRUE(levels._GlobalScoreEasy.IsEmpty());
  const auto stored = package().Load<std::vector<OldGameManager::ScoreData>>("LevelRecords_Hard");
  ASSERT_TRUE(testing_support::IsOk(stored));
  EXPECT_FLOAT_EQ(stored.value()[0]._Score, 100.0f);
  EXPECT_TRUE(package().KeyExists("GlobalScoreRecord_Easy").value());

  // Next loads level 2.
  ASSERT_TRUE(testing_support::IsOk(ui().Click("LegacyResultNext")));
  FinishLoading();
  EXPECT_EQ(ActiveScene(), 2);
  EXPECT_FALSE(ui().IsVisible("LegacyLevelResult"));
}

TEST_F(LegacyFlowTest, AFallShowsTheFallenScreenWhoseRestartReloadsTheLevel) {
  StartGame();
  PlayTenLevels();
  manager->LoadNextLevel();
  FinishLoading();
  manager->LoadNextLevel();
  FinishLoading();
  ASSERT_EQ(ActiveScene(), 3);  // no floor: the chair falls
  ASSERT_TRUE(driver().RunUntil([this] { return ui().IsVisible("LegacyFallen"); }, 5.0));
  EXPECT_EQ(manager->gm_TenLevelsGameMode.GetFalls(), 1);
  EXPECT_TRUE(OnlyMapEnabled("UI"));
  ASSERT_TRUE(testing_support::IsOk(ui().Click("LegacyFallenRestart")));
  FinishLoading();
  EXPECT_EQ(ActiveScene(), 3);
  EXPECT_FALSE(ui().IsVisible("LegacyFallen"));
}

TEST_F(LegacyFlowTest, TheGamepadCursorMovesWithTheStickAndClicksWhatIsUnderIt) {
  StartGame();
  auto* cursor = screens->GetGamepadCursorUI();
  ASSERT_NE(cursor, nullptr);
  using Mode = OldUIManager::GamepadCursorUI::EInputMode;
  EXPECT_EQ(cursor->currentMode, Mode::Mouse);

  // A deflection of exactly the threshold is no gamepad use; beyond it the cursor takes over at
  // the screen's centre and moves 1000 pixels a second at full deflection.
  input().SetValue("<Gamepad>/leftStick", engine::Vector2{0.1f, 0.0f});
  Step();
  EXPECT_EQ(cursor->currentMode, Mode::Mouse);
  input().SetValue("<Gamepad>/leftStick", engine::Vector2{1.0f, 0.0f});
  Step(6);
  EXPECT_EQ(cursor->currentMode, Mode::Gamepad);
  const float width = static_cast<float>(engine::Screen::width());
  EXPECT_NEAR(cursor->_cursorPosition.x, width / 2.0f + 6.0f * 1000.0f / 60.0f, 0.01f);
  EXPECT_TRUE(ui().IsVisible("LegacyCursorImage"));
  EXPECT_FALSE(engine::Cursor::visible());
  RunFor(2.0);
  EXPECT_EQ(cursor->_cursorPosition.x, width);  // stopped at the right edge

  // Onto the play button; the south button clicks it.
  input().SetValue("<Gamepad>/leftStick", engine::Vector2{0.0f, 0.0f});
  cursor->_cursorPosition = ui().ScreenRect("LegacyPlay").value().center();
  input().Press("<Gamepad>/buttonSouth");
  Step();
  input().Release("<Gamepad>/buttonSouth");
  Step();
  EXPECT_TRUE(ui().IsVisible("LegacyModeSelection"));

  // Unplugging the last gamepad gives the pointer back to the mouse.
  input().RemoveDevice(*input().FirstOf(engine::input::DeviceKind::Gamepad));
  EXPECT_EQ(cursor->currentMode, Mode::Mouse);
  Step();
  EXPECT_TRUE(engine::Cursor::visible());
  EXPECT_FALSE(ui().IsVisible("LegacyCursorImage"));
}

}  // namespace
}  // namespace legacy_test
