// The mode's level flow as seen through its events and log: start, set-up after the scene
// load, restart, next level, finish, the challenge's end, death, pause and exit. The player
// template here is a root of another kind, so the chair's own steps are skipped.
#include <gtest/gtest.h>

#include <algorithm>

#include "ten_levels_fixture.h"

#include "engine/core/type_registry.h"

namespace {

using namespace tenlevels_test;
using engine::LogLevel;

// The entries of `texts` that are in `wanted`, in the order they were logged.
std::vector<std::string> Only(const std::vector<std::string>& texts, const std::vector<std::string>& wanted) {
  std::vector<std::string> out;
  for (const auto& t : texts) {
    // Repeats are kept, so a wanted line that is logged twice makes the result longer than the
    // expected list and fails the comparison.
    if (std::find(wanted.begin(), wanted.end(), t) != wanted.end()) out.push_back(t);
  }
  return out;
}

class ModeFlowTest : public TenLevelsTest {};

// The index, the difficulty and LevelChanged follow within the call itself; the player, the timer
// and the other two events wait for the scene.
TEST_F(ModeFlowTest, StartInLevelSetsTheLevelUpOnceItsSceneHasLoaded) {
  TenLevelsGameMode& mode = CreateMode();
  // Drops the lines logged while the mode was created, so that the order checked below belongs to
  // this start alone.
  log().Clear();
  mode.StartInLevel(&mode.mainLevelsList[1], ETenLevelsDifficulty::Hard);
  EXPECT_EQ(mode.CurrentIndex(), 1);
  EXPECT_EQ(mode.CurrentDifficulty(), ETenLevelsDifficulty::Hard);
  EXPECT_EQ(events, (std::vector<std::string>{"LevelChanged(1)"}));
  Step();
  EXPECT_EQ(events.size(), 1u);  // the scene is still loading
  FinishLoading();
  // GameStarted comes before SceneLoaded, so a SceneLoaded listener runs when the timer has
  // already started.
  EXPECT_EQ(events, (std::vector<std::string>{"LevelChanged(1)", "GameStarted", "SceneLoaded"}));
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Level2");
  // The texts are in the order they must be logged: player created, statistics reset, then the
  // timer, then the two events. The lines about a missing player belong here because the template
  // is not a chair.
  const std::vector<std::string> expected = {
      "<color=yellow>============= LoadLevelWithManager(1) =============</color>",
      "<color=green>=============== PLAYER INSTANCIADO ===============</color>",
      "playerRefTenLevels não obtido",
      "[StatsCollector] - ResetStats()",
      "<color=red>player está nulo!</color>",
      "INICIALIZADO",
      "[LevelTimer] Timer iniciado",
      "<color=orange>[TenLevelsGameMode]</color> <color=white>GameStarted()</color>",
      "<color=orange>[TenLevelsGameMode]</color> <color=white>SceneLoaded()</color>",
  };
  EXPECT_EQ(Only(log().Texts(), expected), expected);
  // The player template was spawned upright at the spawn point.
  ASSERT_NE(mode.PlayerInstance(), nullptr);
  EXPECT_EQ(mode.PlayerInstance()->transform().position(), engine::Vector3(2.0f, 0.5f, 4.0f));
  EXPECT_TRUE(mode.statsCollector.OnCollecting());
}

// With auto start off the level is set up as usual, but GameStarted is not raised and neither the
// collector nor the timer runs.
TEST_F(ModeFlowTest, WithoutAutoStartTheRunWaitsForTheFirstMovement) {
  TenLevelsGameMode& mode = CreateMode([](TenLevelsGameMode& m) { m.autoStartStatsCollector = false; });
  PlayLevel(0, ETenLevelsDifficulty::Easy);
  EXPECT_EQ(events, (std::vector<std::string>{"SceneLoaded"}));
  EXPECT_FALSE(mode.statsCollector.OnCollecting());
  EXPECT_FALSE(mode.statsCollector.Timer().IsActive());
}

TEST_F(ModeFlowTest, ARefusedLoadChangesNeitherLevelNorDifficulty) {
  TenLevelsGameMode& mode = CreateMode();
  // No step follows, so this load is still running when the next call asks for another level.
  mode.StartInLevel(&mode.mainLevelsList[2], ETenLevelsDifficulty::Hard);
  mode.StartInLevel(&mode.mainLevelsList[1], ETenLevelsDifficulty::Easy);  // refused: a load is running
  EXPECT_TRUE(log().Has(LogLevel::Error, "Há uma scene carregando no momento"));
  // The refused call must leave both values alone. Otherwise the scene of level 3 would be played,
  // graded and saved as level 2 on Easy.
  EXPECT_EQ(mode.CurrentIndex(), 2);
  EXPECT_EQ(mode.CurrentDifficulty(), ETenLevelsDifficulty::Hard);
  FinishLoading();
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Level3");
  EXPECT_EQ(events, (std::vector<std::string>{"LevelChanged(2)", "GameStarted", "SceneLoaded"}));

  // The last level has no next one: nothing happens.
  events.clear();
  // Index 2 is the last of three levels. Without this bound the index would run past the list.
  mode.LoadNextLevel();
  FinishLoading();
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(mode.CurrentIndex(), 2);
}

TEST_F(ModeFlowTest, ALevelOutsideTheListStartsTheFirstLevel) {
  TenLevelsGameMode& mode = CreateMode();
  // Moves away from index 0 first, so that ending on 0 shows the fallback at work and not the
  // starting state.
  mode.indexInList = 2;
  const LevelSetup stranger = MakeLevel(42);
  mode.StartInLevel(&stranger, ETenLevelsDifficulty::Easy);
  EXPECT_TRUE(log().Has(LogLevel::Warning, "O LevelSetup (sceneId 42) não foi encontrado na mainLevelsList."));
  EXPECT_EQ(mode.CurrentIndex(), 0);
  FinishLoading();
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Level1");

  // Levels are matched by scene ID and not by address: this separate object has the ID of the
  // third entry and so gets index 2.
  const LevelSetup sameScene = MakeLevel(3);
  EXPECT_EQ(mode.GetLevelIndex(&sameScene), 2);
  // A null level also gives 0, the same value as the first level, so a caller cannot tell the two
  // apart by the result.
  EXPECT_EQ(mode.GetLevelIndex(nullptr), 0);
  EXPECT_TRUE(log().Has(LogLevel::Warning, "LevelSetup passado é nulo."));
}

TEST_F(ModeFlowTest, SetIndex) {
  TenLevelsGameMode& mode = CreateMode();
  struct Case {
    int index;
    int expected;
    std::vector<std::string> events;
    bool error;
  };
  // The cases run on one mode and depend on their order: -1 and 3 expect 2 because the case before
  // them left the index there. Setting the current index again raises nothing, and the valid range
  // for three levels is 0 to 2.
  const Case cases[] = {
      {0, 0, {}, false},
      {2, 2, {"LevelChanged(2)"}, false},
      {-1, 2, {}, true},
      {3, 2, {}, true},
      {1, 1, {"LevelChanged(1)"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    events.clear();
    log().Clear();
    mode.SetIndex(c.index);
    EXPECT_EQ(mode.CurrentIndex(), c.expected);
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(log().Has(LogLevel::Error, "Novo index de Level não bate com a list"), c.error);
  }
}

TEST_F(ModeFlowTest, RestartRaisesItsEventBeforeTheSceneHasReloaded) {
  TenLevelsGameMode& mode = CreateMode();
  PlayLevel(1, ETenLevelsDifficulty::Easy);
  events.clear();
  log().Clear();
  mode.RestartGame();
  // The event is out although no step has run since the call, so a listener still sees the old
  // scene.
  EXPECT_EQ(events, (std::vector<std::string>{"RestartGame"}));
  EXPECT_TRUE(log().HasText("<color=orange>[TenLevelsGameMode]</color> <color=white>RestartGame()</color>"));
  FinishLoading();
  // A restart keeps the index, so LevelChanged is absent; GameStarted and SceneLoaded are raised
  // again as on a first start.
  EXPECT_EQ(events, (std::vector<std::string>{"RestartGame", "GameStarted", "SceneLoaded"}));
  EXPECT_EQ(mode.CurrentIndex(), 1);
}

// The index moves together with an accepted load. A second request during that load must not skip
// a level.
TEST_F(ModeFlowTest, NextLevelMovesOnOnlyWhenTheLoadIsTaken) {
  TenLevelsGameMode& mode = CreateMode();
  PlayLevel(0, ETenLevelsDifficulty::Hard);
  events.clear();
  mode.LoadNextLevel();
  EXPECT_EQ(mode.CurrentIndex(), 1);
  mode.LoadNextLevel();  // refused while the first is loading
  EXPECT_EQ(mode.CurrentIndex(), 1);
  FinishLoading();
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Level2");
  // One LevelChanged for two calls shows that the refused one raised nothing.
  EXPECT_EQ(events, (std::vector<std::string>{"LevelChanged(1)", "GameStarted", "SceneLoaded"}));
  // Index 1 is the middle of three levels, so it has a neighbour on both sides.
  EXPECT_TRUE(mode.HasPreviousLevel());
  EXPECT_TRUE(mode.HasNextLevel());
  mode.LoadPreviousLevel();
  FinishLoading();
  EXPECT_EQ(mode.CurrentIndex(), 0);
  EXPECT_FALSE(mode.HasPreviousLevel());
}

// Finishing stops the timer, grades the run, stores the record, saves and then raises the event,
// in that order as far as the log shows it.
TEST_F(ModeFlowTest, LevelCompletedGradesSavesAndRaisesTheRun) {
  TenLevelsGameMode& mode = CreateMode();
  PlayLevel(0, ETenLevelsDifficulty::Easy);
  RunFor(12.0);
  events.clear();
  log().Clear();
  mode.LevelCompleted();
  ASSERT_EQ(events.size(), 1u);
  // rfind with position 0 tests for a prefix. The score that follows the grade is left open
  // because the measured time is only near 12 s.
  EXPECT_EQ(events[0].rfind("LevelCompleted(S, ", 0), 0u) << events[0];
  // The last value tells listeners that the run set a new record, which holds here because the
  // level had none.
  EXPECT_TRUE(events[0].ends_with(", True)")) << events[0];
  EXPECT_FALSE(mode.statsCollector.Timer().IsActive());
  EXPECT_NEAR(lastCompleted.m_Stats.timeCompleted, 12.0f, 0.02f);
  const ScoreData* record = mode.mainLevelsList[0].GetRecord(ETenLevelsDifficulty::Easy);
  EXPECT_EQ(record->m_Score, lastCompleted.m_Score);
  // The list keeps its own copy of the result, so changing what a listener received does not alter
  // the record.
  EXPECT_NE(record, &lastCompleted);
  // Both save lines must come before the LevelCompleted line.
  const std::vector<std::string> order = {
      "<color=green>[TenLevelsGameMode]</color> Record salvo: TenLevels_Level0_DifficultyEasy",
      "<color=yellow>[TenLevelsGameMode]</color> Todos GlobalStats salvos",
      engine::Format("<color=orange>[TenLevelsGameMode]</color> <color=white>LevelCompleted() | SCORE: S - {0}</color>",
                     lastCompleted.m_Score),
  };
  EXPECT_EQ(Only(log().Texts(), order), order);
}

TEST_F(ModeFlowTest, TheLastLevelCompletesTheLevelThenTheChallenge) {
  TenLevelsGameMode& mode = CreateMode();
  PlayLevel(2, ETenLevelsDifficulty::Hard);
  RunFor(50.0);
  events.clear();
  std::vector<std::string> seenAtEvent;
  // Reads the keys of the scores file at the moment the event is raised. Reading them after the
  // call would not show whether the save came first.
  mode.OnLevelCompleted().AddListener([&](const ScoreData&, bool) { seenAtEvent = Keys(); });
  mode.ChallengeCompleted();
  // ChallengeCompleted finishes the level itself, so the caller does not call LevelCompleted as
  // well.
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].rfind("LevelCompleted(F, ", 0), 0u) << events[0];
  // Seven keys: statistics for three levels at two difficulties, plus the one record. Levels that
  // were never played get their statistics written too.
  EXPECT_EQ(events[1], "ChallengeCompleted");
  // The new record and every level's statistics were in the file before anyone heard of it.
  EXPECT_EQ(seenAtEvent, (std::vector<std::string>{
                             "TenLevels_GlobalStats_Level0_DifficultyEasy", "TenLevels_GlobalStats_Level0_DifficultyHard",
                             "TenLevels_GlobalStats_Level1_DifficultyEasy", "TenLevels_GlobalStats_Level1_DifficultyHard",
                             "TenLevels_GlobalStats_Level2_DifficultyEasy", "TenLevels_GlobalStats_Level2_DifficultyHard",
                             "TenLevels_Level2_DifficultyHard"}));
  EXPECT_TRUE(log().HasText("<color=orange>[TenLevelsGameMode]</color> <color=white>ChallengeCompleted()</color>"));
}

// A death closes the attempt for finishing: neither call may grade, save or raise anything until
// the level is started again.
TEST_F(ModeFlowTest, AFinishAfterADeathInTheSameAttemptIsIgnored) {
  TenLevelsGameMode& mode = CreateMode();
  PlayLevel(0, ETenLevelsDifficulty::Easy);
  events.clear();
  mode.PlayerDeath();
  mode.LevelCompleted();
  mode.ChallengeCompleted();
  EXPECT_EQ(events, (std::vector<std::string>{"PlayerDeath"}));
  EXPECT_TRUE(mode.mainLevelsList[0].GetRecord(ETenLevelsDifficulty::Easy)->IsEmpty());
  EXPECT_TRUE(mode.statsCollector.Timer().IsActive());  // a death does not stop the clock
  // The death writes nothing by itself; its fall stays in memory until something saves the
  // statistics.
  EXPECT_TRUE(Keys().empty());

  // The next attempt finishes normally.
  mode.RestartGame();
  // The restart has to finish loading before the new attempt can be completed.
  FinishLoading();
  events.clear();
  mode.LevelCompleted();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].rfind("LevelCompleted(", 0), 0u);
}

TEST_F(ModeFlowTest, FallsCountOnlyInTheLevelBeingPlayed) {
  TenLevelsGameMode& mode = CreateMode();
  // Looks the entry up anew on each call, so it reads the current count and holds no pointer into
  // the list.
  const auto falls = [&mode](int level) {
    return mode.mainLevelsList[static_cast<size_t>(level)].GetGlobalStats(ETenLevelsDifficulty::Easy)->Falls();
  };
  PlayLevel(0, ETenLevelsDifficulty::Easy);
  mode.PlayerDeath();
  PlayLevel(1, ETenLevelsDifficulty::Easy);
  mode.PlayerDeath();
  EXPECT_EQ(falls(0), 1);
  EXPECT_EQ(falls(1), 1);
  // Restarting keeps level 1 current, so the next fall is added to its count of 1 and not to level
  // 0.
  mode.RestartGame();
  FinishLoading();
  mode.PlayerDeath();
  EXPECT_EQ(falls(0), 1);
  EXPECT_EQ(falls(1), 2);
  Step();
  // The total over all levels is read after a step: 1 fall in level 0 and 2 in level 1 make 3.
  EXPECT_EQ(mode.GlobalStats().Falls(), 3);
}

// The totals add up the entries of both difficulties. A level without a Hard entry is logged and
// passed over, and the other entries still count.
TEST_F(ModeFlowTest, ModeWideTotalsIncludeEveryEntryThatExists) {
  TenLevelsGameMode& mode = CreateMode([](TenLevelsGameMode& m) {
    m.mainLevelsList = {MakeLevel(1), MakeLevel(2, /*withHard=*/false)};
    m.mainLevelsList[0].GetGlobalStats(ETenLevelsDifficulty::Easy)->jumps = 2;
    m.mainLevelsList[0].GetGlobalStats(ETenLevelsDifficulty::Hard)->metersTraveled = 10.5f;
    m.mainLevelsList[1].GetGlobalStats(ETenLevelsDifficulty::Easy)->jumps = 3;
  });
  int changes = 0;
  mode.GlobalStats().OnValueChanged.AddListener([&](GlobalStats) { ++changes; });
  Step();
  // Jumps come from the two Easy entries, 2 + 3 = 5; the distance comes from the single Hard
  // entry.
  EXPECT_EQ(mode.GlobalStats().Jumps(), 5);
  EXPECT_EQ(mode.GlobalStats().MetersTraveled(), 10.5f);
  // The listener hears nothing, although the totals already hold the values set on the levels.
  EXPECT_EQ(changes, 0);
  EXPECT_TRUE(log().HasText("[LevelSetup] Nenhum GlobalStats encontrado para dificuldade 'Hard' na scene 2."));
}

// The run's time must stand still during a pause and go on from the same value after it, so paused
// seconds never reach the grade.
TEST_F(ModeFlowTest, LocalPauseStopsTimeAndTheRunContinuesAfterTheResume) {
  TenLevelsGameMode& mode = CreateMode();
  PlayLevel(0, ETenLevelsDifficulty::Easy);
  RunFor(2.0);
  events.clear();
  mode.LocalPause();
  const float atPause = mode.statsCollector.GetCurrentStats().timeCompleted;
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_FALSE(mode.statsCollector.OnCollecting());
  // Three seconds pass here without moving the run's time. If they counted, the check after the
  // resume would be 3 s off.
  RunFor(3.0);
  EXPECT_EQ(mode.statsCollector.GetCurrentStats().timeCompleted, atPause);
  mode.LocalResume();
  EXPECT_TRUE(mode.statsCollector.OnCollecting());
  RunFor(1.0);
  // Only the second after the resume is added; the tolerance allows for time that advances in
  // whole frames.
  EXPECT_NEAR(mode.statsCollector.GetCurrentStats().timeCompleted, atPause + 1.0f, 0.02f);
  EXPECT_EQ(events, (std::vector<std::string>{"LocalPause", "LocalResume"}));
  EXPECT_TRUE(log().HasText("<color=orange>[TenLevelsGameMode]</color> <color=white>LocalPause()</color>"));
  EXPECT_TRUE(log().HasText("<color=orange>[TenLevelsGameMode]</color> <color=white>LocalResume()</color>"));
}

TEST_F(ModeFlowTest, ExitGoesBackToTheMenu) {
  TenLevelsGameMode& mode = CreateMode();
  PlayLevel(1, ETenLevelsDifficulty::Easy);
  events.clear();
  log().Clear();
  mode.ExitGame();
  EXPECT_EQ(events, (std::vector<std::string>{"ExitGame"}));
  FinishLoading();
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "MainMenu");
  // Loading the menu raises no GameStarted or SceneLoaded, so listeners can take those two as
  // belonging to levels.
  EXPECT_EQ(events, (std::vector<std::string>{"ExitGame"}));
  EXPECT_TRUE(log().HasText("<color=orange>[TenLevelsGameMode]</color> <color=white>ExitGame()</color>"));
}

TEST_F(ModeFlowTest, WithoutAGameManagerNothingLoads) {
  // Built by hand and not with CreateMode, so that no game manager is assigned to the mode.
  engine::GameObject& go = engine::CreateGameObject("LonelyMode");
  TenLevelsGameMode& mode = go.AddComponent<TenLevelsGameMode>();
  mode.mainLevelsList = {MakeLevel(1)};
  mode.StartInLevel(&mode.mainLevelsList[0], ETenLevelsDifficulty::Hard);
  EXPECT_TRUE(log().Has(LogLevel::Error, "gameManager não atribuido"));
  // Hard was asked for, but without a load the difficulty stays at its initial Easy.
  EXPECT_EQ(mode.CurrentDifficulty(), ETenLevelsDifficulty::Easy);
}

TEST_F(ModeFlowTest, QueriesOnTheList) {
  TenLevelsGameMode& mode = CreateMode();
  EXPECT_EQ(mode.TotalLevels(), 3);
  EXPECT_EQ(mode.FistLevelID(), 1);
  // The result points into the mode's own list, so the addresses are compared.
  EXPECT_EQ(mode.GetPreviousLevel(&mode.mainLevelsList[2]), &mode.mainLevelsList[1]);
  EXPECT_EQ(mode.GetPreviousLevel(nullptr), nullptr);
  EXPECT_EQ(mode.GetPreviousLevel(&mode.mainLevelsList[0]), nullptr);
  EXPECT_TRUE(log().HasText("<color=yellow>NAO HÁ LEVELS ANTERIORES NO LEVEL ID = 1</color>"));
  const LevelSetup stranger = MakeLevel(9);
  // A level that is not in the list has no previous level, and the message names the ID that was
  // asked for.
  EXPECT_EQ(mode.GetPreviousLevel(&stranger), nullptr);
  EXPECT_TRUE(log().HasText("<color=yellow>NAO HÁ LEVELS ANTERIORES NO LEVEL ID = 9</color>"));
  EXPECT_EQ(mode.GetDifficultyParameters2(ETenLevelsDifficulty::Hard), &mode.hardDifficultyParameters);
  EXPECT_EQ(mode.GetDifficultyParameters2(static_cast<ETenLevelsDifficulty>(5)), nullptr);
  // Puts the index past the three levels directly, as SetIndex would reject it. The queries then
  // answer with null or an empty record, and the update reports false.
  mode.indexInList = 7;
  EXPECT_EQ(mode.CurrentLevel(), nullptr);
  EXPECT_TRUE(mode.GetCurrentLevelRecord().IsEmpty());
  EXPECT_TRUE(mode.GetLevelRecord(-1, ETenLevelsDifficulty::Easy).IsEmpty());
  EXPECT_FALSE(mode.UpdateCurrentLevelRecord(ScoreData()));
  // The template is not a chair, so the typed player reference is null and asking for it logs a
  // warning.
  EXPECT_EQ(mode.PlayerRefTenLevels(), nullptr);
  EXPECT_TRUE(log().Has(LogLevel::Warning, "<color=red>player está nulo!</color>"));
}

// A stand-in for the advertising manager: it counts the deaths it is told about.
class AdsDouble : public engine::Behaviour {
 public:
  int deaths = 0;
  void PlayerDeath() { ++deaths; }
  // Publishes the method under the name \"PlayerDeath\"; a caller that looks operations up by name
  // depends on this exact spelling.
  static void Reflect(engine::TypeBuilder<AdsDouble>& t) { t.Operation("PlayerDeath", &AdsDouble::PlayerDeath); }
};

// Both deaths fall in the same attempt and both are reported, so the manager counts deaths and not
// attempts.
TEST_F(ModeFlowTest, TheAdsManagerHearsEveryDeath) {
  auto& ads = engine::CreateGameObject("Ads").AddComponent<AdsDouble>();
  TenLevelsGameMode& mode = CreateMode([&ads](TenLevelsGameMode& m) { m.myAdsManager = &ads; });
  Step();
  mode.PlayerDeath();
  mode.PlayerDeath();
  EXPECT_EQ(ads.deaths, 2);
}

TEST_F(ModeFlowTest, TheLevelLookGoesThroughThePersistentEnvironmentManager) {
  Environment::EnvironmentData look;
  look.set_name("Level2_Hard");
  engine::GameObject& envObject = engine::CreateGameObject("Environment");
  // Keeps the object through scene loads; otherwise it would be gone before the level could use
  // it.
  engine::DontDestroyOnLoad(envObject);
  auto& env = envObject.AddComponent<Environment::EnvironmentManager>();
  // The manager must not apply a look by itself, so that the look checked below comes from the
  // mode.
  env.applyOnStart = false;
  // Starts inactive, so that the active state after the load shows that the mode switched it on.
  envObject.SetActive(false);
  TenLevelsGameMode& mode = CreateMode([&](TenLevelsGameMode& m) {
    m.useGlobalEnviroment = true;
    m.environmentManager = &env;
    // Only Hard on the second level has a look, so finding it applied shows that both the level
    // and the difficulty were used to choose it.
    m.mainLevelsList[1].GetScoreForDifficulty(ETenLevelsDifficulty::Hard)->environmentData = &look;
  });
  PlayLevel(1, ETenLevelsDifficulty::Hard);
  EXPECT_TRUE(envObject.activeSelf());
  EXPECT_EQ(env.environmentData.get(), &look);
  EXPECT_TRUE(log().HasText("<color=green>[Environment]</color> Environment settings applied: Level2_Hard"));
  mode.ExitGame();
  // Switched off in the exit call itself, before the menu has loaded.
  EXPECT_FALSE(envObject.activeSelf());

  // Without the global look the manager's object goes at the next level load.
  FinishLoading();
  mode.useGlobalEnviroment = false;
  PlayLevel(0, ETenLevelsDifficulty::Easy);
  EXPECT_EQ(world().Find("Environment"), nullptr);
  // The reference reads as null once the object is destroyed, so the mode does not keep a dangling
  // pointer.
  EXPECT_EQ(mode.environmentManager.get(), nullptr);
}

}  // namespace

namespace {

using namespace tenlevels_test;

// The same base fixture under another suite name, for the case where the look sits on the object
// that also holds the game manager.
class SharedLookObjectTest : public TenLevelsTest {};

// Removing the unused look must take the component alone. Destroying its whole object, as is right
// for a separate environment object, would here take the game manager with it.
TEST_F(SharedLookObjectTest, ALookOnTheGameManagersObjectGoesAloneWhenNotUsed) {
  TenLevelsGameMode& mode = CreateMode([](TenLevelsGameMode& m) {
    auto& env = m.gameObject().AddComponent<Environment::EnvironmentManager>();
    env.applyOnStart = false;
    m.environmentManager = &env;
  });
  PlayLevel(0, ETenLevelsDifficulty::Easy);
  EXPECT_EQ(mode.environmentManager.get(), nullptr);
  ASSERT_NE(world().Find("GameManager"), nullptr);
  // The manager is still the registered instance, so the level flow can go on.
  EXPECT_EQ(GameManager::ModularGameManager::instance.get(), manager_);
}

}  // namespace
