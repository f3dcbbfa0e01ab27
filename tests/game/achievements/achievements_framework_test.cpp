// The achievements manager and the element bases: what is collected and in which order, the
// stored state loaded before any event, the unlock sound and its gates, recovery of a damaged
// key, the debug reset, a game without a manager and a second manager.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "achievements/tenlevels/event_count_achievement.h"
#include "achievements/tenlevels/primeiros_passos.h"
#include "achievements/tenlevels/roda_pegando_fogo.h"
#include "achievements_fixture.h"
#include "core/save/corrupted_save_notice.h"

namespace {

using namespace achievements_test;
using namespace Achievements::Scripts::TenLevels;
using engine::LogLevel;

// Runs the achievements manager inside a game built by StartGame, fires the mode's events by hand
// and compares the elements' fields, the saved keys and the logged texts. Elements under the root
// are added in the callback given to StartGame, because the manager collects them during start-up;
// those created later set autoInitialize and need another Step. Values saved before StartGame act
// as the state of an earlier session. The double declared here counts how often the save store
// shows its damaged-key notice.
class NoticeDouble : public engine::Behaviour, public GameManager::SaveManager::ICorruptedSaveNotice {
 public:
  // Registering in Awake puts the double in place before the stored state is loaded, which is when
  // the damaged key is found.
  void Awake() override { GameManager::SaveManager::CorruptedSaveNotice::Register(*this); }
  void Show() override { ++shown; }
  int shown = 0;
};

class AchievementsFrameworkTest : public AchievementsTest {
 protected:
  std::vector<std::string> Ids(const std::vector<engine::Ref<BaseAchievementElement>>& list) {
    std::vector<std::string> ids;
    // An empty reference becomes a readable entry, so a list holding a destroyed element fails the
    // comparison and is not dereferenced.
    for (const auto& e : list) ids.push_back(e ? e->achievementID : "<gone>");
    return ids;
  }
  // Texts logged, from the first one equal to `from` on.
  std::vector<std::string> TextsFrom(const std::string& from) {
    std::vector<std::string> texts = log().Texts();
    // When the text was never logged the result is empty, so callers check the size before they
    // index.
    auto it = std::find(texts.begin(), texts.end(), from);
    return {it, texts.end()};
  }
};

TEST_F(AchievementsFrameworkTest, ElementsAreCollectedDepthFirstInactiveOnesTooAndInitialisedOnce) {
  PerdendoARoda* twice = nullptr;
  StartGame([&] {
    // The tree is a > b > c, then Group > e, then f. Children come before the next sibling, which
    // gives a, b, c, e, f; Group carries no achievement and adds no entry, and the inactive b
    // hides neither itself nor c.
    engine::Transform& a = Add<PrimeirosPassos>("a").transform();
    engine::GameObject& b = Add<PrimeirosPassos>("b", &a).gameObject();
    b.SetActive(false);
    Add<PrimeirosPassos>("c", &b.transform());
    engine::GameObject& group = Object("Group");
    twice = &AddProgressive<PerdendoARoda>("e", 99, &group.transform());
    // Under the root and set to initialise itself as well.
    twice->autoInitialize = true;
    Add<PrimeirosPassos>("f");
  });
  EXPECT_EQ(Ids(achievements->achievementsList), (std::vector<std::string>{"a", "b", "c", "e", "f"}));
  for (const auto& e : achievements->achievementsList) EXPECT_TRUE(e->IsInitialized()) << e->achievementID;
  EXPECT_EQ(log().Count("[PerdendoARoda] Conquista 'e' já inicializada; nova inicialização ignorada."), 1);
  // Had the ignored second initialisation still added a listener, this single death would count as
  // 2.
  mode_->OnPlayerDeath().Invoke();
  EXPECT_EQ(twice->ProgressValue(), 1) << "one listener, one count";
  EXPECT_EQ(achievements->GameManager(), manager_);
  EXPECT_TRUE(AchievementsManager::instance);
}

TEST_F(AchievementsFrameworkTest, TheStoredStateLoadsBeforeAnyEventAndProgressOnlyEverUnlocks) {
  ASSERT_TRUE(package().Save("deaths_progress", 5));
  ASSERT_TRUE(package().Save("deaths_unlocked", false));
  PerdendoARoda* deaths = nullptr;
  RodaSolta* jumps = nullptr;
  StartGame([&] {
    deaths = &AddProgressive<PerdendoARoda>("deaths", 3);
    // The statsID shows up in the progress text only; the saved keys are still built from the
    // achievementID "deaths".
    deaths->statsID = "falls";
    jumps = &AddProgressive<RodaSolta>("jumps", 0);
  });
  // Already past the target, but nothing unlocks at load.
  EXPECT_EQ(deaths->ProgressValue(), 5);
  EXPECT_FALSE(deaths->unlocked);
  EXPECT_EQ(log().Count(UnlockLine("deaths")), 0);

  // Clearing the log lets the texts of a single event be compared whole and in order.
  log().Clear();
  mode_->OnPlayerDeath().Invoke();
  EXPECT_EQ(deaths->ProgressValue(), 6);
  EXPECT_TRUE(deaths->unlocked);
  EXPECT_EQ(log().Texts(), (std::vector<std::string>{"ADICIONADO PROGRESS EM 'falls'!", "VOLUME: 1",
                                                      UnlockLine("deaths"), "[SetStats] DESBLOQUEADO"}));
  // SetStats replaces the value where an event adds to it: 6 becomes 1, below the target of 3, and
  // the unlock still holds in the element and in the save.
  deaths->SetStats(1);
  EXPECT_EQ(deaths->ProgressValue(), 1);
  EXPECT_TRUE(deaths->unlocked) << "never locked again";
  EXPECT_EQ(SaveManager::Load("deaths_progress", 0), 1);
  EXPECT_TRUE(SaveManager::Load("deaths_unlocked", false));

  // A target of 0 unlocks at the first change.
  mode_->OnJumpUp().Invoke();
  EXPECT_TRUE(jumps->unlocked);
  EXPECT_TRUE(log().HasText("JUMP UP EVENT"));
}

TEST_F(AchievementsFrameworkTest, TheUnlockSoundPlaysOnlyAfterStartUpAndWhileTheOptionIsOn) {
  // Three levels counted already: it unlocks while the elements are initialised at start-up.
  ASSERT_TRUE(package().Save("fire_levelsCompleted", std::vector<std::int32_t>{1, 2, 3}));
  RodaPegandoFogo* fire = nullptr;
  StartGame([&] {
    fire = &AddProgressive<RodaPegandoFogo>("fire", 3);
    AddProgressive<PerdendoARoda>("deaths", 1);
    AddProgressive<RodaSolta>("jumps", 1);
  });
  EXPECT_TRUE(fire->unlocked);
  // No progress key was saved, so this 3 can only come from the stored list of levels.
  EXPECT_EQ(fire->ProgressValue(), 3);
  EXPECT_EQ(log().Count(UnlockLine("fire")), 1);
  EXPECT_EQ(UnlockSounds(), 0) << "silent at start-up";
  // The gate is open once start-up is over, which makes the death below the first unlock that is
  // heard.
  EXPECT_TRUE(achievements->allowPlayAchievementClip);

  mode_->OnPlayerDeath().Invoke();
  EXPECT_EQ(UnlockSounds(), 1);

  // Switching the sound off must not hold back the unlock itself: the count of sounds stays at 1
  // while the unlock line still follows the notice.
  achievements->SetEnableAudio(false);
  log().Clear();
  mode_->OnJumpUp().Invoke();
  EXPECT_EQ(UnlockSounds(), 1);
  const std::vector<std::string> texts = TextsFrom("AUDIO DESATIVADO EM CONQUISTAS DESBLOQUEADAS");
  ASSERT_GE(texts.size(), 2u);
  EXPECT_EQ(texts[1], UnlockLine("jumps"));
}

TEST_F(AchievementsFrameworkTest, ADamagedKeyIsRecoveredByTheSaveStoreWithTheNotice) {
  ASSERT_TRUE(package().Save("deaths_progress", std::string("lots")));
  ASSERT_TRUE(package().Save("deaths_unlocked", true));
  ASSERT_TRUE(package().Save("jumps_progress", 4));
  NoticeDouble* notice = nullptr;
  PerdendoARoda* deaths = nullptr;
  RodaSolta* jumps = nullptr;
  StartGame([&] {
    // The notice hangs under the achievements' root, so it is built and woken together with the
    // elements whose load triggers it.
    notice = &Object("Notice", nullptr).AddComponent<NoticeDouble>();
    deaths = &AddProgressive<PerdendoARoda>("deaths", 10);
    jumps = &AddProgressive<RodaSolta>("jumps", 10);
  });
  EXPECT_EQ(deaths->ProgressValue(), 0);
  EXPECT_TRUE(deaths->unlocked);
  EXPECT_EQ(jumps->ProgressValue(), 4) << "the other keys stay";
  bool warned = false;
  // The middle of the warning carries the details of the read error, so only its fixed start and
  // end are matched.
  for (const auto& e : log().entries) {
    warned = warned || (e.level == LogLevel::Warning &&
                        e.text.starts_with("[SaveManager] Key 'deaths_progress' corrompida: ") &&
                        e.text.ends_with(". Usando valor padrão."));
  }
  EXPECT_TRUE(warned);
  EXPECT_TRUE(
      log().Has(LogLevel::Info, "[SaveManager] Key corrompida 'deaths_progress' deletada. Outras keys preservadas."));
  EXPECT_EQ(notice->shown, 1);
  // If the query itself fails, value_or(true) makes the check fail too, so an unreadable store
  // can't pass for a deleted key.
  EXPECT_FALSE(package().KeyExists("deaths_progress").value_or(true));

  // The next death starts from the default 0 and writes a proper 1 under the same key, so the
  // notice isn't shown again.
  mode_->OnPlayerDeath().Invoke();
  EXPECT_EQ(SaveManager::Load("deaths_progress", 0), 1);
  EXPECT_EQ(notice->shown, 1);
}

TEST_F(AchievementsFrameworkTest, TheDebugResetForgetsEveryKnownAchievementForReal) {
  RodaPegandoFogo* fire = nullptr;
  PrimeirosPassos* first = nullptr;
  StartGame([&] {
    first = &Add<PrimeirosPassos>("first");
    fire = &AddProgressive<RodaPegandoFogo>("fire", 3);
  });
  // One placed in a level scene, initialised through the manager at its own start.
  auto& deaths = engine::CreateGameObject("Deaths").AddComponent<PerdendoARoda>();
  // The fields have to be set before the Step below, whose start hook initialises the element with
  // them.
  deaths.autoInitialize = true;
  deaths.achievementID = "deaths";
  deaths.targetValue = 1;
  Step();
  // Those collected under the root come first in tree order, followed by the one that initialised
  // itself.
  EXPECT_EQ(achievements->KnownAchievements(),
            (std::vector<BaseAchievementElement*>{first, fire, &deaths}));

  Record(0, ETenLevelsDifficulty::Easy, EGrade::A);
  LevelCompleted();
  mode_->OnPlayerDeath().Invoke();
  // Progress of 2 with a target of 3 leaves this one locked, so the reset is tried on a
  // half-counted achievement as well as on unlocked ones.
  fire->levelsCompletedList = {1, 2};
  fire->SetStats(2);
  ASSERT_TRUE(first->unlocked);
  ASSERT_TRUE(deaths.unlocked);
  // Keys must exist before the reset, or the empty list checked after it would prove nothing.
  ASSERT_FALSE(package().ListKeys().value_or({}).empty());

  achievements->ResetAllAchievements();
  EXPECT_TRUE(log().Has(LogLevel::Info, "Todas as conquistas foram resetadas (somente debug)."));
  EXPECT_FALSE(first->unlocked);
  EXPECT_FALSE(deaths.unlocked);
  EXPECT_EQ(deaths.ProgressValue(), 0);
  EXPECT_EQ(fire->ProgressValue(), 0);
  EXPECT_TRUE(fire->levelsCompletedList.empty());
  // The placeholder entry keeps a failed listing from looking like an empty store.
  EXPECT_EQ(package().ListKeys().value_or({"<unreadable>"}), std::vector<std::string>{});

  // And they count again from nothing.
  mode_->OnPlayerDeath().Invoke();
  EXPECT_TRUE(deaths.unlocked);
  // The log isn't cleared in between: one line comes from before the reset and one from after it.
  EXPECT_EQ(log().Count(UnlockLine("deaths")), 2);
}

TEST_F(AchievementsFrameworkTest, WithoutAManagerNothingInitialisesAndRequestsAreIgnored) {
  withAchievementsManager = false;
  PerdendoARoda* underRoot = nullptr;
  StartGame([&] { underRoot = &AddProgressive<PerdendoARoda>("deaths", 1); });
  EXPECT_TRUE(log().Has(LogLevel::Error,
                        "[GameManager] AchievementsManager ausente: inicialização das conquistas ignorada."));
  // StartGame still builds the manager component and only withholds it from the game manager, so
  // being in the scene is not enough to set the instance.
  EXPECT_FALSE(AchievementsManager::instance);
  EXPECT_FALSE(underRoot->IsInitialized());

  auto& own = engine::CreateGameObject("Own").AddComponent<PerdendoARoda>();
  own.autoInitialize = true;
  own.achievementID = "own";
  Step();
  EXPECT_TRUE(log().Has(LogLevel::Error, "AchievementsManager.instance é nulo"));
  EXPECT_FALSE(own.IsInitialized());
  // An element that was never initialised drops the request, so 5 added leaves 0 and no key is
  // written.
  own.AddIncrement(5);
  EXPECT_EQ(own.ProgressValue(), 0);
  EXPECT_FALSE(package().KeyExists("own_progress").value_or(true)) << "it never saves";
}

TEST_F(AchievementsFrameworkTest, ASecondManagerDestroysItselfAndLeavesTheKeptOneAlone) {
  StartGame();
  EXPECT_TRUE(achievements->isInstance);
  // Taken before the second manager exists, to show later that it left no pause listener behind.
  const size_t pauseListeners = manager_->OnPause.listenerCount();

  auto& second = engine::CreateGameObject("SecondAchievements").AddComponent<AchievementsManager>();
  second.AwakeInitialize(manager_, nullptr);
  EXPECT_FALSE(second.isInstance);
  EXPECT_TRUE(log().Has(LogLevel::Warning, "<color=red>Mais de uma instancia do GameManager. Destruindo essa</color>"));
  // The destroyed object is gone only after this frame, so everything read through `second` is
  // checked above and the lookup afterwards goes by name.
  Step();
  EXPECT_EQ(engine::FindGameObject("SecondAchievements"), nullptr);
  EXPECT_EQ(AchievementsManager::instance.get(), achievements);
  EXPECT_EQ(manager_->OnPause.listenerCount(), pauseListeners);
}

}  // namespace
