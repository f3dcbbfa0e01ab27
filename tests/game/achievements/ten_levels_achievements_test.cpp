// The thirteen ten-levels achievements: what each watches, how it counts and when it unlocks.
// The rules as a table of (set-up, events fed, expected progress and unlock); then the ones that
// need the chair or physics: the throttle rule, the trigger box, the run start.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "achievements/tenlevels/atrevido.h"
#include "achievements/tenlevels/event_count_achievement.h"
#include "achievements/tenlevels/grade_count_achievement.h"
#include "achievements/tenlevels/levels_completed_at_difficulty.h"
#include "achievements/tenlevels/meio_caminho_andado.h"
#include "achievements/tenlevels/primeiros_passos.h"
#include "achievements/tenlevels/pump_count_achievement.h"
#include "achievements/tenlevels/roda_pegando_fogo.h"
#include "achievements_fixture.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

namespace {

using namespace achievements_test;
using namespace Achievements::Scripts::TenLevels;
using engine::LogLevel;
// Checks each achievement's rule in a newly built game with three levels. A row of kCases adds its
// achievement while the game is being built, feeds it events once the game has started, and states
// the expected progress and unlock; one parameterised test compares these with the element, the
// save, the log and the sound count. The helper templates give related achievements the same
// set-up, so their rows differ only in inputs and results. Separate tests cover what a row can't
// express: a target fixed at set-up, a missing mode, an unloaded level, a throttle held through a
// run and a physics trigger.
constexpr ETenLevelsDifficulty kEasy = ETenLevelsDifficulty::Easy;
constexpr ETenLevelsDifficulty kHard = ETenLevelsDifficulty::Hard;

class TenLevelsAchievementsTest : public AchievementsTest {};

// `make` runs inside StartGame's callback, so what it adds wakes with the game; `feed` runs after
// the first frame, when the element is already listening.
struct Case {
  const char* name;
  // Adds the achievement (and what it watches) before the game starts; returns it.
  std::function<BaseAchievementElement&(AchievementsTest&)> make;
  // What happens in the game.
  std::function<void(AchievementsTest&)> feed;
  int progress;  // -1: a single achievement
  bool unlocked;
};

// Minimalista or Trapaceiro counting the pads "a" and "b" (not "other"); `entries` names the
// pads entered, "start" a run start; the level is completed at the end.
template <class T>
Case PadCase(const char* name, int minPumps, std::vector<std::string> entries, bool unlocked) {
  // The lambdas capture their arguments by value because the rows are stored in a static table and
  // run long after this call has returned.
  return {name,
          [minPumps](AchievementsTest& t) -> BaseAchievementElement& {
            auto& element = t.Add<T>("pads");
            // The same number works as a ceiling for Minimalista and as a floor for Trapaceiro,
            // both inclusive: with 2, two entries unlock Minimalista and three don't; with 1, a
            // single entry unlocks Trapaceiro and none doesn't.
            element.minPumpsUse = minPumps;
            element.groundBoosts = {&t.Pad("a"), &t.Pad("b")};
            t.Pad("other");
            return element;
          },
          [entries](AchievementsTest& t) {
            for (const std::string& e : entries) {
              // A run start sets the count back to 0: a, b, a, start, b ends at 1, within
              // Minimalista's 2, while a, start ends at 0, short of Trapaceiro's 1.
              if (e == "start") {
                t.mode_->OnGameStarted().Invoke();
              } else {
                // Pads are looked up by object name, so an entry must be "start" or one of the
                // three names created above; any other finds no object to dereference.
                engine::FindGameObject(e)->GetComponent<GroundBoost>()->OnPlayerEnter().Invoke();
              }
            }
            // The rule is judged when the level is completed, so this comes after all the entries.
            t.LevelCompleted();
          },
          -1, unlocked};
}

// The records fed are the same for each row: S and B at Easy and A at Hard, on three different
// levels. Only the filters change. A difficulty listed twice counts twice: S and A with Easy,
// Easy, Hard gives 1 + 1 + 1 = 3, short of a target of 4.
template <class T>
Case GradeCase(const char* name, std::vector<EGrade> grades, std::vector<ETenLevelsDifficulty> difficulties,
               int target, int progress, bool unlocked) {
  return {name,
          [=](AchievementsTest& t) -> BaseAchievementElement& {
            auto& element = t.AddProgressive<T>("grades", target);
            element.allowedGrades = grades;
            element.difficultiesList = difficulties;
            return element;
          },
          [](AchievementsTest& t) {
            t.Record(0, kEasy, EGrade::S);
            t.Record(1, kEasy, EGrade::B);
            t.Record(2, kHard, EGrade::A);
            t.LevelCompleted();
          },
          progress, unlocked};
}

template <class T>
Case Counted(const char* name, int target, std::function<void(AchievementsTest&)> feed, int progress,
             bool unlocked) {
  return {name,
          [target](AchievementsTest& t) -> BaseAchievementElement& {
            return t.AddProgressive<T>("counted", target);
          },
          std::move(feed), progress, unlocked};
}

// These achievements keep no progress, so the -1 makes the test skip the progress checks.
template <class T>
Case Single(const char* name, std::function<void(AchievementsTest&)> feed, bool unlocked) {
  return {name, [](AchievementsTest& t) -> BaseAchievementElement& { return t.Add<T>("single"); },
          std::move(feed), -1, unlocked};
}

// Counting doesn't stop at the unlock: four deaths against a target of 3 end at 4, with a single
// unlock line.
void Deaths(AchievementsTest& t, int n) {
  for (int i = 0; i < n; ++i) t.mode_->OnPlayerDeath().Invoke();
}

std::function<void(AchievementsTest&)> CompletedAt(std::vector<std::pair<int, ETenLevelsDifficulty>> records) {
  return [records](AchievementsTest& t) {
    // All records are stored before the one event is raised, so a result of 3 shows that the
    // records are counted and not the events.
    for (const auto& [level, difficulty] : records) t.Record(level, difficulty, EGrade::C);
    t.LevelCompleted();
  };
}

// The target of 99 in the Campeaobrenzo and DomadorDeRodas rows is replaced at set-up by the
// number of levels, which is why 3 unlocks them. MeioCaminhoAndado keeps its own target and adds
// the difficulties up: levels 1 and 2 at Easy plus 1 and 3 at Hard make 4.
const Case kCases[] = {
    Single<PrimeirosPassos>("PrimeirosPassos, nothing completed", CompletedAt({}), false),
    Single<PrimeirosPassos>("PrimeirosPassos, one level at Hard", CompletedAt({{2, kHard}}), true),
    Counted<Campeaobrenzo>("Campeaobrenzo, two of three at Easy (a Hard one does not count)", 99,
                           CompletedAt({{0, kEasy}, {1, kEasy}, {2, kHard}}), 2, false),
    Counted<Campeaobrenzo>("Campeaobrenzo, the last level at Easy", 99,
                           CompletedAt({{0, kEasy}, {1, kEasy}, {2, kEasy}}), 3, true),
    Counted<DomadorDeRodas>("DomadorDeRodas, every level at Hard", 99,
                            CompletedAt({{0, kHard}, {1, kHard}, {2, kHard}}), 3, true),
    Counted<DomadorDeRodas>("DomadorDeRodas, Easy records", 99, CompletedAt({{0, kEasy}, {1, kEasy}, {2, kEasy}}), 0,
                            false),
    Counted<MeioCaminhoAndado>("MeioCaminhoAndado, difficulties summed", 4,
                               CompletedAt({{0, kEasy}, {0, kHard}, {1, kEasy}, {2, kHard}}), 4, true),
    Counted<MeioCaminhoAndado>("MeioCaminhoAndado, short of its target", 4, CompletedAt({{0, kEasy}, {1, kHard}}), 2,
                               false),
    GradeCase<DeusDasBrenzo>("DeusDasBrenzo, S and A with Easy listed twice", {EGrade::S, EGrade::A},
                             {kEasy, kEasy, kHard}, 4, 3, false),
    GradeCase<SemiDeusDasBrenzo>("SemiDeusDasBrenzo, S at Easy", {EGrade::S}, {kEasy}, 1, 1, true),
    GradeCase<MestreDasRodas>("MestreDasRodas, B at both", {EGrade::B}, {kEasy, kHard}, 1, 1, true),
    GradeCase<MestreDasRodas>("MestreDasRodas, no difficulty listed", {EGrade::S}, {}, 1, 0, false),
    PadCase<Minimalista>("Minimalista, no pad", 2, {}, true),
    PadCase<Minimalista>("Minimalista, the same pad twice", 2, {"a", "a"}, true),
    PadCase<Minimalista>("Minimalista, three entries", 2, {"a", "b", "a"}, false),
    PadCase<Minimalista>("Minimalista, a pad it does not list", 2, {"a", "b", "other"}, true),
    PadCase<Minimalista>("Minimalista, a run start forgets the last run", 2, {"a", "b", "a", "start", "b"}, true),
    PadCase<Trapaceiro>("Trapaceiro, no pad", 1, {}, false),
    PadCase<Trapaceiro>("Trapaceiro, one pad", 1, {"b"}, true),
    PadCase<Trapaceiro>("Trapaceiro, entries before the run started", 1, {"a", "start"}, false),
    Counted<PerdendoARoda>("PerdendoARoda, two deaths", 3, [](AchievementsTest& t) { Deaths(t, 2); }, 2, false),
    Counted<PerdendoARoda>("PerdendoARoda, every death counts", 3, [](AchievementsTest& t) { Deaths(t, 4); }, 4, true),
    Counted<RodaSolta>("RodaSolta, jumps", 2,
                       [](AchievementsTest& t) {
                         t.mode_->OnJumpUp().Invoke();
                         t.mode_->OnJumpUp().Invoke();
                       },
                       2, true),
    Counted<RodaSolta>("RodaSolta, deaths are not jumps", 2, [](AchievementsTest& t) { Deaths(t, 2); }, 0, false),
};

// gtest finds this through the namespace of Case and prints the row's name in place of the raw
// bytes of the struct.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class AchievementRuleTest : public AchievementsTest, public ::testing::WithParamInterface<Case> {};

TEST_P(AchievementRuleTest, CountsAndUnlocksByItsRule) {
  const Case& c = GetParam();
  SCOPED_TRACE(c.name);
  BaseAchievementElement* element = nullptr;
  StartGame([&] { element = &c.make(*this); });
  // An element that isn't initialised ignores events, so without this check the rows that expect
  // no unlock would pass for the wrong reason.
  ASSERT_TRUE(element->IsInitialized());
  c.feed(*this);
  EXPECT_EQ(element->unlocked, c.unlocked);
  // A missing key loads as false, so a locked row passes whether or not anything was written.
  EXPECT_EQ(SaveManager::Load(element->achievementID + "_unlocked", false), c.unlocked);
  EXPECT_EQ(log().Count(UnlockLine(element->achievementID)), c.unlocked ? 1 : 0);
  EXPECT_EQ(UnlockSounds(), c.unlocked ? 1 : 0);
  if (c.progress >= 0) {
    // A row with a progress of 0 or more must build a progressive element; the cast turns a
    // mismatch into a test failure.
    auto* counted = dynamic_cast<ProgressiveAchievementElement*>(element);
    ASSERT_NE(counted, nullptr);
    EXPECT_EQ(counted->ProgressValue(), c.progress);
    EXPECT_EQ(SaveManager::Load(element->achievementID + "_progress", 0), c.progress);
  }
}

INSTANTIATE_TEST_SUITE_P(TenLevels, AchievementRuleTest, ::testing::ValuesIn(kCases));

TEST_F(TenLevelsAchievementsTest, TheLevelCountsTakeTheListsLengthAtSetUpAsTheirTarget) {
  Campeaobrenzo* easy = nullptr;
  DomadorDeRodas* hard = nullptr;
  StartGame([&] {
    easy = &Add<Campeaobrenzo>("easy");
    hard = &Add<DomadorDeRodas>("hard");
  });
  EXPECT_EQ(easy->targetValue, 3);
  EXPECT_EQ(hard->targetValue, 3);
  // A fourth level is added after set-up; the target must stay 3 even though a completion is then
  // handled with the longer list.
  mode_->mainLevelsList.push_back(tenlevels_test::MakeLevel(4));
  LevelCompleted();
  EXPECT_EQ(easy->targetValue, 3);
}

TEST_F(TenLevelsAchievementsTest, PrimeirosPassosLogsEveryLevelAndTriesOncePerCompletedLevel) {
  StartGame([&] { Add<PrimeirosPassos>("first"); });
  Record(0, kEasy, EGrade::A);
  // An F still counts as completed, and so does a record at Hard alone. The log numbers levels
  // from 1, so index 2 is LEVEL 3.
  Record(2, kHard, EGrade::F);
  log().Clear();
  // Two completions log each level's line twice, yet the second finds the achievement already
  // unlocked and adds no unlock line.
  LevelCompleted();
  LevelCompleted();
  for (const char* line : {"LEVEL 1 - COMPLETED STATE = True", "LEVEL 2 - COMPLETED STATE = False",
                           "LEVEL 3 - COMPLETED STATE = True"}) {
    EXPECT_EQ(log().Count(line), 2) << line;
  }
  EXPECT_EQ(log().Count(UnlockLine("first")), 1);
}

TEST_F(TenLevelsAchievementsTest, WithoutTheModeTheyStayInert) {
  PerdendoARoda* deaths = nullptr;
  PrimeirosPassos* first = nullptr;
  StartGame([&] {
    deaths = &AddProgressive<PerdendoARoda>("deaths", 1);
    first = &Add<PrimeirosPassos>("first");
    // The link is cleared while the game is still being built, so the elements find no mode when
    // they initialise. The fixture's own mode_ still works, which lets the events below be raised
    // with nobody listening.
    manager_->tenLevels = nullptr;
  });
  EXPECT_TRUE(log().Has(LogLevel::Warning, "GameModeEnum é nulo"));
  EXPECT_TRUE(log().Has(LogLevel::Error, "Nenhum GameModeEnum do tipo TenLevelsGameMode foi encontrado!"));
  Record(0, kEasy, EGrade::S);
  mode_->OnPlayerDeath().Invoke();
  LevelCompleted();
  EXPECT_EQ(deaths->ProgressValue(), 0);
  EXPECT_FALSE(first->unlocked);
}

TEST_F(TenLevelsAchievementsTest, AnAchievementOfALevelSceneHearsTheModeOnlyWhileItsLevelIsLoaded) {
  onLevelBuild = [this](engine::Scene& scene) {
    // Only this scene carries the two achievements, so loading the next level takes them away.
    if (scene.name() != "Level1") return;
    auto& deaths = engine::CreateGameObject("Deaths").AddComponent<PerdendoARoda>();
    // They don't hang under the achievements' root, so the manager doesn't collect them and they
    // must initialise themselves.
    deaths.autoInitialize = true;
    deaths.achievementID = "deaths";
    deaths.targetValue = 99;
    auto& first = engine::CreateGameObject("First").AddComponent<PrimeirosPassos>();
    first.autoInitialize = true;
    first.achievementID = "first";
  };
  StartGame();
  PlayLevel(0, kEasy);
  // Gives the level's objects a frame for their start hooks before the death is raised.
  Step();
  mode_->OnPlayerDeath().Invoke();
  // The progress is read from the save and not through the component, which is destroyed with its
  // level.
  EXPECT_EQ(SaveManager::Load("deaths_progress", 0), 1);

  PlayLevel(1, kEasy);
  // A listener left over from the first level would raise the saved count to 2 here, and the
  // completion below would unlock "first".
  mode_->OnPlayerDeath().Invoke();
  Record(1, kEasy, EGrade::A);
  LevelCompleted();
  EXPECT_EQ(SaveManager::Load("deaths_progress", 0), 1);
  EXPECT_FALSE(SaveManager::Load("first_unlocked", false)) << "its level is gone";
}

TEST_F(TenLevelsAchievementsTest, RodaPegandoFogoCountsEachLevelFinishedWithoutLettingGoOfTheThrottle) {
  // StartGame reads this when it creates the mode, so it has to be set first.
  configureMode = [this](TenLevelsGameMode& mode) {
    UseChair(mode);
    mode.autoStartStatsCollector = false;  // the run starts at the chair's first movement
  };
  RodaPegandoFogo* fire = nullptr;
  StartGame([&] { fire = &AddProgressive<RodaPegandoFogo>("fire", 2); });
  EXPECT_FALSE(fire->peNoAcelerador);
  constexpr const char* kThrottle = "<Keyboard>/w";
  // Plays `level`, holding the throttle from the start (letting go for a moment with `letGo`)
  // until the finish.
  const auto play = [&](int level, bool letGo) {
    PlayLevel(level, kEasy);
    // The throttle goes down before the run begins, because the chair's first movement is what
    // starts the collecting awaited next.
    input().Press(kThrottle);
    ASSERT_TRUE(driver().RunUntil([&] { return mode_->StatsCollector().OnCollecting(); }, 3.0));
    EXPECT_TRUE(fire->peNoAcelerador);
    RunFor(1.0);
    // The throttle is pressed again for half a second before the finish, so a run that isn't
    // counted was turned down for the earlier release and not for the state at the end.
    if (letGo) {
      input().Release(kThrottle);
      RunFor(0.5);
      input().Press(kThrottle);
      RunFor(0.5);
    }
    // The finish is raised with the throttle still held; releasing it first would count as letting
    // go.
    mode_->LevelCompleted();
    input().Release(kThrottle);
  };
  play(0, false);
  EXPECT_EQ(fire->ProgressValue(), 1);
  EXPECT_TRUE(log().HasText("PLAYER NÃO TIROU O PÉ DO ACELERADOR!"));
  EXPECT_FALSE(log().HasText("PLAYER TIROU O PÉ DO ACELERADOR!"));

  // The same level again, also without letting go, leaves the count at 1: progress counts distinct
  // levels, not runs.
  play(0, false);
  EXPECT_EQ(fire->ProgressValue(), 1);
  EXPECT_EQ(log().Count("Level 1 já foi contado, ignorado."), 1);

  log().Clear();
  play(1, true);
  EXPECT_EQ(fire->ProgressValue(), 1);
  EXPECT_GE(log().Count("PLAYER TIROU O PÉ DO ACELERADOR!"), 2) << "every low frame, then at the finish";

  play(2, false);
  EXPECT_EQ(fire->ProgressValue(), 2);
  EXPECT_TRUE(fire->unlocked);
  // The list holds level numbers from 1: indexes 0 and 2 are stored as 1 and 3, and 2 is absent
  // because the throttle was let go there.
  EXPECT_EQ(SaveManager::Load("fire_levelsCompleted", std::vector<std::int32_t>{}), (std::vector<std::int32_t>{1, 3}));
}

TEST_F(TenLevelsAchievementsTest, AtrevidoUnlocksWhenSomethingTaggedPlayerEntersItsBox) {
  Atrevido* dare = nullptr;
  StartGame([&] {
    engine::GameObject& zone = Object("Dare");
    // The collider is added before the achievement and is not made a trigger here; the checks
    // below expect the achievement to have found it on its own object and set the flag.
    zone.AddComponent<engine::BoxCollider>().set_size({2.0f, 2.0f, 2.0f});
    dare = &zone.AddComponent<Atrevido>();
    dare->achievementID = "dare";
  });
  ASSERT_NE(dare->triggerCollider.get(), nullptr);
  EXPECT_TRUE(dare->triggerCollider->isTrigger());

  // Balls falling through the box: only the one tagged "Player" counts.
  const auto drop = [](const char* name, const char* tag) {
    engine::GameObject& ball = engine::CreateGameObject(name);
    ball.set_tag(tag);
    // The box is 2 high and the ball starts at y 3 with a radius of 0.2, so it begins clear of the
    // box and has to fall into it.
    ball.transform().SetPosition({0.0f, 3.0f, 0.0f});
    ball.AddComponent<engine::SphereCollider>().set_radius(0.2f);
    ball.AddComponent<engine::Rigidbody>();
  };
  drop("Crate", "Untagged");
  RunFor(1.5);
  EXPECT_FALSE(dare->unlocked);
  EXPECT_FALSE(log().HasText("Player Entrou"));
  // This ball differs from the first only in its name and tag, so the unlock can be put down to
  // the tag.
  drop("Chair", "Player");
  RunFor(1.5);
  EXPECT_TRUE(dare->unlocked);
  // A count of one covers both drops, so the crate's pass through the box logged nothing.
  EXPECT_EQ(log().Count("Player Entrou"), 1);
  EXPECT_EQ(log().Count(UnlockLine("dare")), 1);
}

}  // namespace
